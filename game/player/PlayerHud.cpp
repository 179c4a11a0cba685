#include "game/player/PlayerHud.h"

#include "game/player/PlayerMessage.h"

PlayerHud::PlayerHud(int player_) : player(player_)
{
}

void PlayerHud::addMessage(PlayerMessage* message)
{
    messages.children.append(message);
}
