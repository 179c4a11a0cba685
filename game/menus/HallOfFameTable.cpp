/*
 * Draws the hall-of-fame rows while they slide into place. The constructor puts each row a
 * screen's width to one side; update halves the offset of the rows whose turn has come and draws
 * all of them from the save data.
 */
#include "game/menus/HallOfFameTable.h"

#include "Global.h"
#include "engine/Font.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"

#include <string>

HallOfFameTable::HallOfFameTable()
{
    for (int i = 0; i < SaveRecord::HALL_OF_FAME_SIZE; ++i) {
        rowOffset[i] = i % 2 == 0 ? -START_OFFSET : START_OFFSET;
    }
}

void HallOfFameTable::update()
{
    const double t = ROWS_PER_SECOND * global->contextStack->top()->elapsed;
    Surface* back = vyn->pVynDraw->pBackSurface;
    Font* font = global->fontSmall;
    for (int i = 0; i < SaveRecord::HALL_OF_FAME_SIZE; ++i) {
        // The offset runs 640, 320, 160, 80, 40, 20, 10, 5, 2, 1, 0. A right shift instead of the
        // division would leave the rows from the left stuck at -1.
        if (i <= t) {
            // Truncated toward zero, so the offset reaches 0 after ten halvings.
            rowOffset[i] /= 2;
        }
        const HallOfFameEntry& entry = global->saveData.hallOfFame[i];
        const double y = FIRST_ROW_Y + ROW_STEP * i;
        const double offset = rowOffset[i];
        font->print(back, offset + NAME_X, y, entry.nameText(), Font::LEFT);
        font->print(back, offset + SCORE_X, y, formatThousands(entry.score), Font::RIGHT);
        font->print(back, offset + WAVE_X, y, std::to_string(entry.wave), Font::RIGHT);
    }
}
