// What frames every wave: its preparation when it is announced, and the bonuses given at
// its end.
#include "game/play/ContextGame.h"

void ContextGame::prepareWave()
{
}

void ContextGame::awardWaveBonuses()
{
}
