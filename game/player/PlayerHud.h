#pragma once
// A player's head-up display at the side of the screen (the left column for player 0, the
// mirrored right one for player 1): the score counting up, the lives, the missiles and a
// queue of bonus messages. It slides out of the screen while hidden.
#include "engine/ListItem.h"
#include "engine/ObjectList.h"

class PlayerMessage;

class PlayerHud final : public ListItem {
public:
    explicit PlayerHud(int player);

    // The display owns the message from here on.
    void addMessage(PlayerMessage* message);

    int player;
    ObjectList messages;  // of PlayerMessage, oldest first
    double messageTime = 0.0;  // seconds the oldest message has been shown
    int messageScroll = 20;    // the queue's offset while the oldest message leaves
    int shownScore = 0;
    int slide = 150;  // pixels the column is pushed out toward its screen edge
    bool hidden = true;
};
