#pragma once
// One entry of a music playlist: the piece played for it, which the asset list owns.
#include "engine/ListItem.h"

class Sound;

class SoundItem : public ListItem {
public:
    explicit SoundItem(Sound* sound = nullptr);

    void update() override;

    Sound* pSound;  // not owned
};
