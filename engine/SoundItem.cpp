/*
 * Stores the sound pointer it is given; update() does nothing.
 */
#include "engine/SoundItem.h"

SoundItem::SoundItem(Sound* sound) : pSound(sound) {}

void SoundItem::update() {}
