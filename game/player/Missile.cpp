#include "game/player/Missile.h"

#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Sound.h"
#include "game/effects/Background.h"
#include "game/effects/Explosion.h"
#include "game/effects/Smoke.h"
#include "game/enemies/Enemy.h"
#include "game/play/ContextGame.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr double ACCELERATION = 0.25;  // pixels per frame, per frame
constexpr double ARRIVAL = 10.0;       // pixels, summed over both axes
constexpr double TRAIL_BEHIND = 10.0;  // pixels behind the missile's centre
constexpr int DETONATION_SHAKE = 15;

}  // namespace

Missile::Missile(int player, double px, double py) : PlayerShot(player)
{
    x = px;
    y = py;
    heading = std::atan2(TARGET_Y - y, TARGET_X - x);
    trailHeading = heading + std::numbers::pi;
    if (trailHeading >= TWO_PI) {
        trailHeading -= TWO_PI;
    } else if (trailHeading < 0.0) {
        trailHeading += TWO_PI;
    }
    pFrame = getSurfForAngle(heading, global->imgMissile);
}

void Missile::update()
{
    speed += ACCELERATION;
    x += std::cos(heading) * speed;
    y += std::sin(heading) * speed;
    global->game->trails->children.append(new Smoke(x + TRAIL_BEHIND * std::cos(trailHeading),
                                                    y + TRAIL_BEHIND * std::sin(trailHeading), 15, 2.0,
                                                    trailHeading, std::numbers::pi));
    Sprite::update();
    if (hasArrived()) {
        detonate();
    }
}

// Within ten pixels of the point; or past it, which a fast missile can be without ever
// having come that close (its steps grow by a quarter pixel each frame). Past the point,
// going on along the heading would only take it farther.
bool Missile::hasArrived() const
{
    const double dx = TARGET_X - x;
    const double dy = TARGET_Y - y;
    if (std::fabs(dx) + std::fabs(dy) < ARRIVAL) {
        return true;
    }
    return dx * std::cos(heading) + dy * std::sin(heading) < 0.0;
}

void Missile::detonate()
{
    ContextGame& game = *global->game;
    ListItem* item = game.enemies->children.pHead;
    while (item != nullptr) {
        // Taken before the hit: a kill may change the list.
        ListItem* next = item->pNext;
        static_cast<Enemy*>(item)->hit(DAMAGE, player);
        item = next;
    }
    game.enemyProjectiles->children.deleteAll();
    game.background->shake[1] = DETONATION_SHAKE;
    global->sndFx113->playAt(x, false);
    game.effects->children.append(new Explosion(x, y, 200, 5.0, 0.0, TWO_PI));
    bDead = true;
}
