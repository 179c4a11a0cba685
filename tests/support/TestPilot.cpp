#include "tests/support/TestPilot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Sprite.h"
#include "engine/Surface.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/enemies/Enemy.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "platform/headless/HeadlessInput.h"

namespace {

constexpr int LOOK_AHEAD = 25;       // frames: a second of the default frame period
constexpr double MARGIN = 8.0;       // pixels kept between the ship and a threat
constexpr double SHIP_STEP = 7.0;    // about how far the ship gets in a frame when steered
constexpr double MOUSE_REACH = 20.0;  // pixels the hand moves the mouse's ship in a frame
constexpr double SHOT_SPEED = 14.0;  // about how fast a shot climbs, pixels per frame
constexpr double LEFTMOST = 20.0;    // the ship's target stays between these
constexpr double RIGHTMOST = 620.0;
constexpr double CANDIDATE_STEP = 10.0;
constexpr double SCREEN_MIDDLE = 320.0;
// A threat touching the ship this soon weighs more than any choice of a goal.
constexpr double CORNERED = 12.0 * LOOK_AHEAD;
// Frames of a wave after which a missile clears the way, when there is one.
constexpr int DRAGGING_WAVE = 25 * 45;
// Bonuses are chased only where they fall past the ship's row and can be reached.
constexpr double BONUS_LOWEST_START = 120.0;

bool isKeyboardCode(int code)
{
    return code > VynInput::NO_KEY && code < VynInput::JOY_UP;
}

}  // namespace

TestPilot::TestPilot(int player_) : player(player_)
{
    for (int k = 0; k < SaveRecord::CONTROLS_PER_PLAYER; ++k) {
        codes[k] = global->saveData.controlCode(k, player);
        if (!isKeyboardCode(codes[k]) && codes[k] < VynInput::MOUSE_UP) {
            ADD_FAILURE() << "the pilot flies with the keyboard and the mouse; control " << k << " of player "
                          << player << " is bound to code " << codes[k];
        }
    }
}

TestPilot::~TestPilot()
{
    letGo();
}

void TestPilot::hold(int control, bool on)
{
    if (held[control] == on) {
        return;
    }
    held[control] = on;
    const int code = codes[control];
    if (isKeyboardCode(code)) {
        on ? platform::headless::pressKey(code) : platform::headless::releaseKey(code);
    } else if (code >= VynInput::MOUSE_BUTTON0) {
        const int button = code - VynInput::MOUSE_BUTTON0;
        on ? platform::headless::pressMouseButton(button) : platform::headless::releaseMouseButton(button);
    }
}

void TestPilot::letGo()
{
    for (int k = 0; k < SaveRecord::CONTROLS_PER_PLAYER; ++k) {
        hold(k, false);
    }
    lastSeen.clear();
    shipSeen = false;
    aimed = nullptr;
}

bool TestPilot::look(const Sprite& sprite, Body& body)
{
    if (sprite.pFrame == nullptr || sprite.bHidden || sprite.bDead) {
        return false;
    }
    sprite.pFrame->getBoundingCircle(sprite.x, sprite.y, &body.x, &body.y, &body.r);
    body.sprite = &sprite;
    body.vx = 0.0;
    body.vy = 0.0;
    auto before = lastSeen.find(&sprite);
    if (before != lastSeen.end()) {
        body.vx = body.x - before->second.x;
        body.vy = body.y - before->second.y;
    }
    seenNow[&sprite] = {body.x, body.y};
    return true;
}

std::vector<TestPilot::Body> TestPilot::bodies(const ObjectList& list, bool harmfulOnly)
{
    std::vector<Body> found;
    for (ListItem* item = list.children.pHead; item != nullptr; item = item->pNext) {
        const auto* sprite = dynamic_cast<const Sprite*>(item);
        if (sprite == nullptr) {
            continue;
        }
        if (harmfulOnly) {
            const auto* enemy = dynamic_cast<const Enemy*>(sprite);
            if (enemy != nullptr && enemy->harmless) {
                continue;
            }
        }
        Body body{};
        if (look(*sprite, body)) {
            found.push_back(body);
        }
    }
    return found;
}

// The mouse moves the ship's target by its counts at once; a hand moves it only so far in
// a frame.
void TestPilot::steerByMouse(double goalX, double goalY, const Seen& target)
{
    const double sensitivity = vyn->pVynInput->mouseSensitivity;
    auto counts = [sensitivity](double distance) {
        return static_cast<int32_t>(std::lround(std::clamp(distance, -MOUSE_REACH, MOUSE_REACH) / sensitivity));
    };
    platform::headless::moveMouse(counts(goalX - target.x), counts(goalY - target.y));
}

int TestPilot::steerAxis(double goal, double target, double velocity)
{
    const double error = goal - target;
    // Without a key the velocity falls by one a frame; this is the way it still goes.
    const double coasting = std::abs(velocity) * (std::abs(velocity) + 1.0) / 2.0;
    if (std::abs(error) < 3.0) {
        return std::abs(velocity) > 2.0 ? (velocity > 0 ? -1 : 1) : 0;
    }
    const int toward = error > 0 ? 1 : -1;
    if (velocity * toward > 0 && coasting >= std::abs(error)) {
        return -toward;
    }
    return toward;
}

void TestPilot::steer(const Body& ship, double goalX, double goalY, bool vertical)
{
    Seen target{ship.x, ship.y};
    Seen velocity{0.0, 0.0};
    if (shipSeen) {
        target = {2.0 * ship.x - shipBefore.x, 2.0 * ship.y - shipBefore.y};
        velocity = {target.x - targetBefore.x, target.y - targetBefore.y};
    }
    shipSeen = true;
    shipBefore = {ship.x, ship.y};
    targetBefore = target;

    if (global->game->players[player]->ship->mouseMode) {
        steerByMouse(goalX, vertical ? goalY : target.y, target);
        return;
    }
    const int dx = steerAxis(goalX, target.x, velocity.x);
    hold(SaveRecord::CONTROL_LEFT, dx < 0);
    hold(SaveRecord::CONTROL_RIGHT, dx > 0);
    const int dy = vertical ? steerAxis(goalY, target.y, velocity.y) : 0;
    hold(SaveRecord::CONTROL_UP, dy < 0);
    hold(SaveRecord::CONTROL_DOWN, dy > 0);
}

void TestPilot::fly()
{
    ContextGame& game = *global->game;
    PlayerData& data = *game.players[player];
    if (game.wave != currentWave) {
        currentWave = game.wave;
        waveFrames = 0;
    }
    ++waveFrames;
    if (data.state != PlayerData::playing) {
        letGo();
        return;
    }
    seenNow.clear();
    Body ship{};
    if (!look(*data.ship, ship)) {
        letGo();
        return;
    }
    if (mode == Mode::fight) {
        fight(ship);
    } else {
        crash(ship);
    }
    lastSeen.swap(seenNow);
}

void TestPilot::fight(const Body& ship)
{
    ContextGame& game = *global->game;
    PlayerData& data = *game.players[player];
    const std::vector<Body> enemies = bodies(*game.enemies, false);
    const std::vector<Body> projectiles = bodies(*game.enemyProjectiles, false);
    const std::vector<Body> bonuses = bodies(*game.bonuses, false);

    // Where each threat will be in the frames it could touch the ship's row.
    struct Sample {
        int t;
        double x;
        double reach;
    };
    std::vector<Sample> samples;
    auto predict = [&](const Body& threat) {
        const double reach = ship.r + threat.r + MARGIN;
        for (int t = 0; t <= LOOK_AHEAD; ++t) {
            const double y = threat.y + threat.vy * t;
            if (std::abs(y - ship.y) < reach) {
                samples.push_back({t, threat.x + threat.vx * t, reach});
            }
        }
    };
    for (const Body& projectile : projectiles) {
        predict(projectile);
    }
    for (const Body& enemy : enemies) {
        if (!static_cast<const Enemy*>(enemy.sprite)->harmless) {
            predict(enemy);
        }
    }
    auto danger = [&](double goal) {
        double sum = 0.0;
        for (const Sample& s : samples) {
            const double x = ship.x + std::clamp(goal - ship.x, -SHIP_STEP * s.t, SHIP_STEP * s.t);
            if (std::abs(x - s.x) < s.reach) {
                sum += LOOK_AHEAD + 1 - s.t;
            }
        }
        return sum;
    };

    // The goal: a bonus that falls past the ship's row in time to be reached, else the
    // column of the enemy aimed at, led by its movement, else the middle.
    double goal = SCREEN_MIDDLE;
    bool chasing = false;
    double nearestBonus = std::numeric_limits<double>::max();
    for (const Body& bonus : bonuses) {
        if (bonus.y < BONUS_LOWEST_START || bonus.y > ship.y + ship.r || bonus.vy <= 0.0) {
            continue;
        }
        const double frames = (ship.y - bonus.y) / bonus.vy;
        const double x = bonus.x + bonus.vx * std::max(frames, 0.0);
        const double distance = std::abs(x - ship.x);
        if (distance < SHIP_STEP * frames + ship.r && distance < nearestBonus) {
            nearestBonus = distance;
            goal = x;
            chasing = true;
        }
    }
    if (!chasing) {
        const Body* best = nullptr;
        double bestCost = std::numeric_limits<double>::max();
        for (const Body& enemy : enemies) {
            const auto& sprite = *static_cast<const Enemy*>(enemy.sprite);
            if (!sprite.isOnScreenX() || !sprite.isOnScreenY() || enemy.y > ship.y - ship.r) {
                continue;
            }
            // Keep the enemy aimed at while it lives, so the ship does not waver.
            const double cost = std::abs(enemy.x - ship.x) - (enemy.sprite == aimed ? 60.0 : 0.0);
            if (cost < bestCost) {
                bestCost = cost;
                best = &enemy;
            }
        }
        aimed = best != nullptr ? best->sprite : nullptr;
        if (best != nullptr) {
            const double climb = (ship.y - best->y) / SHOT_SPEED;
            goal = best->x + best->vx * climb;
        }
    }
    goal = std::clamp(goal, LEFTMOST, RIGHTMOST);

    // The safest place near the goal.
    double chosen = goal;
    double least = danger(goal);
    if (least > 0.0) {
        for (double c = LEFTMOST; c <= RIGHTMOST; c += CANDIDATE_STEP) {
            const double d = danger(c) + std::abs(c - goal) * 0.01;
            if (d < least) {
                least = d;
                chosen = c;
            }
        }
    }
    steer(ship, chosen, ship.y, false);

    // Fresh presses only: a press, then a release.
    hold(SaveRecord::CONTROL_FIRE, !held[SaveRecord::CONTROL_FIRE] && !enemies.empty());

    const bool cornered = least >= CORNERED;
    const bool dragging = waveFrames > DRAGGING_WAVE && !enemies.empty();
    const bool launch = !held[SaveRecord::CONTROL_MISSILE] && data.missiles.get() > 0 &&
                        missileWave != game.wave && (cornered || dragging);
    if (launch) {
        missileWave = game.wave;
        ++missilesLaunched;
    }
    hold(SaveRecord::CONTROL_MISSILE, launch);
}

void TestPilot::crash(const Body& ship)
{
    ContextGame& game = *global->game;
    std::vector<Body> threats = bodies(*game.enemyProjectiles, false);
    for (const Body& enemy : bodies(*game.enemies, true)) {
        threats.push_back(enemy);
    }
    double goalX = SCREEN_MIDDLE;
    double goalY = ship.y;
    double nearest = std::numeric_limits<double>::max();
    for (const Body& threat : threats) {
        const double d = std::hypot(threat.x - ship.x, threat.y - ship.y);
        if (d < nearest) {
            nearest = d;
            goalX = threat.x;
            goalY = threat.y;
        }
    }
    steer(ship, goalX, goalY, true);
    hold(SaveRecord::CONTROL_FIRE, false);
    hold(SaveRecord::CONTROL_MISSILE, false);
}
