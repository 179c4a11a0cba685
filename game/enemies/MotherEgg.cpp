#include "game/enemies/MotherEgg.h"

#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Sound.h"
#include "engine/SurfaceChain.h"
#include "engine/Vyn.h"
#include "game/effects/Background.h"
#include "game/effects/Explosion.h"
#include "game/effects/Smoke.h"
#include "game/enemies/Chicken.h"
#include "game/enemies/ChickenRules.h"
#include "game/enemies/EnemyShot.h"
#include "game/play/ContextGame.h"
#include "game/player/BonusAtom.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;
constexpr double TWO_PI = 2.0 * PI;
constexpr double CENTRE_X = 320.0;
constexpr double OFF_SCREEN_Y = -100.0;  // where it enters from and leaves to
constexpr double STATION_Y = 200.0;
constexpr double SPEED = 2.0;
constexpr int SHAKE = 32;
constexpr int SMOKE_PUFFS = 5;
constexpr int SMOKE_SCATTER = 150;  // pixels of the box around it
constexpr int SMOKE_PARTICLES = 100;
constexpr double SMOKE_SPEED = 4.0;
constexpr int LAST_CRACK_SPARCS = 200;
constexpr int DEATH_SPARCS = 250;
constexpr double EXPLOSION_SPEED = 5.0;
// The aimed bursts: in every other stretch of this many frames, every AIM_STEP frames.
constexpr int BURST_FRAMES = 25;
constexpr int AIM_STEP = 4;
// The systems it leaves: at saturn after its second crack, at mars after its fourth.
constexpr int SATURN = 3;
constexpr int MARS = 6;

// The rings of chickens it sends out, each from above the screen to a place on an
// ellipse: kFirst to kLast steps of `step` radians.
struct Ring {
    int kFirst;
    int kLast;
    double step;
    double fromY;
    double radiusX;
    double radiusY;
    double centreY;
};
constexpr double FROM_RADIUS = 400.0;
constexpr Ring RINGS[] = {
    {1, 7, PI / 8.0, -240.0, 300.0, 100.0, 0.0},   // A: 7 chickens
    {0, 8, PI / 8.0, -60.0, 150.0, 150.0, 200.0},  // B: 9
    {0, 4, PI / 4.0, -60.0, 100.0, 100.0, 200.0},  // C: 5
};
enum { RING_A, RING_B, RING_C };

// The shots of a ring by crack stage; from stage 5 on it fires aimed bursts instead.
constexpr int RING_SHOTS[] = {4, 4, 8, 8, 16};
constexpr int AIMED_STAGE = 5;

}  // namespace

MotherEgg::MotherEgg()
{
    setPosition(CENTRE_X, OFF_SCREEN_Y);
    hitPoints = 10000;
    scoreValue = 250000;
    speed = SPEED;
    pFrame = global->imgMotherEgg->getSurf(crackStage);
    setState(entering, 0.0, false);
    global->sndDragnet->play(false);
}

void MotherEgg::onStateChange()
{
    if (state == entering) {
        addMove(CENTRE_X, STATION_Y, AUTO_TANGENT, AUTO_TANGENT, 0.0, 0.0, 0);
    } else if (state == leaving) {
        // After the move under way.
        invulnerable = true;
        addMove(CENTRE_X, OFF_SCREEN_Y, AUTO_TANGENT, AUTO_TANGENT, 0.0, 0.0, 0);
    }
}

void MotherEgg::onPathDone()
{
    switch (state) {
    case entering:
        setState(roaming, 0.0, false);
        break;
    case roaming:
        roam();
        break;
    case leaving:
        // Gone without a score.
        bDead = true;
        break;
    default:
        break;
    }
}

// x 50 to 589, y 50 to 449; y is drawn first.
void MotherEgg::roam()
{
    const double ty = platform::rand() % 400 + 50;
    const double tx = platform::rand() % 540 + 50;
    addMove(tx, ty, AUTO_TANGENT, AUTO_TANGENT, 0.0, 0.0, 0);
}

void MotherEgg::update()
{
    StateMachine::update();
    Path::update();
    fire();
    Enemy::update();
}

void MotherEgg::fire()
{
    const int f = vyn->frameCount;
    if (crackStage >= AIMED_STAGE) {
        if ((f / BURST_FRAMES) % 2 == 0 && f % AIM_STEP == 0) {
            fireAimed();
        }
    } else if (f % RING_INTERVAL == 0) {
        fireRing(RING_SHOTS[crackStage]);
    }
}

void MotherEgg::fireRing(int shots)
{
    const double offset = platform::randFraction() * TWO_PI;
    for (int k = 0; k < shots; ++k) {
        global->game->enemyProjectiles->children.append(
            new EnemyShot(Sprite::x, Sprite::y, offset + k * TWO_PI / shots, RING_SHOT_SPEED));
    }
    global->sndLaserLow->play(false);
}

// The sound plays whether or not a player is there to aim at.
void MotherEgg::fireAimed()
{
    ContextGame* game = global->game;
    const int target = game->randomPlayer();
    if (target >= 0) {
        const PlayerShip& ship = *game->players[target]->ship;
        const double angle = std::atan2(ship.y - Sprite::y, ship.x - Sprite::x);
        game->enemyProjectiles->children.append(new EnemyShot(Sprite::x, Sprite::y, angle, AIMED_SHOT_SPEED));
    }
    global->sndLaserLow->play(false);
}

void MotherEgg::hit(int damage, int player)
{
    if (!invulnerable) {
        // The knock grows as it cracks.
        Sprite::y -= 2 * crackStage;
    }
    global->game->players[player]->addScore(HIT_SCORE);
    // A hit that would destroy it cracks it instead, until the last crack.
    if (hitPoints - damage <= 0 && crackStage < LAST_CRACK) {
        crack();
    }
    Enemy::hit(damage, player);
}

void MotherEgg::crack()
{
    ContextGame* game = global->game;
    hitPoints += (crackStage + 2) * 5000;
    crackStage += 1;
    game->bonuses->children.append(new BonusAtom(Sprite::x, Sprite::y, false));
    if (crackStage < LAST_CRACK) {
        global->sndCrack->play(false);
    }
    pFrame = global->imgMotherEgg->getSurf(crackStage);
    // The rings accumulate: stage 1 sends ring C, stage 3 rings B and C, stage 5 all three.
    switch (crackStage) {
    case 5:
        sendRing(RING_A);
        sendRing(RING_B);
        sendRing(RING_C);
        break;
    case 3:
        sendRing(RING_B);
        sendRing(RING_C);
        break;
    case 1:
        sendRing(RING_C);
        break;
    case LAST_CRACK:
        game->effects->children.append(
            new Explosion(Sprite::x, Sprite::y, LAST_CRACK_SPARCS, EXPLOSION_SPEED, 0.0, TWO_PI));
        global->sndGp82->play(false);
        roam();
        break;
    default:
        break;
    }
    if ((game->system == SATURN && crackStage > 1) || (game->system == MARS && crackStage > 3)) {
        setState(leaving, 0.0, false);
    }
}

void MotherEgg::sendRing(int ring)
{
    const Ring& r = RINGS[ring];
    const int s = chickens::gameSystem();
    for (int k = r.kFirst; k <= r.kLast; ++k) {
        const double t = k * r.step;
        auto* chicken = new Chicken(CENTRE_X + FROM_RADIUS * std::cos(t), r.fromY,
                                    platform::rand() % chickens::coloursInPlay(), 0.0);
        chicken->eggChance = 500 / (s / 2 + 1);
        chicken->addMove(CENTRE_X + r.radiusX * std::cos(t), r.centreY + r.radiusY * std::sin(t), AUTO_TANGENT,
                         AUTO_TANGENT, 0.0, 0.0, 0);
        chicken->addWait(RING_CHICKEN_WAIT);
        global->game->enemies->children.append(chicken);
    }
}

void MotherEgg::kill(int player)
{
    ContextGame* game = global->game;
    global->sndFx113->play(false);
    game->background->shake[1] = SHAKE;
    for (PlayerData* data : game->players) {
        if (!data->isInGame() || data->unsealed.get() != 0) {
            continue;
        }
        // A player whose ship a partner's life carries has a count below zero: he has no
        // lives of his own left to be paid for.
        data->addScore(std::max(data->lives.get(), 0) * LIFE_BONUS);
        data->addScore(data->missiles.get() * MISSILE_BONUS);
    }
    for (int i = 0; i < SMOKE_PUFFS; ++i) {
        const double sx = Sprite::x + platform::rand() % SMOKE_SCATTER - SMOKE_SCATTER / 2;
        const double sy = Sprite::y + platform::rand() % SMOKE_SCATTER - SMOKE_SCATTER / 2;
        game->effects->children.append(new Smoke(sx, sy, SMOKE_PARTICLES, SMOKE_SPEED, 0.0, TWO_PI));
    }
    game->effects->children.append(new Explosion(Sprite::x, Sprite::y, DEATH_SPARCS, EXPLOSION_SPEED, 0.0, TWO_PI));
    Enemy::kill(player);
}
