/*
 * Drives a boss through an endless chain of random moves: the constructor sets its strength and
 * queues the first move, and each finished move queues the next through onPathDone(). update()
 * advances the path, then lets the base class pull the sprite half-way after it, so path and
 * sprite hold separate positions. Hits push only the sprite, and the base class decides when they
 * kill. kill() adds the remains before the base class marks the death and pays the score.
 */
#include "game/enemies/ChickenBoss.h"

#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Sound.h"
#include "engine/SurfaceChain.h"
#include "game/effects/Background.h"
#include "game/effects/Explosion.h"
#include "game/effects/Feather.h"
#include "game/effects/Smoke.h"
#include "game/enemies/ChickenRules.h"
#include "game/play/ContextGame.h"
#include "game/player/BonusChickenLeg.h"
#include "game/player/PlayerData.h"
#include "platform/Random.h"

#include <numbers>

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr double START_Y = -100.0;
constexpr int SCATTER = 100;  // pixels of the box around the boss that its remains fill
constexpr int SMOKE_PUFFS = 6;
constexpr int SMOKE_PARTICLES = 20;
constexpr double SMOKE_SPEED = 4.0;
constexpr int EXPLOSION_SPARCS = 200;
constexpr double EXPLOSION_SPEED = 5.0;

// A point of the scatter box around (x, y); the y offset is drawn first.
struct Scatter {
    double x;
    double y;
};
Scatter scatter(double x, double y)
{
    // With SCATTER at 100, each offset runs from -50 to 49.
    const double dy = platform::rand() % SCATTER - SCATTER / 2;
    const double dx = platform::rand() % SCATTER - SCATTER / 2;
    return {x + dx, y + dy};
}

}  // namespace

ChickenBoss::ChickenBoss(double px)
    : wings(chickens::wingsOver(*global->imgChickenBoss))
{
    const int s = chickens::gameSystem();
    hitPoints = 1000 * s + 7500;
    scoreValue = 5000 * (s + 10);
    speed = s / 2 + 5;
    // Integer halves: system 0 gives an atom 1 chance in 6 and system 10 gives 1 in 1, so the
    // divisor stays above zero over that range.
    dropChance[BONUS_ATOM] = 6 - s / 2;
    dropChance[BONUS_GIFT_BOX] = 1;
    pFrame = global->imgChickenBoss->getSurf(wings.value);
    // Comes before the first move is queued, since setPosition() empties the path's queue.
    setPosition(px, START_Y);
    onPathDone();
}

void ChickenBoss::update()
{
    StateMachine::update();
    // Chosen before Enemy::update(), which draws the sprite.
    pFrame = global->imgChickenBoss->getSurf(wings.next());
    Path::update();
    // On screen or not.
    if (platform::rand() % EGG_ODDS == 0) {
        chickens::dropEgg(Sprite::x, Sprite::y);
    }
    Enemy::update();
}

// x 40 to 599, y 40 to 279; y is drawn first.
void ChickenBoss::onPathDone()
{
    const double ty = platform::rand() % 240 + 40;
    const double tx = platform::rand() % 560 + 40;
    addMove(tx, ty, AUTO_TANGENT, AUTO_TANGENT, AUTO_TANGENT, AUTO_TANGENT, 0);
}

// The 50 points come after the base hit, so a killing hit pays the kill and then them.
void ChickenBoss::hit(int damage, int player)
{
    // The path stays put, so the sprite glides back by halves: 10 pixels off, then 5, then 2.5 if
    // the path stands still.
    Sprite::y -= chickens::KNOCK;
    Enemy::hit(damage, player);
    global->sndFx39trimmed16k->playAt(Sprite::x, false);
    global->game->players[player]->addScore(HIT_POINTS_BONUS);
    if (global->saveData.safeDetail() == 1) {
        global->game->effects->children.append(new Feather(Sprite::x, Sprite::y));
    }
}

void ChickenBoss::kill(int player)
{
    ContextGame* game = global->game;
    global->sndFx39start11k->playAt(Sprite::x, false);
    global->sndFx113->play(false);
    game->background->shake[1] = SHAKE;
    // These legs come on top of whatever Enemy::kill() may drop.
    for (int i = 0; i < LEGS; ++i) {
        const Scatter at = scatter(Sprite::x, Sprite::y);
        game->bonuses->children.append(new BonusChickenLeg(at.x, at.y));
    }
    for (int i = 0; i < SMOKE_PUFFS; ++i) {
        const Scatter at = scatter(Sprite::x, Sprite::y);
        game->effects->children.append(new Smoke(at.x, at.y, SMOKE_PARTICLES, SMOKE_SPEED, 0.0, TWO_PI));
    }
    game->effects->children.append(new Explosion(Sprite::x, Sprite::y, EXPLOSION_SPARCS, EXPLOSION_SPEED, 0.0, TWO_PI));
    Enemy::kill(player);
}
