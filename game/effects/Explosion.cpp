/*
 * Scatters the sparks once at construction, fixes each one's heading column from its angle, and
 * then runs the shared burst step every frame until that step finds none alive.
 */
#include "game/effects/Explosion.h"

#include "Global.h"
#include "engine/ErrorManager.h"

Explosion::Explosion(double x, double y, int numSparcs_, double _maxSpeed, double direction, double spread)
    : numSparcs(numSparcs_)
{
    ASSERT(numSparcs<=MAXSPARCS);
    // Only a NaN fails this.
    ASSERT(_maxSpeed<=_maxSpeed);
    // Only the first numSparcs entries are filled and read.
    double angles[MAXSPARCS];
    scatterSparcs(sparcs, numSparcs, x, y, _maxSpeed, direction, spread, angles);
    for (int i = 0; i < numSparcs; ++i) {
        sparcs[i].frameBase = angleToFrame(angles[i], 32);
    }
}

void Explosion::update()
{
    // Four age rows of 32 headings.
    if (!updateSparcs(sparcs, numSparcs, global->imgSparc, 4, 32)) {
        bDead = true;
    }
}
