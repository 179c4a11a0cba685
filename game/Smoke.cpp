/*
 * Throws a burst of sparks from one point with scatterSparcs, then moves, ages and draws them one
 * step per update until none has life left, when the object marks itself dead.
 */
#include "game/Smoke.h"

#include "Global.h"
#include "engine/ErrorManager.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"

Smoke::Smoke(double x, double y, int numSparcs_, double _maxSpeed, double direction, double spread)
    : numSparcs(numSparcs_)
{
    ASSERT(numSparcs<=MAXSPARCS);
    // Only a NaN fails this.
    ASSERT(_maxSpeed<=_maxSpeed);
    scatterSparcs(sparcs, numSparcs, x, y, _maxSpeed, direction, spread, nullptr);
}

void Smoke::update()
{
    Surface* back = vyn->pVynDraw->pBackSurface;
    bool anyAlive = false;
    for (int i = 0; i < numSparcs; ++i) {
        Sparc& sparc = sparcs[i];
        if (sparc.life <= 0) {
            continue;
        }
        anyAlive = true;
        sparc.x += sparc.vx;
        sparc.y += sparc.vy;
        // Twenty age frames, chosen from the life before this frame's loss.
        const int frame = static_cast<int>((5.0 - sparc.life) * 0.2 * 20.0);
        // At 1/8 a frame a life of 5 lasts 40 draws; the last, at 0.125, shows frame 19.
        sparc.life -= 0.125;
        global->imgSmoke->getSurf(frame)->draw(back, sparc.x, sparc.y, nullptr, nullptr, 1.0);
    }
    if (!anyAlive) {
        // Reached one update after the last spark was drawn.
        bDead = true;
    }
}
