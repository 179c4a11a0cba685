// Stages 4 to 6 of the chicken systems, chosen by the system modulo 5: umbrella chickens,
// attack groups, big eggs and the snake, angry chickens, the interception swarm and the
// diving twelve.
#include "game/enemies/AngryChicken.h"
#include "game/enemies/AttackChicken.h"
#include "game/enemies/BigEgg.h"
#include "game/enemies/ChickenRules.h"
#include "game/enemies/UmbrellaChicken.h"
#include "game/play/ContextGame.h"
#include "game/play/WaveSpawns.h"
#include "platform/Random.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using wavespawns::add;

constexpr double PI = std::numbers::pi;
constexpr double AUTO = Path::AUTO_TANGENT;

UmbrellaChicken* umbrella(ContextGame& game, double x, double y, int eggChance)
{
    auto* chicken = add(game, new UmbrellaChicken(x, y));
    chicken->eggChance = eggChance;
    return chicken;
}

// Stage 4: three arcs; 5: scattered above the screen; 6: a column swinging side to side.
void umbrellas(ContextGame& game)
{
    switch (game.stage) {
    case 4:
        for (const double base : {-120.0, -320.0, -520.0}) {
            for (int k = 1; k <= 7; ++k) {
                umbrella(game, 320 + 300 * std::cos(k * PI / 8), base + 100 * std::sin(k * PI / 8), 300);
            }
        }
        break;
    case 5:
        for (int i = 0; i < 16; ++i) {
            const double y = -20 - platform::rand() % 480;
            const double x = platform::rand() % 600 + 20;
            umbrella(game, x, y, 200);
        }
        break;
    default:
        for (int k = 0; k < 24; ++k) {
            umbrella(game, 320 + 270 * std::cos(k * PI / 6), -20 - 40 * k, 300);
        }
        break;
    }
}

// An attack chicken of a group, setting off after `delay` seconds; without the arc length
// each of its moves lasts 640 / speed frames, however long it is.
AttackChicken* diver(ContextGame& game, double fromX, double fromY, double delay)
{
    auto* chicken = add(game, new AttackChicken(fromX, fromY, delay));
    chicken->eggChance = 200;
    chicken->useArcLength = false;
    return chicken;
}

// Groups 2 seconds apart, the last at once, each diving through a random column: one
// chicken in stage 4, two more rising from the bottom corners in stage 5, two more from
// the sides in stage 6.
void attackGroups(ContextGame& game)
{
    const int n = game.system / 4 + 5;
    for (int d = 2 * n; d >= 0; d -= 2) {
        const double x0 = platform::rand() % 440 + 100;
        AttackChicken* chicken = diver(game, x0, -240, d);
        chicken->addMove(x0, 150, AUTO, AUTO, 0, 50, 0);
        chicken->addMove(x0, 640, AUTO, AUTO, 0, 0, 0);
        if (game.stage >= 5) {
            for (const double side : {-1.0, 1.0}) {
                chicken = diver(game, side < 0 ? 30 : 610, 520, d);
                chicken->addMove(x0 + 50 * side, 150, 0, -640, 0, 50, 0);
                chicken->addMove(x0 + 50 * side, 640, AUTO, AUTO, 0, 0, 0);
            }
        }
        if (game.stage == 6) {
            for (const double side : {-1.0, 1.0}) {
                chicken = diver(game, side < 0 ? -50 : 690, 50, d);
                chicken->addMove(x0 + 25 * side, 100, AUTO, AUTO, 0, 50, 0);
                chicken->addMove(x0 + 25 * side, 590, AUTO, AUTO, 0, 0, 0);
            }
        }
    }
}

// Big eggs falling at 3 pixels a frame or more, from up to 960 pixels above `top`.
void bigEggs(ContextGame& game, int count, int top, int eggChance)
{
    for (int i = 0; i < count; ++i) {
        const int speed = platform::rand() % (game.system / 2 + 1) + 3;
        const double y = top - platform::rand() % 960;
        const double x = platform::rand() % 600 + 20;
        add(game, new BigEgg(x, y, speed))->eggChance = eggChance;
    }
}

// Chickens half a second apart from the top-left corner, zigzagging down the screen.
void snake(ContextGame& game, int count, int eggChance)
{
    for (int k = 0; k < count; ++k) {
        auto* chicken = add(game, new AttackChicken(-20, -20, 0.5 * k));
        chicken->speed = 10.0;
        chicken->eggChance = eggChance;
        chicken->addMove(590, 100, 0, 50, 0, 50, 0);
        for (const PathPoint turn : {PathPoint{50, 200}, PathPoint{590, 300}, PathPoint{50, 400}, PathPoint{590, 520}}) {
            chicken->addMove(turn.x, turn.y, AUTO, AUTO, 0, 50, 0);
        }
    }
}

// Each path sets off from its place at once, wandering, while the sprite starts far out
// above the screen's middle line and swoops in after it.
void angryChickens(ContextGame& game)
{
    std::vector<PathPoint> places;
    switch (game.stage) {
    case 4:
        for (const double y : {60.0, 100.0, 140.0, 180.0}) {
            for (const double x : {245.0, 295.0, 345.0, 395.0}) {
                places.push_back({x, y});
            }
        }
        break;
    case 5:
        for (int r = 0; r < 5; ++r) {
            for (int j = 0; j <= 4 - r; ++j) {
                places.push_back({220.0 + 25 * r + 50 * j, 60.0 + 40 * r});
            }
        }
        break;
    default:
        for (const double radius : {60.0, 110.0}) {
            for (int k = 0; k < 8; ++k) {
                places.push_back({320 + radius * std::cos(k * PI / 4), 140 + radius * std::sin(k * PI / 4)});
            }
        }
        break;
    }
    const int colours = chickens::coloursInPlay();
    for (const PathPoint place : places) {
        const double distance = platform::rand() % 240 + 460;
        const double bearing = platform::randFraction() * PI;
        const int colour = platform::rand() % colours;
        auto* chicken = add(game, new AngryChicken(0, 0, colour, 0.0));
        chicken->setPosition(place.x, place.y);
        // Placing empties the queue, and with it the wait the chicken starts with; without
        // it the path would never run out and the chicken would never set off.
        chicken->addWait(0.0);
        chicken->eggChance = 200;
        chicken->Sprite::x = 320 + distance * std::cos(bearing);
        chicken->Sprite::y = 240 - distance * std::sin(bearing);
    }
}

// A swarm crossing the screen from one side to the other, within 45 degrees of the
// horizontal, through the area around (320, 150).
void interception(ContextGame& game)
{
    double a = platform::randFraction() * PI / 2 - PI / 4;
    if (platform::rand() % 2 == 0) {
        a += PI;
    }
    const double dx = 640 * std::cos(a);
    const double dy = 640 * std::sin(a);
    for (int i = 0; i < 16; ++i) {
        const double ox = platform::rand() % 200 - 100;
        const double oy = platform::rand() % 200 - 100;
        auto* chicken = add(game, new AttackChicken(320 - dx + ox, 150 - dy + oy, 0.0));
        chicken->eggChance = 100;
        chicken->leaving = true;
        chicken->speed = platform::rand() % (game.system / 3 + 3) + 2;
        chicken->addMove(320 + dx + ox, 150 + dy + oy, AUTO, AUTO, 0, 0, 0);
    }
}

// Twelve chickens setting off at random within 6 seconds, each dropping to a point in the
// upper screen and then flying at a ship.
void divingTwelve(ContextGame& game)
{
    for (int i = 0; i < 12; ++i) {
        const double x = platform::rand() % 600 + 20;
        const double delay = platform::randFraction() * 6.0;
        auto* chicken = add(game, new AttackChicken(x, -50, delay));
        chicken->eggChance = 100;
        chicken->speed = platform::rand() % (game.system / 4 + 3) + 2;
        const double y = platform::rand() % 100 + 50;
        chicken->addMove(x, y, AUTO, AUTO, 0, 0, 0);
    }
}

}  // namespace

void wavespawns::middleStage(ContextGame& game)
{
    const int stage = game.stage;
    switch (game.system % 5) {
    case 0:
        umbrellas(game);
        break;
    case 1:
        attackGroups(game);
        break;
    case 2:
        if (game.system > ASTEROID_BELT) {
            angryChickens(game);
        } else if (stage == 4) {
            bigEggs(game, 16, -20, 200);
        } else if (stage == 5) {
            snake(game, 10, 125);
        } else {
            bigEggs(game, 20, -480, 125);
        }
        break;
    case 3:
        interception(game);
        break;
    default:
        if (stage == 5) {
            snake(game, 16, 100);
        } else {
            divingTwelve(game);
        }
        break;
    }
}
