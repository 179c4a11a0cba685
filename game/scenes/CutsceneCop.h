#pragma once
// The police scenes of the last systems: a police car with two engine flames sets off
// after the ship with its siren wailing, or stands by while its driver curses.
#include "game/scenes/Cutscene.h"

class EngineFlame;

// A police car that lifts off after the ship once its siren starts. The siren loops until
// the scene ends.
class CopChaseCutscene : public ActorCutscene {
public:
    static constexpr double ENGINE_TIME = 2.0;  // seconds: the ship's engine starts
    static constexpr int CAR_FLAME_SIZE = 3;

    // Stops the siren, then the music.
    void finish() override;

    Sprite* copCar = nullptr;  // children
    EngineFlame* leftCarFlame = nullptr;
    EngineFlame* rightCarFlame = nullptr;

protected:
    // The car starts at carY; from sirenTime on it climbs climbSpeed pixels a frame. With
    // a billboard the car is hidden behind it until then.
    CopChaseCutscene(double carY, double sirenTime, double climbSpeed, bool billboard);
    void events() override;

private:
    double sirenTime;
    double climbSpeed;
};

// Venus: the ship speeds past a billboard with a police car behind it.
class CutsceneCopBillboard final : public CopChaseCutscene {
public:
    static constexpr double SIREN_TIME = 7.0;  // seconds
    static constexpr double CLIMB_SPEED = 5.0;  // pixels per frame

    CutsceneCopBillboard();
};

// Mercury: the police car comes up from below the screen after the ship.
class CutsceneCopChase final : public CopChaseCutscene {
public:
    static constexpr double SIREN_TIME = 5.0;  // seconds
    static constexpr double CLIMB_SPEED = 10.0;  // pixels per frame

    CutsceneCopChase();
};

// The sun: the ship has stopped beside the police car and gets a piece of the driver's
// mind.
class CutsceneCopCursing final : public ActorCutscene {
public:
    static constexpr double CURSING_TIME = 3.0;  // seconds
    static constexpr double WAH_TIME = 6.0;
    static constexpr double SHIP_X = 320.0;
    static constexpr double SHIP_Y = 260.0;

    CutsceneCopCursing();

protected:
    // The ship stays where it is for the whole scene.
    void beforeActor() override;
    void events() override;
};
