/*
 * Scatters the particles once at construction, then leaves moving, ageing and drawing to the
 * shared burst step.
 */
#include "game/effects/Smoke.h"

#include "Global.h"
#include "engine/ErrorManager.h"

Smoke::Smoke(double x, double y, int numSparcs_, double _maxSpeed, double direction, double spread)
    : numSparcs(numSparcs_)
{
    ASSERT(numSparcs<=MAXSPARCS);
    // Only a NaN fails this.
    ASSERT(_maxSpeed<=_maxSpeed);
    // No angles are needed, as smoke has one heading column.
    scatterSparcs(sparcs, numSparcs, x, y, _maxSpeed, direction, spread, nullptr);
}

void Smoke::update()
{
    // Twenty age frames.
    if (!updateSparcs(sparcs, numSparcs, global->imgSmoke, 20, 1)) {
        bDead = true;
    }
}
