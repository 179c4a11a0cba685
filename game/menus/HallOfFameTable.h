#pragma once
// The ten rows of the hall of fame (name, score, wave), sliding in from the sides: row i
// starts at i/4 seconds of its screen's clock, even rows from the left and odd ones from
// the right, and halves its distance every frame until it is in place. The rows show the
// record's entries as they are at every frame.
#include "engine/ListItem.h"

#include "game/core/SaveData.h"

class HallOfFameTable final : public ListItem {
public:
    static constexpr int START_OFFSET = 640;  // pixels
    static constexpr double FIRST_ROW_Y = 200.0;
    static constexpr double ROW_STEP = 20.0;
    static constexpr double NAME_X = 100.0;   // left edge
    static constexpr double SCORE_X = 400.0;  // right edge
    static constexpr double WAVE_X = 540.0;   // right edge
    static constexpr double ROWS_PER_SECOND = 4.0;

    HallOfFameTable();

    // Read while the table's screen is the top of the stack.
    void update() override;

    int rowOffset[SaveRecord::HALL_OF_FAME_SIZE];
};
