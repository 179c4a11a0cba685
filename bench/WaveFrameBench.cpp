// One frame of the in-game screen (update and draw) in the busiest waves, over the real
// data archive at 640 x 480 in 16 bits, against a bare SDL_BlitSurface of the same
// sprites at the same places, recorded from one frame of ours:
//   BM_WaveFrame/formation     the 40-chicken formation of the sun's system, eggs in flight
//   BM_WaveFrame/splitting     the sun's splitting asteroid, all 40 of its pieces flying at
//                              once, with the decorative fire asteroids
//   BM_WaveFrame/belt          the asteroid belt's 40 rocks, timed where most are on screen
//   BM_WaveFrame/motherEgg     the mother-hen ship cracked five times, its 21 ring chickens
//                              in place, firing its aimed bursts
// and each BM_WaveFrame/<wave>_SDL. The waves are the game's own spawns.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Global.h"
#include "bench/BenchEngine.h"
#include "engine/Font.h"
#include "engine/ObjectList.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"
#include "game/core/ContextManager.h"
#include "game/enemies/Asteroid.h"
#include "game/enemies/MotherEgg.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "platform/DrawLog.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessAudio.h"

namespace {

// The game over the real archive on the benchmarks' shared engine (16 bits, full screen,
// as the game runs by default); made once, for every wave in turn. Null when the archive
// has not been built.
class BenchWorld {
public:
    static BenchWorld* get()
    {
        if (!std::filesystem::exists(std::filesystem::path(PLUCK_BINARY_DIR) / BenchEngine::ARCHIVE)) {
            return nullptr;
        }
        // Asked for first, so that the engine outlives the world at exit.
        Vyn& engine = BenchEngine::get(16, true);
        static std::unique_ptr<BenchWorld> world;
        if (world && world->engine != &engine) {
            // Another benchmark made the engine again and took the old one's surfaces with
            // it: the old world cannot be taken down any more.
            (void)world.release();
        }
        if (!world) world = std::make_unique<BenchWorld>(engine);
        return world.get();
    }

    explicit BenchWorld(Vyn& engine_)
        : engine(&engine_)
    {
        global = new Global();
        global->loadAssets();
        indexSurfaces();
    }
    ~BenchWorld()
    {
        // The engine outlives the root object here: it belongs to the benchmarks.
        vyn = nullptr;
        delete global;
        global = nullptr;
        vyn = engine;
    }

    // A fresh game in a system, with the left player in play and its wave's flags. The
    // player has lives enough never to lose the game: its end would bring up the screens
    // of a game's end, which a benchmark has no stack for.
    ContextGame& newGame(int system)
    {
        delete global->game;
        global->game = new ContextGame();
        ContextGame& game = *global->game;
        game.system = system;
        game.stage = 0;
        PlayerData& left = *game.players[0];
        left.lives.set(1000);
        left.setState(PlayerData::respawning, 0.0, false);
        left.setState(PlayerData::playing, 0.0, true);
        platform::srand(1);
        return game;
    }

    // One frame of the game, as the engine would run it.
    static void frame()
    {
        global->game->update();
        ++vyn->frameCount;
    }
    static void frames(int n)
    {
        for (int i = 0; i < n; ++i) frame();
        forgetSounds();
    }
    // The headless device logs every sound; the log is not what is measured.
    static void forgetSounds()
    {
        if (auto* audio = platform::HeadlessAudio::current()) audio->clearEvents();
    }

    // The surface a draw record names.
    Surface* surface(const std::string& fileName) const
    {
        auto found = surfaces.find(fileName);
        return found != surfaces.end() ? found->second : nullptr;
    }

private:
    void indexSurfaces()
    {
        for (ListItem* item = global->assets.children.pHead; item != nullptr; item = item->pNext) {
            if (auto* chain = dynamic_cast<SurfaceChain*>(item)) {
                for (Surface* frame : chain->surfaces) surfaces[frame->fileName] = frame;
            } else if (auto* image = dynamic_cast<Surface*>(item)) {
                surfaces[image->fileName] = image;
            } else if (auto* font = dynamic_cast<Font*>(item)) {
                for (Surface* glyph : font->glyphs) {
                    if (glyph != nullptr) surfaces[glyph->fileName] = glyph;
                }
            }
        }
    }

    Vyn* engine;
    std::map<std::string, Surface*> surfaces;
};

void add(ContextGame& game, Enemy* enemy)
{
    game.enemies->children.append(enemy);
}

// The wave's enemies as the game spawns them.
void spawn(ContextGame& game, int wave)
{
    game.wave = wave;
    game.stage = (wave - 1) % 10;
    game.system = (wave - 1) / 10;
    game.spawnEnemies();
}

// The sun's formation (arrangement 4): rows from the sides at y 240, one after the other,
// into five rows of eight; then long enough for all to be in place and eggs to fall.
void buildFormation(ContextGame& game)
{
    spawn(game, 102);
    BenchWorld::frames(400);
}

// The splitting asteroid of the sun's system with its whole tree flying at once: each
// piece made where its parent is, as its parent's split would make it.
void buildSplitting(ContextGame& game)
{
    spawn(game, 108);
    std::vector<Asteroid*> parents{static_cast<Asteroid*>(game.enemies->children.pHead)};
    while (!parents.empty()) {
        BenchWorld::frames(25);
        std::vector<Asteroid*> children;
        for (Asteroid* parent : parents) {
            if (parent->sizeLevel - parent->levelStep <= 0) continue;
            const double heading = std::atan2(parent->vy, parent->vx);
            for (int i = 0; i < parent->childCount; ++i) {
                const double a = heading + platform::randFraction() * parent->childSpread - parent->childSpread / 2;
                auto* child = new Asteroid(parent->Sprite::x, parent->Sprite::y, parent->type,
                                           parent->sizeLevel - parent->levelStep, a, 0.875 * parent->speed,
                                           0.25 * parent->speed);
                child->bounce = true;
                child->childCount = parent->childCount;
                child->levelStep = parent->levelStep;
                add(game, child);
                children.push_back(child);
            }
        }
        parents = children;
    }
    BenchWorld::frames(50);
}

// The belt: 40 rocks from 1120 pixels out in one direction, flying back across.
void buildBelt(ContextGame& game)
{
    spawn(game, 51);
}

// The mother-hen ship at its station, cracked five times, its last ring of 21 chickens
// arrived at their places.
void buildMotherEgg(ContextGame& game)
{
    auto* ship = new MotherEgg();
    add(game, ship);
    BenchWorld::frames(200);
    ship->crackStage = 4;
    ship->hitPoints = 100;
    ship->hit(100, 0);
    BenchWorld::frames(100);
}

struct Wave {
    const char* name;
    int system;
    std::function<void(ContextGame&)> build;
    // Waves that fly through are timed in windows of frames around their busiest one,
    // rebuilt before each window; 0: the wave stays as busy, run on.
    int busiestFrame;
};

int enemiesOnScreen(const ContextGame& game)
{
    int n = 0;
    for (ListItem* item = game.enemies->children.pHead; item != nullptr; item = item->pNext) {
        const auto* enemy = static_cast<const Enemy*>(item);
        n += enemy->isOnScreenX() && enemy->isOnScreenY() ? 1 : 0;
    }
    return n;
}

// The frame after which the most of the wave's enemies are on screen.
int findBusiestFrame(BenchWorld& world, const Wave& wave)
{
    ContextGame& game = world.newGame(wave.system);
    wave.build(game);
    int best = 0;
    int most = -1;
    for (int f = 1; f <= 400; ++f) {
        BenchWorld::frame();
        const int n = enemiesOnScreen(game);
        if (n > most) {
            most = n;
            best = f;
        }
    }
    BenchWorld::forgetSounds();
    return best;
}

constexpr int WINDOW = 16;  // frames timed around the busiest one

// Builds the wave and brings it to its busiest moment.
void prepare(BenchWorld& world, const Wave& wave)
{
    ContextGame& game = world.newGame(wave.system);
    wave.build(game);
    if (wave.busiestFrame > 0) BenchWorld::frames(wave.busiestFrame - WINDOW / 2);
}

void counters(benchmark::State& state, const ContextGame& game, int blits)
{
    state.counters["enemies"] = static_cast<double>(enemiesOnScreen(game));
    int projectiles = 0;
    for (ListItem* item = game.enemyProjectiles->children.pHead; item != nullptr; item = item->pNext) ++projectiles;
    state.counters["projectiles"] = projectiles;
    state.counters["blits"] = blits;
}

void BM_WaveFrame(benchmark::State& state, const Wave* wave)
{
    BenchWorld* world = BenchWorld::get();
    if (world == nullptr) {
        state.SkipWithError("no data archive");
        return;
    }
    prepare(*world, *wave);
    int inWindow = 0;
    for (auto _ : state) {
        if (wave->busiestFrame > 0 && inWindow == WINDOW) {
            state.PauseTiming();
            prepare(*world, *wave);
            inWindow = 0;
            state.ResumeTiming();
        }
        BenchWorld::frame();
        ++inWindow;
        if ((vyn->frameCount & 255) == 0) BenchWorld::forgetSounds();
    }
    platform::DrawLog log;
    BenchWorld::frame();
    counters(state, *global->game, static_cast<int>(log.pending().records.size()));
    BenchWorld::forgetSounds();
}

// What one frame of ours drew, as bare SDL blits and fills.
struct Recorded {
    struct Blit {
        SDL_Surface* source;
        SDL_Rect from;
        SDL_Rect to;
        bool scaled;
    };
    std::vector<Blit> blits;
    std::vector<std::pair<SDL_Rect, uint32_t>> fills;
    int unknown = 0;  // records of a surface we could not name
};

SDL_Rect sdlRect(const RECT& r)
{
    return SDL_Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

Recorded record(const BenchWorld& world)
{
    platform::DrawLog log;
    BenchWorld::frame();
    Recorded recorded;
    for (const platform::DrawRecord& r : log.pending().records) {
        if (r.kind == platform::DrawKind::Fill) {
            recorded.fills.emplace_back(sdlRect(r.dest), r.value);
            continue;
        }
        if (r.kind != platform::DrawKind::Blit) continue;
        Surface* surface = world.surface(r.name);
        if (surface == nullptr) {
            ++recorded.unknown;
            continue;
        }
        const SDL_Rect from = sdlRect(r.source);
        const SDL_Rect to = sdlRect(r.dest);
        recorded.blits.push_back({surface->dxSurf->sdlSurface(), from, to, from.w != to.w || from.h != to.h});
    }
    return recorded;
}

void BM_WaveFrame_SDL(benchmark::State& state, const Wave* wave)
{
    BenchWorld* world = BenchWorld::get();
    if (world == nullptr) {
        state.SkipWithError("no data archive");
        return;
    }
    prepare(*world, *wave);
    if (wave->busiestFrame > 0) BenchWorld::frames(WINDOW / 2);
    const Recorded recorded = record(*world);
    BenchWorld::forgetSounds();
    SDL_Surface* back = vyn->pVynDraw->pBackSurface->dxSurf->sdlSurface();
    SDL_SetClipRect(back, nullptr);
    for (auto _ : state) {
        for (const auto& [rect, value] : recorded.fills) {
            SDL_Rect area = rect;
            SDL_FillRect(back, &area, value);
        }
        for (const Recorded::Blit& blit : recorded.blits) {
            SDL_Rect from = blit.from;
            SDL_Rect to = blit.to;
            if (blit.scaled) {
                SDL_BlitScaled(blit.source, &from, back, &to);
            } else {
                SDL_BlitSurface(blit.source, &from, back, &to);
            }
        }
    }
    state.counters["blits"] = static_cast<double>(recorded.blits.size());
    state.counters["unknown"] = recorded.unknown;
}

std::vector<Wave>& waves()
{
    static std::vector<Wave> all = {
        {"formation", 10, buildFormation, 0},
        {"splitting", 10, buildSplitting, 0},
        {"belt", 5, buildBelt, -1},
        {"motherEgg", 10, buildMotherEgg, 0},
    };
    return all;
}

// The belt's busiest frame is found on the real data once, before any wave is timed.
void findBusiestFrames()
{
    static bool found = false;
    BenchWorld* world = BenchWorld::get();
    if (found || world == nullptr) return;
    found = true;
    for (Wave& wave : waves()) {
        if (wave.busiestFrame < 0) wave.busiestFrame = std::max(findBusiestFrame(*world, wave), WINDOW / 2 + 1);
    }
}

[[maybe_unused]] const bool registered = [] {
    for (Wave& wave : waves()) {
        const std::string name = std::string("BM_WaveFrame/") + wave.name;
        benchmark::RegisterBenchmark(name.c_str(), [&wave](benchmark::State& state) {
            findBusiestFrames();
            BM_WaveFrame(state, &wave);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "_SDL").c_str(), [&wave](benchmark::State& state) {
            findBusiestFrames();
            BM_WaveFrame_SDL(state, &wave);
        })->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
