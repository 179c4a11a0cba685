#include "game/scenes/FighterGameOver.h"

#include "Global.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "game/core/SaveData.h"
#include "game/menus/ContextEnterName.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"

namespace {

constexpr int SMOKE_PUFFS = 50;

// The hall-of-fame name entry of the player, which covers the scene until the name has
// been entered.
void openNameEntry(int player)
{
    global->contextStack->push(new ContextEnterName(player));
}

}  // namespace

FighterGameOver::FighterGameOver(int player_) : player(player_)
{
    const double column = columnX(player);
    reset(column, START_Y);
    // The first move sets off straight up.
    endTangent[0] = 0.0;
    endTangent[1] = LEAVE_TANGENT_Y;
    addWait(WAIT + WAIT_STEP * player);
    const int tenthPlace = global->saveData.hallOfFame[SaveRecord::HALL_OF_FAME_SIZE - 1].score;
    if (global->game->players[player]->score.get() > tenthPlace) {
        addMove(column, NAME_ENTRY_Y, AUTO_TANGENT, AUTO_TANGENT, 0.0, 0.0, 0);
        setState(rising, 0.0, false);
    } else {
        for (EngineFlame& flame : flames) {
            flame.targetSize = LEAVE_FLAME_SIZE;
        }
        addMove(column, LEAVE_Y, AUTO_TANGENT, AUTO_TANGENT, 0.0, LEAVE_TANGENT_Y, 0);
        setState(leaving, 0.0, false);
    }
}

void FighterGameOver::onPathDone()
{
    if (state == rising) {
        // The scene stands still under the name entry; the pause runs once it is closed.
        addWait(PAUSE);
        addMove(Path::x, LEAVE_Y, AUTO_TANGENT, AUTO_TANGENT, 0.0, LEAVE_TANGENT_Y, 0);
        for (EngineFlame& flame : flames) {
            flame.targetSize = CLIMB_FLAME_SIZE;
        }
        smokeBelow(SMOKE_PUFFS);
        openNameEntry(player);
        setState(leaving, 0.0, false);
        return;
    }
    // The last ship of the list belongs to the last player who joined.
    if (pNext == nullptr) {
        global->contextStack->top()->finished = true;
    }
}
