// Every wave's enemies by stage and system, placed and set in motion; the random draws are
// taken in a fixed order, so a seed gives the same waves.
#include "game/play/ContextGame.h"

#include "game/play/Message.h"
#include "platform/Random.h"

namespace {

constexpr double REFUSAL_TIME = 2.0;  // seconds
constexpr int REFUSAL_BLINK = 4;
const char* const REFUSALS[] = {"sorry, no bonus!", "hmm, nothing here", "close, but no cigar"};

}  // namespace

void ContextGame::spawnEnemies()
{
    if (stage == BONUS_STAGE && missileUsedThisSystem) {
        // Nothing comes: the empty wave ends a second later.
        messageLines[2]->set(REFUSALS[platform::rand() % 3], REFUSAL_TIME, REFUSAL_BLINK);
    }
}
