// One frame of both players in the middle of a fight, on the headless backend with the
// assets of the built data archive: the shots in flight (volleys of one weapon kind at
// firepower 20, fired by both players as often as its interval allows) against 40
// invulnerable enemies, then both players' state and ships (controls, steering, pick-ups
// and the collision tests against every enemy). Effects of high detail are off, so that
// nothing but the players' own objects piles up. The argument is the weapon: 0 crystal,
// 1 zigzag, 2 laser.
#include <benchmark/benchmark.h>

#include "Global.h"
#include "bench/BenchEngine.h"
#include "engine/ObjectList.h"
#include "engine/SurfaceChain.h"
#include "engine/Vyn.h"
#include "game/enemies/Enemy.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "game/player/Weapon.h"

namespace {

constexpr int ENEMIES = 40;
constexpr int FIREPOWER = Weapon::MAX_POWER;

// Every asset loaded from the built archive into a root object on the bench's engine, at
// the game's default depth (16 bits, full screen); deleted again, leaving the engine.
class LoadedWorld {
public:
    LoadedWorld()
        : engine(BenchEngine::get(16, true))
    {
        global = new Global();
        global->loadAssets();
    }
    ~LoadedWorld()
    {
        global->assets.children.deleteAll();
        // The engine is the bench's, not the root object's.
        vyn = nullptr;
        delete global;
        global = nullptr;
        vyn = &engine;
    }
    LoadedWorld(const LoadedWorld&) = delete;
    LoadedWorld& operator=(const LoadedWorld&) = delete;

private:
    Vyn& engine;
};

// A new game with both players flying and a formation of 40 chickens above them.
ContextGame& newFight(int weaponKind)
{
    global->game = new ContextGame();
    global->saveData.detail = 0;
    ContextGame& game = *global->game;
    for (int p = 0; p < ContextGame::PLAYERS; ++p) {
        PlayerData& data = *game.players[p];
        data.setState(PlayerData::respawning, 0.0, false);
        data.setState(PlayerData::playing, 0.0, true);
        data.switchWeapon(weaponKind);
        data.weapon->firepower = FIREPOWER;
    }
    for (int i = 0; i < ENEMIES; ++i) {
        auto* enemy = new Enemy();
        enemy->pFrame = global->imgChicken[i % Global::CHICKEN_COLOURS]->getSurf(0);
        enemy->setPosition(80 + 48 * (i % 10), 60 + 40 * (i / 10));
        enemy->invulnerable = true;
        game.enemies->children.append(enemy);
    }
    return game;
}

int shotsInFlight(const ContextGame& game)
{
    int n = 0;
    for (ListItem* item = game.playerShots->children.pHead; item != nullptr; item = item->pNext) {
        ++n;
    }
    return n;
}

void BM_PlayerFrame(benchmark::State& state)
{
    LoadedWorld world;
    ContextGame& game = newFight(static_cast<int>(state.range(0)));
    const double period = vyn->timer.period;
    long long shots = 0;
    for (auto _ : state) {
        game.elapsed += period;
        // Both fire presses come as soon as the weapon can fire again.
        for (PlayerData* data : game.players) {
            if (data->weapon->canFire()) {
                data->weapon->fire();
            }
        }
        game.playerShots->update();
        game.players[0]->update();
        game.players[1]->update();
        shots += shotsInFlight(game);
    }
    state.counters["shots_in_flight"] = benchmark::Counter(static_cast<double>(shots), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayerFrame)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
