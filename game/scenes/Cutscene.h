#pragma once
// The scripted intermission before each system, and at the end of a game: a still sky,
// scenery, the scene's own music (which starts as soon as the scene is built, so it plays
// under the map that covers the scene at first) and, in the kinds that script it, the
// actor: a ship that waits at the scenery, flies off along its path and ends the scene
// when its path is done. The plain class, with ships of its own, is the game-over scene.
#include "game/core/Context.h"
#include "game/core/StreamingSound.h"
#include "game/effects/Background.h"
#include "game/scenes/Fighter.h"

class Sound;
class Sprite;
class Surface;
class SurfaceChain;

class Cutscene : public Context {
public:
    static constexpr double START_Y = 550.0;  // below the screen, where most actors set off
    static constexpr double GONE_Y = -50.0;   // above it

    // Installs the music as the stack's player and plays it.
    Cutscene();
    // The sky, the children and the clock.
    void update() override;
    // Stops the music and puts the previous player back, without restarting it.
    void finish() override;

    Background background;
    Fighter actor;  // updated (and so drawn) only by the kinds that script it
    StreamingSound music;
    StreamingSound* previousMusic;  // not owned

protected:
    // Speed (pixels per frame), flame size and the start of the actor's path.
    void placeActor(double speed, int flameSize, double x, double y);
    // A straight part of the actor's path, continuing the previous one's end tangent.
    void moveActor(double x, double y);
    // Two puffs behind the actor's engines, along its exact heading, under the scenery.
    void engineSmoke();
    // Scenery: frame 0 of a chain, or a single image, appended to the children.
    Sprite* addScenery(SurfaceChain* chain, double x, double y);
    Sprite* addScenery(Surface* image, double x, double y);
    // Plays the sound once in the frame during which the clock passes `seconds`; call it
    // after the clock has advanced.
    void cue(double seconds, Sound* sound) const;
    // A sound's pan by the x of the object it comes from.
    static void panBy(Sound* sound, double x);
};

// A scene whose actor runs its path: each frame the sky and the children, the actor, the
// kind's own timed events, and the end once the actor's path is done.
class ActorCutscene : public Cutscene {
public:
    void update() final;

protected:
    // Work before the actor moves.
    virtual void beforeActor() {}
    // The kind's events; the clock has advanced already, so isTime(t) holds in the frame
    // during which the clock passes t.
    virtual void events() = 0;
};
