// The wave driver: the in-game screen's states from a game's start to its end.
#include "game/play/ContextGame.h"

void ContextGame::onStateChange()
{
}
