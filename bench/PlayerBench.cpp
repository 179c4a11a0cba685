// One frame of both players in the middle of a fight, on the headless backend over the
// built data archive: the shots in flight (volleys of one weapon kind at firepower 20,
// fired by both players as often as its interval allows) against 40 invulnerable enemies,
// then both players' state and ships (controls, steering, pick-ups and the collision tests
// against every enemy). Effects of high detail are off, so that nothing but the players'
// own objects piles up. The argument is the weapon: 0 crystal, 1 zigzag, 2 laser.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/SurfaceChain.h"
#include "engine/Vyn.h"
#include "game/enemies/Enemy.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "game/player/Weapon.h"
#include "platform/Backend.h"

namespace {

constexpr int ENEMIES = 40;
constexpr int FIREPOWER = Weapon::MAX_POWER;

// The program's root object, loaded from the built archive in a folder of its own.
class LoadedWorld {
public:
    static LoadedWorld& get()
    {
        static std::unique_ptr<LoadedWorld> world = std::make_unique<LoadedWorld>();
        return *world;
    }
    LoadedWorld()
    {
        previous = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() / ("pluck-playerbench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        const std::filesystem::path build(PLUCK_BINARY_DIR);
        for (const char* name : {"Pluckstormbrood2.dat", "channelLogo.bmp"}) {
            std::filesystem::copy_file(build / name, name, std::filesystem::copy_options::overwrite_existing);
        }
        platform::setBackend(platform::BackendKind::Headless);
        global = new Global();
        global->init();
    }
    ~LoadedWorld()
    {
        delete global;
        global = nullptr;
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

private:
    std::filesystem::path previous;
    std::filesystem::path dir;
};

// A new game with both players flying and a formation of 40 chickens above them.
ContextGame& newFight(int weaponKind)
{
    LoadedWorld::get();
    delete global->game;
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
    delete global->game;
    global->game = nullptr;
}
BENCHMARK(BM_PlayerFrame)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
