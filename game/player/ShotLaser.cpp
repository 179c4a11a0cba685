#include "game/player/ShotLaser.h"

#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"
#include "game/effects/Explosion.h"
#include "game/enemies/Enemy.h"
#include "game/play/ContextGame.h"
#include "platform/Random.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double DAMAGE_FACTOR = 0.8;
// Frames of the laser chain by nominal damage: below 200, from 200, from 400.
constexpr int MEDIUM_FROM = 200;
constexpr int BIG_FROM = 400;
// A beam that strikes nothing starts 16 to 111 pixels above the screen.
constexpr int MISS_TOP = -16;
constexpr int MISS_TOP_RANGE = 96;

}  // namespace

ShotLaser::ShotLaser(int player, double px, double py, double, int nominal) : PlayerShot(player)
{
    place(px, py, nominal, DAMAGE_FACTOR);
    const int frame = nominal >= BIG_FROM ? 2 : nominal >= MEDIUM_FROM ? 1 : 0;
    pFrame = global->imgLaser->getSurf(frame);
    if (global->saveData.safeDetail() == 1) {
        // The muzzle flash.
        global->game->sparkles->children.append(
            new Explosion(x, y, 4, 2.5, -std::numbers::pi / 2.0, std::numbers::pi));
    }
}

void ShotLaser::update()
{
    Enemy* target = findTarget();
    double top = MISS_TOP - platform::rand() % MISS_TOP_RANGE;
    if (target != nullptr) {
        target->hitByShot(this);
        top = target->Sprite::y;
        if (global->saveData.safeDetail() == 1) {
            global->game->effects->children.append(
                new Explosion(x, target->Sprite::y, 6, 2.0, 0.0, 2.0 * std::numbers::pi));
        }
    }
    drawBeam(top);
    bDead = true;
}

// The lowest enemy on the screen and above the beam whose bounding circle spans the
// beam's x; of two at the same height, the earlier in the list.
Enemy* ShotLaser::findTarget() const
{
    Enemy* target = nullptr;
    for (ListItem* item = global->game->enemies->children.pHead; item != nullptr; item = item->pNext) {
        auto* enemy = static_cast<Enemy*>(item);
        const double ey = enemy->Sprite::y;
        if (enemy->pFrame == nullptr || ey < 0.0 || ey >= y) {
            continue;
        }
        double cx = 0.0;
        double cy = 0.0;
        double r = 0.0;
        enemy->pFrame->getBoundingCircle(enemy->Sprite::x, ey, &cx, &cy, &r);
        if (std::fabs(x - cx) > r) {
            continue;
        }
        if (target == nullptr || ey > target->Sprite::y) {
            target = enemy;
        }
    }
    return target;
}

// Pieces of the frame one frame height apart from top down, the last one cut so that the
// beam ends at its own y; drawn without the camera.
void ShotLaser::drawBeam(double top)
{
    Surface* back = vyn->pVynDraw->pBackSurface;
    const int height = pFrame->height;  // never 0: a bitmap has at least one row
    RECT piece{0, 0, pFrame->width, height};
    for (double yy = top; yy <= y; yy += height) {
        if (yy + height > y) {
            piece.bottom = static_cast<int>(std::trunc(y - yy));
        }
        pFrame->draw(back, x, yy, &piece, nullptr, 1.0);
    }
}
