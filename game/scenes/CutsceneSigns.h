#pragma once
// The scenes at a road sign or a pump: the ship waits below the screen, comes up to the
// scenery and flies on.
#include "game/scenes/Cutscene.h"

// Uranus: an attention sign; a pig falls into the ship's way and the ship swerves.
class CutsceneTrafficLight final : public ActorCutscene {
public:
    static constexpr double PIG_TIME = 5.5;     // seconds: the pig starts to fall
    static constexpr double SWERVE_TIME = 6.0;  // the ship's path is replaced
    static constexpr double SWERVE_SMOKE_END = 6.25;
    static constexpr double HORN_TIME = 6.5;
    static constexpr double WAH_TIME = 9.0;

    CutsceneTrafficLight();

    Sprite* pig = nullptr;  // a child

protected:
    void events() override;
};

// Saturn: the ship stops at a gas pump and fills up.
class CutsceneGasPump final : public ActorCutscene {
public:
    static constexpr double STOP_TIME = 3.0;  // seconds: the engine stops
    static constexpr double PAY_TIME = 12.0;  // a coin bounces

    CutsceneGasPump();

protected:
    void events() override;
};

// Jupiter: the ship races past an arrow sign, skids, slows down and takes the turn.
class CutsceneArrowSign final : public ActorCutscene {
public:
    static constexpr double SKID_TIME = 3.0;  // seconds; the ship smokes until then

    CutsceneArrowSign();

protected:
    void events() override;
};

// The asteroid belt: the ship stops at a seat-belt sign.
class CutsceneBeltSign final : public ActorCutscene {
public:
    CutsceneBeltSign();

protected:
    void events() override {}
};

// Mars: the ship smokes at a speed-limit sign and roars off.
class CutsceneSpeedLimit final : public ActorCutscene {
public:
    static constexpr double START_TIME = 2.0;  // seconds: the engine starts

    CutsceneSpeedLimit();

protected:
    void events() override;
};
