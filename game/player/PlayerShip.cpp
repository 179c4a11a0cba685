#include "game/player/PlayerShip.h"

#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Sound.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/VynDraw.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/play/ContextGame.h"
#include "game/player/Bonus.h"
#include "game/player/Missile.h"
#include "game/player/PlayerData.h"
#include "game/player/Weapon.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The columns the two ships start in, and the lowest row of the target box.
constexpr int START_X = 214;
constexpr int START_X_STEP = 213;
constexpr int LOWEST_ROW = 400;
constexpr double RESPAWN_Y = 500.0;  // below the screen

constexpr int KEY_ACCELERATION = 3;  // pixels per frame, each frame a key is held
constexpr int MAX_VELOCITY = 10;
constexpr int TILT_STEP = 2;
constexpr int MAX_TILT = 8;
constexpr double RECOIL = 10.0;  // pixels downward, for a volley or a missile

// Flame sizes: climbing, banking, idle.
constexpr int FLAME_CLIMB = 5;
constexpr int FLAME_BANK = 3;
constexpr int FLAME_IDLE = 0;
constexpr int FLAME_SPREAD = 10;  // half the distance between the nozzles when level
constexpr double FLAME_DROP = 15.0;  // nozzles below the ship's centre

// One step toward rest.
int settle(int value, int rest)
{
    if (value > rest) {
        return value - 1;
    }
    if (value < rest) {
        return value + 1;
    }
    return value;
}

// Calls touch for each item of the list that the ship touches, in list order; the next item
// is taken before the call, which may change the list.
template <class Item, class Touch>
void forEachTouching(const Sprite& ship, List& list, Touch touch)
{
    ListItem* item = list.pHead;
    while (item != nullptr) {
        ListItem* next = item->pNext;
        auto* touched = static_cast<Item*>(item);
        if (ship.collidesWith(*touched)) {
            touch(touched);
        }
        item = next;
    }
}

}  // namespace

PlayerShip::PlayerShip(int player)
    : PlayerSprite(player), targetX(START_X + START_X_STEP * player), targetY(LOWEST_ROW)
{
    bounds[MIN_X] = 20;
    bounds[MIN_Y] = 80;
    bounds[MAX_X] = 620;
    bounds[MAX_Y] = LOWEST_ROW;
    setEngineSmoke(true);
}

void PlayerShip::update()
{
    updateFlames();
    PlayerSprite::update();
    drawShield();
    steer();
    pFrame = (player == 0 ? global->imgFighter2 : global->imgFighter)->getSurf(tilt);
    // The ship covers half the remaining distance to its target each frame.
    x = (targetX + x) * 0.5;
    y = (targetY + y) * 0.5;
    fire();
    launchMissile();
    collectBonuses();
    if (invulnerableFrames == 0) {
        collide();
    }
}

// Drawn beneath the ship, sized by the controls of the previous frame (this frame's are
// read after).
void PlayerShip::updateFlames()
{
    const int spread = FLAME_SPREAD - std::abs(LEVEL_TILT - tilt);
    int size = FLAME_IDLE;
    if (controls[SaveRecord::CONTROL_UP]) {
        size = FLAME_CLIMB;
    } else if (controls[SaveRecord::CONTROL_LEFT] || controls[SaveRecord::CONTROL_RIGHT]) {
        size = FLAME_BANK;
    }
    flames[0].targetSize = size;
    flames[1].targetSize = size;
    flames[0].x = x - spread;
    flames[1].x = x + spread;
    flames[0].y = y + FLAME_DROP;
    flames[1].y = y + FLAME_DROP;
    flames[0].update();
    flames[1].update();
}

void PlayerShip::drawShield()
{
    if (invulnerableFrames <= 0) {
        return;
    }
    --invulnerableFrames;
    Surface* frame = global->imgShield2->getSurf(shield.next());
    frame->draw(vyn->pVynDraw->pBackSurface, x - vyn->cameraX, y - vyn->cameraY, nullptr, nullptr, 1.0);
}

// Steers the target: by the mouse's movement in mouse mode, else by a velocity that keys
// build up and that decays by one a frame.
void PlayerShip::steer()
{
    const bool left = controls[SaveRecord::CONTROL_LEFT];
    const bool right = controls[SaveRecord::CONTROL_RIGHT];
    if (mouseMode) {
        const VynInput& input = *vyn->pVynInput;
        targetX = static_cast<int>(std::trunc(targetX + input.mouseDX));
        targetY = static_cast<int>(std::trunc(targetY + input.mouseDY));
    } else {
        if (left) {
            velocityX -= KEY_ACCELERATION;
        }
        if (right) {
            velocityX += KEY_ACCELERATION;
        }
        if (controls[SaveRecord::CONTROL_UP]) {
            velocityY -= KEY_ACCELERATION;
        }
        if (controls[SaveRecord::CONTROL_DOWN]) {
            velocityY += KEY_ACCELERATION;
        }
    }
    if (left) {
        tilt -= TILT_STEP;
    }
    if (right) {
        tilt += TILT_STEP;
    }
    velocityX = std::clamp(settle(velocityX, 0), -MAX_VELOCITY, MAX_VELOCITY);
    velocityY = std::clamp(settle(velocityY, 0), -MAX_VELOCITY, MAX_VELOCITY);
    tilt = std::clamp(settle(tilt, LEVEL_TILT), 0, MAX_TILT);
    targetX = std::clamp(targetX + velocityX, bounds[MIN_X], bounds[MAX_X]);
    targetY = std::clamp(targetY + velocityY, bounds[MIN_Y], bounds[MAX_Y]);
}

// A fresh press fires when the weapon's interval has passed; an earlier one is lost.
void PlayerShip::fire()
{
    PlayerData& data = *global->game->players[player];
    if (!controls[SaveRecord::CONTROL_FIRE] || !data.weapon->canFire()) {
        return;
    }
    y += RECOIL;
    data.weapon->fire();
    data.volleys++;
}

void PlayerShip::launchMissile()
{
    ContextGame& game = *global->game;
    PlayerData& data = *game.players[player];
    if (!controls[SaveRecord::CONTROL_MISSILE] || data.missiles.get() <= 0) {
        return;
    }
    y += RECOIL;
    game.playerShots->children.append(new Missile(player, x, y));
    global->sndGpolice12->playAt(targetX, false);
    data.missiles.add(-1);
    game.missileUsedThisWave = true;
    game.missileUsedThisSystem = true;
    game.missileUsedThisGame = true;
}

// Also under the shield.
void PlayerShip::collectBonuses()
{
    forEachTouching<Bonus>(*this, global->game->bonuses->children, [this](Bonus* bonus) {
        pickUp(bonus);
        bonus->collect(this);
    });
}

// Every touching enemy takes its damage; only the first loss counts, since the player has
// left play by the second.
void PlayerShip::collide()
{
    ContextGame& game = *global->game;
    forEachTouching<Enemy>(*this, game.enemies->children, [this](Enemy* enemy) {
        hitByEnemy(enemy);
        enemy->hitByShip(this);
    });
    forEachTouching<EnemyProjectile>(*this, game.enemyProjectiles->children, [this](EnemyProjectile* projectile) {
        hitByShot(projectile);
        projectile->hitByShip(this);
    });
}

void PlayerShip::respawn()
{
    x = targetX;
    y = RESPAWN_Y;
    targetY = LOWEST_ROW;
    velocityX = 0;
    velocityY = 0;
    invulnerableFrames = SHIELD_FRAMES;
}

void PlayerShip::setEngineSmoke(bool on)
{
    flames[0].smoke = on;
    flames[1].smoke = on;
}
