// The asteroid waves: the whole asteroid belt, the meteor showers and the splitting
// asteroid.
#include "game/enemies/Asteroid.h"
#include "game/play/ContextGame.h"
#include "game/play/WaveSpawns.h"
#include "platform/Random.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;

}  // namespace

int wavespawns::asteroidType(int system)
{
    return system >= ASTEROID_BELT ? Asteroid::fire : Asteroid::rock;
}

// One direction for the wave, upward between -7 pi / 8 and -pi / 8: each asteroid starts
// 1120 pixels out from a random screen point that way and flies back across the screen.
void wavespawns::asteroidBelt(ContextGame& game)
{
    constexpr double DISTANCE = 1120.0;
    const double a = -PI / 8 - platform::randFraction() * 3 * PI / 4;
    for (int i = 0; i < 40; ++i) {
        const int level = 4 * (platform::rand() % 2) + 4;
        const double y = platform::rand() % 480 + DISTANCE * std::sin(a);
        const double x = platform::rand() % 640 + DISTANCE * std::cos(a);
        auto* asteroid = add(game, new Asteroid(x, y, Asteroid::rock, level, a + PI, 5.0, 10.0));
        // A sure atom, of which the wave's first on screen drops, unless a missile has
        // ever been fired in this game.
        if (!game.missileUsedThisGame) {
            asteroid->dropChance[BONUS_ATOM] = 1;
        }
    }
}

void wavespawns::meteorShower(ContextGame& game)
{
    const int s = game.system;
    const int type = asteroidType(s);
    switch (s % 3) {
    case 0:
        // From above and to the right, down to the left: small ones, then big ones.
        for (int i = 0; i < 20; ++i) {
            const double y = platform::rand() % 480 - 640;
            const double x = platform::rand() % 640 + 640;
            if (i < 15) {
                add(game, new Asteroid(x, y, type, 4, 3 * PI / 4, 2.0, s + 5));
            } else {
                add(game, new Asteroid(x, y, type, 8, 3 * PI / 4, 4.0, s + 8));
            }
        }
        break;
    case 1:
        // Two curtains falling straight down, the second 1000 pixels behind the first.
        for (int i = 0; i < 30; ++i) {
            const double y = (i < 15 ? 0 : -1000) - platform::rand() % 300;
            const double x = platform::rand() % 640;
            add(game, new Asteroid(x, y, type, 4, PI / 2, 8.0, s + 8));
        }
        break;
    default:
        // Groups of a small one from each half leaning inward and a big one behind them.
        for (int group = 0; group < 8; ++group) {
            double angle = PI / 2 - platform::randFraction() * PI / 4;
            double y = -(platform::rand() % 500);
            double x = platform::rand() % 320;
            add(game, new Asteroid(x, y, type, 4, angle, 5.0, s + 5));
            angle = PI / 2 + platform::randFraction() * PI / 4;
            y = -(platform::rand() % 500);
            x = 640 - platform::rand() % 320;
            add(game, new Asteroid(x, y, type, 4, angle, 5.0, s + 5));
            angle = PI / 4 + platform::randFraction() * PI / 2;
            y = -500 - platform::rand() % 500;
            x = platform::rand() % 620;
            add(game, new Asteroid(x, y, type, 8, angle, 8.0, s + 5));
        }
        break;
    }
}

// One big asteroid that bounces inside the screen and breaks into three pieces 4 size
// levels smaller, and they again, while the smaller level stays above 0.
void wavespawns::splittingAsteroid(ContextGame& game)
{
    const int s = game.system;
    const double angle = PI / 4 + platform::randFraction() * PI / 2;
    const double x = platform::rand() % 640;
    auto* asteroid = add(game, new Asteroid(x, -80, asteroidType(s), s / 2 + 8, angle, 6.0, 0.0));
    asteroid->bounce = true;
    asteroid->childCount = 3;
    asteroid->levelStep = 4;
    asteroid->childSpread = 2 * PI;
}
