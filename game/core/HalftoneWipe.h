#pragma once
// The transition over a newly activated screen: a 20 x 15 grid of 32 x 32 halftone tiles
// that dissolves diagonally from the top-left corner.
#include "engine/ListItem.h"

class HalftoneWipe : public ListItem {
public:
    static constexpr int IDLE = 1024;
    static constexpr int LAST_STEP = 67;
    static constexpr int COLUMNS = 20;
    static constexpr int ROWS = 15;
    static constexpr int TILE = 32;
    static constexpr int FULL_COVER = 15;

    void start() { step = 0; }
    void finish() { step = IDLE; }
    bool isRunning() const { return step <= LAST_STEP; }
    void update() override;

    // The frame of the tile at (row, column) in the current step; 0 or less is not drawn.
    int tileFrame(int row, int column) const;

    int step = IDLE;
};
