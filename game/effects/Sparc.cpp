/*
 * Gives a burst its random cone of particles and then moves, ages and draws them one frame per
 * call. A particle's life starts from its speed, so the fast ones fly longest.
 */
#include "game/effects/Sparc.h"

#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"
#include "platform/Random.h"

#include <cmath>

namespace {
constexpr double FULL_CIRCLE = 6.283185307179586;
}

void scatterSparcs(Sparc* sparcs, int numSparcs, double x, double y, double maxSpeed,
                   double direction, double spread, double* angles)
{
    for (int i = 0; i < numSparcs; ++i) {
        const int r1 = platform::rand();
        const double offset = spread * r1 / 32768 - spread / 2;
        const double angle = direction + offset;
        const int r2 = platform::rand();
        const double s = maxSpeed * r2 / 32768;
        Sparc& sparc = sparcs[i];
        sparc.x = x;
        sparc.y = y;
        sparc.vx = s * std::cos(angle);
        sparc.vy = s * std::sin(angle);
        sparc.life = s;
        sparc.frameBase = 0;
        if (spread < FULL_CIRCLE) {
            // The loss grows linearly from the axis: an offset of a quarter of the spread leaves
            // half the life, the very edge none.
            sparc.life = s * (1 - std::fabs(offset) / (spread / 2));
        }
        if (angles != nullptr) {
            angles[i] = angle;
        }
    }
}

bool updateSparcs(Sparc* sparcs, int numSparcs, SurfaceChain* chain, int ageFrames, int headings)
{
    Surface* back = vyn->pVynDraw->pBackSurface;
    bool anyAlive = false;
    for (int i = 0; i < numSparcs; ++i) {
        Sparc& sparc = sparcs[i];
        if (sparc.life <= 0) {
            continue;
        }
        // Set before the life loss, so the burst reports false one call after its last particle
        // was drawn.
        anyAlive = true;
        sparc.x += sparc.vx;
        sparc.y += sparc.vy;
        // With 4 age frames, life 3 gives 2 * 0.2 * 4 = 1.6, so row 1; with 32 headings and column
        // 7 that is frame 39.
        const int age = static_cast<int>((5.0 - sparc.life) * 0.2 * ageFrames);
        sparc.life -= 0.125;
        chain->getSurf(age * headings + sparc.frameBase)->draw(back, sparc.x, sparc.y, nullptr, nullptr, 1.0);
    }
    return anyAlive;
}
