#include "game/player/PlayerShot.h"

PlayerShot::PlayerShot(int player_) : Sprite(0.0, 0.0, nullptr), player(player_)
{
}
