/*
 * Turns damage into a death, a reward and at most one kind of bonus. Ship and shot contacts both
 * go through the virtual hit(), which calls the virtual kill() once hit points run out, so
 * subclasses can add effects around either step. The sprite follows the path with a lag, and
 * bonuses appear at the sprite's position, not the path's.
 */
#include "game/enemies/Enemy.h"

#include "Global.h"
#include "game/play/ContextGame.h"
#include "game/player/BonusAtom.h"
#include "game/player/BonusChickenLeg.h"
#include "game/player/BonusCoin.h"
#include "game/player/BonusGiftBox.h"
#include "game/player/BonusRoastChicken.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "game/player/PlayerShot.h"
#include "platform/Random.h"

namespace {

constexpr int VETERAN_SCORE_FACTOR = 3;

}  // namespace

Enemy::Enemy() : Sprite(0.0, 0.0, nullptr)
{
}

void Enemy::update()
{
    // With the path at 120 and the sprite at 100, the sprite goes to 110, then 115.
    Sprite::x = (Path::x + Sprite::x) * 0.5;
    Sprite::y = (Path::y + Sprite::y) * 0.5;
    Sprite::update();
}

void Enemy::hitByShip(PlayerShip* ship)
{
    hit(SHIP_DAMAGE, ship->player);
}

void Enemy::hitByShot(PlayerShot* shot)
{
    hit(shot->damage, shot->player);
}

void Enemy::hit(int damage, int player)
{
    // Keeps a second hit after death from paying the score and bonuses again.
    if (invulnerable || bDead) {
        return;
    }
    hitPoints -= damage;
    if (hitPoints <= 0) {
        kill(player);
    }
}

void Enemy::kill(int player)
{
    bDead = true;
    if (isOnScreenX() && isOnScreenY()) {
        dropBonuses();
    }
    PlayerData* data = global->game->players[player];
    // A scoreValue of 1000 pays 3000 at veteran difficulty.
    data->addScore(data->difficulty.get() != 0 ? VETERAN_SCORE_FACTOR * scoreValue : scoreValue);
    data->onKill();
}

// At most one kind drops per kill; atoms, gift boxes and roast chickens at most once a
// wave.
void Enemy::dropBonuses()
{
    ContextGame* game = global->game;
    for (int kind = 0; kind < BONUS_KINDS; ++kind) {
        // Tested before the draw, because a chance of 0 would divide by zero there. A kind already
        // used up this wave passes the turn to the next.
        if (dropChance[kind] <= 0 || game->bonusDropped[kind]) {
            continue;
        }
        if (platform::rand() % dropChance[kind] != 0) {
            continue;
        }
        const double bx = Sprite::x;
        const double by = Sprite::y;
        for (int i = 0; i < dropCount[kind]; ++i) {
            ListItem* bonus = nullptr;
            switch (kind) {
            case BONUS_ATOM:
                bonus = new BonusAtom(bx, by, false);
                break;
            case BONUS_GIFT_BOX:
                bonus = new BonusGiftBox(bx, by, platform::rand() % Global::GIFT_BOXES);
                break;
            case BONUS_ROAST_CHICKEN:
                bonus = new BonusRoastChicken(bx, by);
                break;
            case BONUS_COIN:
                bonus = new BonusCoin(bx, by);
                break;
            default:
                bonus = new BonusChickenLeg(bx, by);
                break;
            }
            game->bonuses->children.append(bonus);
        }
        // Coins and legs are not recorded, so they can drop again in the same wave.
        if (kind == BONUS_ATOM || kind == BONUS_GIFT_BOX || kind == BONUS_ROAST_CHICKEN) {
            game->bonusDropped[kind] = true;
        }
        return;
    }
}

void Enemy::setPosition(double px, double py)
{
    reset(px, py);
    Sprite::x = px;
    Sprite::y = py;
}
