#pragma once
// The scenes with a flying saucer that hums across the screen, the hum panned by where the
// saucer is. The hum loops until the saucer has gone or the scene ends.
#include "game/scenes/Cutscene.h"

class SaucerCutscene : public ActorCutscene {
public:
    static constexpr double SAUCER_START_X = -30.0;
    static constexpr double SAUCER_Y = 200.0;
    static constexpr double SAUCER_STEP = 5.0;  // pixels per frame

    // Stops the hum, then the music.
    void finish() override;

    Sprite* saucer = nullptr;  // a child

protected:
    // The saucer, appended to the children.
    void addSaucer();
    // Pans the hum by the saucer, then starts it looping.
    void startHum();
    void panHum();
};

// Neptune: the ship waits at a traffic light while a saucer crosses.
class CutsceneSaucerLight final : public SaucerCutscene {
public:
    static constexpr double HUM_TIME = 7.0;  // seconds
    static constexpr double SAUCER_GONE_X = 670.0;
    static constexpr int RED_FRAMES = 100;  // frames the first light shows
    static constexpr int AMBER_FRAMES = 150;

    CutsceneSaucerLight();

protected:
    void events() override;
};

// Earth: a saucer runs the stop sign in front of the smoking ship, stops, and speeds off.
class CutsceneStopSign final : public SaucerCutscene {
public:
    static constexpr double HUM_TIME = 3.0;  // seconds
    static constexpr double SKID_TIME = 5.0;
    static constexpr double HORN_TIME = 5.5;
    static constexpr double GO_TIME = 7.5;
    static constexpr double SPEED_UP = 0.2;  // pixels per frame, every frame

    CutsceneStopSign();

    double saucerSpeed = SAUCER_STEP;  // pixels per frame

protected:
    void events() override;
};
