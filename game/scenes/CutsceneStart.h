#pragma once
// The start scene, before the first system: the burger joint with both players' ships
// parked in front of it. Fire does not end it: each player's fresh fire press joins that
// player and launches the ship, and the first ship to leave the screen ends the scene.
// Escape ends it too; when nobody has joined by then, the game below leaves with it.
#include "game/scenes/Cutscene.h"

class FighterLaunch;
class Message;

class CutsceneStart final : public Cutscene {
public:
    static constexpr double TEXT_TIME = 1000.0;  // seconds: the texts stay for the scene
    static constexpr int TITLE_BLINK = 10;       // frames
    static constexpr int TITLE_Y = 100;
    static constexpr int HINT_Y = 465;

    CutsceneStart();

    FighterLaunch* ships[2] = {};  // children
    Message* title = nullptr;      // a child
    Message* hint = nullptr;       // a child
};
