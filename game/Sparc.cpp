/*
 * Starts sparks at one point, each with a random direction inside the spread and a random speed
 * that also sets its life.
 */
#include "game/Sparc.h"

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
        // A draw of 0 gives -spread/2, and 16384 gives 0.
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
        if (spread < FULL_CIRCLE) {
            // Life shrinks towards the edges of a partial spread: at offset spread/4 half of s is
            // left.
            sparc.life = s * (1 - std::fabs(offset) / (spread / 2));
        }
        if (angles != nullptr) {
            angles[i] = angle;
        }
    }
}
