#include "game/player/Bonus.h"

Bonus::Bonus(double x, double y, Surface* frame) : Sprite(x, y, frame)
{
}
