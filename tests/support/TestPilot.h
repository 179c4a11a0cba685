#pragma once
// A pilot for one player of the running game, for tests that play whole games. It reads
// the world as the player sees it on the screen (the ship, the enemies, their projectiles
// and the bonuses: where each is drawn and how far it moved since the last frame) and
// works that player's controls through the headless input, holding and letting go of the
// keys and mouse buttons bound to them in the record and, for a ship steered by the mouse,
// moving the mouse, as a person would.
//
// Fighting, it keeps under the enemy it aims at and fires as often as fresh presses allow
// (a press, then a release), steps aside from whatever would touch the ship within the
// next second, turns toward falling bonuses it can reach in time, and launches a missile
// only when cornered or when a wave drags on, at most one a wave. Crashing, it flies into
// the nearest enemy or projectile and never fires: a game lost on purpose.
//
//   TestPilot pilot(1);
//   while (...) {
//       if (global->contextStack->top() == global->game) pilot.fly(); else pilot.letGo();
//       runFrame();
//   }
#include <unordered_map>
#include <vector>

#include "game/core/SaveData.h"

class ObjectList;
class Sprite;

class TestPilot {
public:
    enum class Mode { fight, crash };

    // player: 0 left, 1 right. Its controls must be bound to keys or to the mouse.
    explicit TestPilot(int player);
    ~TestPilot();

    TestPilot(const TestPilot&) = delete;
    TestPilot& operator=(const TestPilot&) = delete;

    // This frame's controls, from what the screen shows now; call once before each frame
    // in which the game is the top screen.
    void fly();
    // Every control let go, and what was seen forgotten: for frames in which another
    // screen covers the game.
    void letGo();

    const int player;
    Mode mode = Mode::fight;
    int missilesLaunched = 0;

private:
    struct Seen {
        double x;
        double y;
    };
    // A thing on the screen: its bounding circle and its movement per frame.
    struct Body {
        const Sprite* sprite;
        double x;
        double y;
        double r;
        double vx;
        double vy;
    };

    void hold(int control, bool held);
    // What the screen shows of one list of the game.
    std::vector<Body> bodies(const ObjectList& list, bool harmfulOnly);
    bool look(const Sprite& sprite, Body& body);
    // Holds the keys, or moves the mouse, to bring the ship toward the point; the ship's
    // target follows from its last two positions, since the ship covers half the way to it
    // each frame.
    void steer(const Body& ship, double goalX, double goalY, bool vertical);
    void steerByMouse(double goalX, double goalY, const Seen& target);
    // -1, 0 or +1: the direction to press on one axis to bring the target to the goal.
    static int steerAxis(double goal, double target, double velocity);
    void fight(const Body& ship);
    void crash(const Body& ship);

    int codes[SaveRecord::CONTROLS_PER_PLAYER] = {};
    bool held[SaveRecord::CONTROLS_PER_PLAYER] = {};
    std::unordered_map<const Sprite*, Seen> lastSeen;
    std::unordered_map<const Sprite*, Seen> seenNow;
    bool shipSeen = false;
    Seen shipBefore{};
    Seen targetBefore{};
    const Sprite* aimed = nullptr;  // the enemy being shot at
    int missileWave = 0;            // the wave of the last missile
    int currentWave = 0;
    int waveFrames = 0;  // frames flown in the current wave
};
