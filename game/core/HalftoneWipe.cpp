/*
 * Draws a grid of tiles over the back surface, each tile losing one frame of cover per step once
 * the step passes its diagonal.
 */
#include "game/core/HalftoneWipe.h"

#include "Global.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"

int HalftoneWipe::tileFrame(int row, int column) const
{
    const int diagonal = row + column;
    // In step 10 the corner tile has frame 5 and diagonal 10 still 15; the last tile, diagonal 33,
    // vanishes at step 48.
    return diagonal >= step ? FULL_COVER : FULL_COVER + diagonal - step;
}

void HalftoneWipe::update()
{
    if (step > LAST_STEP) {
        return;
    }
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const int frame = tileFrame(row, column);
            if (frame <= 0) {
                continue;
            }
            global->imgHalftone32->getSurf(frame)->draw(vyn->pVynDraw->pBackSurface, TILE * column, TILE * row,
                                                         nullptr, nullptr, 1.0);
        }
    }
    ++step;
}
