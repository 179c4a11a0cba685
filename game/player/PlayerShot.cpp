#include "game/player/PlayerShot.h"

#include "Global.h"
#include "engine/ObjectList.h"
#include "game/effects/Explosion.h"
#include "game/enemies/Enemy.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"

#include <cmath>
#include <numbers>

PlayerShot::PlayerShot(int player_) : Sprite(0.0, 0.0, nullptr), player(player_)
{
}

void PlayerShot::place(double px, double py, int nominal, double factor)
{
    x = px;
    y = py;
    const int difficulty = global->game->players[player]->difficulty.get();
    damage = static_cast<int>(std::trunc(nominal * factor)) / (difficulty + 1);
}

void PlayerShot::update()
{
    Sprite::update();
    if (!isOnScreenX() || !isOnScreenY()) {
        bDead = true;
        return;
    }
    // An enemy killed earlier in this frame is still listed; a shot that touches it is
    // spent for nothing, since a dead enemy takes no hits.
    for (ListItem* item = global->game->enemies->children.pHead; item != nullptr; item = item->pNext) {
        auto* enemy = static_cast<Enemy*>(item);
        if (collidesWith(*enemy)) {
            onHit(enemy);
            enemy->hitByShot(this);
            return;
        }
    }
}

void PlayerShot::onHit(Enemy*)
{
    if (global->saveData.safeDetail() == 1) {
        global->game->effects->children.append(new Explosion(x, y, 6, 2.0, 0.0, 2.0 * std::numbers::pi));
    }
    bDead = true;
}
