#pragma once
// The menus' sky: it drifts toward the mouse while the top screen shows the cursor.
#include "game/effects/Background.h"

class MouseBackground final : public Background {
public:
    MouseBackground();
    void update() override;
};
