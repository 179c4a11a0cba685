#include "game/player/Bonus.h"

#include "Global.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"

Bonus::Bonus(double x, double y, Surface* frame) : Sprite(x, y, frame)
{
}

void Bonus::collect(PlayerShip* ship)
{
    bDead = true;
    ContextGame& game = *global->game;
    game.players[ship->player]->lastPickUpTime = game.elapsed;
}
