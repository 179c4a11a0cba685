#pragma once
// The scripted intro film of 129.6 seconds over its own music: three logos, the title with
// the version, a pan across the solar system to earth with captions, the hero shooting the
// last chicken of the previous invasion, and the new swarm arriving.
#include "game/core/Context.h"
#include "game/effects/EngineFlame.h"
#include "game/core/StreamingSound.h"
#include "game/play/SolarSystem.h"

class IntroChicken;
class Sprite;

// The x of each body of the solar system in the intro, pluto (0) to the sun (10).
constexpr int INTRO_PLANETS = SYSTEMS;
extern int introPlanetX[INTRO_PLANETS];
// trunc(320 - (500 ln(AU + 1) + 100)) for each body, the sun at 320.
void fillIntroPlanetX();

class ContextIntro final : public Context {
public:
    static constexpr int EARTH = 7;
    static constexpr double END_TIME = 129.6;  // seconds

    // Installs the music as the stack's player, silent until 1.0 s.
    ContextIntro();
    ~ContextIntro() override;
    void update() override;
    void activate() override;
    // Stops the music and puts the previous player back, without restarting it.
    void finish() override;

    StreamingSound music;
    StreamingSound* previousMusic;  // not owned
    Sprite* hero = nullptr;         // owned, not a child: drawn after its flame
    Sprite* shot = nullptr;         // a child while it flies
    EngineFlame flame;
    IntroChicken* chicken = nullptr;  // a child

private:
    void drawLogos(double t);
    void buildSolarSystem();
    void panAndAttack();
    void heroFlight();
    void caption(const char* text, double delay);
};
