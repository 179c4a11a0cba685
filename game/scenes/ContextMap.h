#pragma once
// The side view of the solar system before each system: the eleven bodies in a row on a
// logarithmic scale and the ship flying from the body it has left to the next one, the
// camera following it. The screen is itself the path the ship flies and the state
// machine that times the rests before and after the flight.
#include "engine/StateMachine.h"
#include "game/core/Context.h"
#include "game/effects/Background.h"
#include "game/effects/EngineFlame.h"
#include "game/enemies/Path.h"

constexpr int MAP_BODIES = 11;  // pluto (0) to the sun (10), by system index
// The x of each body on the map; every map fills it, always with the same values.
extern int mapPlanetX[MAP_BODIES];

class ContextMap final : public Context, public Path, public StateMachine {
public:
    enum MapState : int32_t {
        flying = 1,
        arrived = 2,
        over = 3,
        placing = 4,
    };

    static constexpr double REST_TIME = 2.0;  // seconds before and after the flight
    static constexpr double SPEED = 5.0;      // pixels per frame
    static constexpr double START_CAMERA_X = -2320.0;
    // Where the ship sets off for the first system: left of the first body, off the
    // screen at the starting camera.
    static constexpr double FIRST_START_X = -2370.0;
    static constexpr double FIRST_START_Y = 240.0;
    static constexpr double BODY_Y = 239.0;
    static constexpr int FLIGHT_FLAME = 5;

    // The ship is placed below the body it has left (for the current system of the
    // running game, which must exist) and rests there.
    ContextMap();
    // The pending state, the flight, the camera, then the sky, the bodies, the flame and
    // the ship. Overrides the update of every base; the screen's clock does not run.
    void update() override;
    void onPathDone() override;
    void onStateChange() override;

    // Where the ship rests below body i: its x, and half the body's height below 240.
    static PathPoint restPoint(int body);

    Background background;
    EngineFlame flame;
};
