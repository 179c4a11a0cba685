#pragma once
// A player's head-up display at the side of the screen (the left column for player 0, the
// mirrored right one for player 1): the score counting up, the lives as hearts, the
// missiles as bombs and a queue of bonus messages. It slides out of the screen while
// hidden and back in when shown. Nothing of it shows for a player who has not joined.
#include "engine/ListItem.h"
#include "engine/ObjectList.h"

class PlayerMessage;
class Surface;

class PlayerHud final : public ListItem {
public:
    explicit PlayerHud(int player);

    // The messages, the panels, the score, lives and missiles, then the slide.
    void update() override;
    // The display owns the message from here on.
    void addMessage(PlayerMessage* message);

    // The score shown after one more frame: half-way to the real one, and the real one
    // once the two are one apart.
    static int nextShownScore(int shown, int score);

    int player;
    ObjectList messages;  // of PlayerMessage, oldest first
    double messageTime = 0.0;  // seconds the oldest message has been shown
    int messageScroll = 20;    // the queue's offset while the oldest message leaves
    int shownScore = 0;
    int slide = 150;  // pixels the column is pushed out toward its screen edge
    bool hidden = true;

private:
    void updateMessages(double x);
    void drawCounter(int count, Surface* icon, int iconX, double iconY, int numberX, double numberY);
};
