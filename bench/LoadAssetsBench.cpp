// Loading every asset from the built archive: the whole Global::loadAssets on the headless
// backend (images into surfaces, fonts, sounds into the mixer, the 150 steps of the loading
// bar, the log lines), beside SDL alone doing the least the same work needs: every member
// read from the archive once, each bitmap decoded from memory by SDL_LoadBMP_RW, converted
// once to the screen's format and colour-keyed with run-length encoding, each sound read by
// SDL_LoadWAV_RW. The argument is the screen's depth: 16 bits in full screen (the default),
// 32 in a window.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "Global.h"
#include "bench/BenchEngine.h"
#include "engine/FileManager.h"
#include "engine/Vyn.h"
#include "engine/VynDraw.h"

namespace {

constexpr const char* ARCHIVE = BenchEngine::ARCHIVE;
constexpr const char* LOOSE_IMAGE = BenchEngine::LOOSE_IMAGE;
// In the archive for the music players, which read it later; not an asset.
constexpr const char* FORMAT_SAMPLE = "sfx/modformatsample.wav";

bool endsWith(const std::string& text, const char* tail)
{
    const std::string end(tail);
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The pixel format of the engine's screen, as SDL names it.
uint32_t screenFormat(const Vyn& engine)
{
    return engine.pVynDraw->bFullScreen && engine.pVynDraw->bpp == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
}

void BM_LoadAssets(benchmark::State& state)
{
    Vyn& engine = BenchEngine::get(static_cast<int>(state.range(0)), true);
    for (auto _ : state) {
        global = new Global();
        global->loadAssets();
        benchmark::DoNotOptimize(global->sndMelorise);

        state.PauseTiming();
        global->assets.children.deleteAll();
        // The engine outlives the root object here: it serves every iteration.
        vyn = nullptr;
        delete global;
        global = nullptr;
        vyn = &engine;
        state.ResumeTiming();
    }
}

struct Member {
    std::string name;
    int32_t offset = 0;
    int32_t size = 0;
};

void BM_LoadAssets_SDL(benchmark::State& state)
{
    Vyn& engine = BenchEngine::get(static_cast<int>(state.range(0)), true);
    const uint32_t format = screenFormat(engine);

    std::vector<Member> members;
    for (ListItem* item = engine.pFileManager->wadEntries.children.pHead; item != nullptr; item = item->pNext) {
        const auto* entry = static_cast<const WadEntry*>(item);
        if (entry->name != FORMAT_SAMPLE) {
            members.push_back({entry->name, entry->offset, entry->size});
        }
    }

    std::vector<SDL_Surface*> images;
    std::vector<Uint8*> sounds;
    auto load = [&](std::vector<Uint8>& bytes, SDL_RWops* from, int64_t offset, size_t size, bool image) {
        bytes.resize(size);
        SDL_RWseek(from, offset, RW_SEEK_SET);
        SDL_RWread(from, bytes.data(), 1, size);
        SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(size));
        if (image) {
            SDL_Surface* decoded = SDL_LoadBMP_RW(memory, 1);
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, format, 0);
            SDL_FreeSurface(decoded);
            SDL_SetColorKey(converted, SDL_TRUE, 0);
            SDL_SetSurfaceRLE(converted, 1);
            images.push_back(converted);
        } else {
            SDL_AudioSpec spec;
            Uint8* samples = nullptr;
            Uint32 length = 0;
            SDL_LoadWAV_RW(memory, 1, &spec, &samples, &length);
            sounds.push_back(samples);
        }
    };

    for (auto _ : state) {
        // One buffer for every member's bytes, made afresh as a start makes it.
        std::vector<Uint8> bytes;
        SDL_RWops* archive = SDL_RWFromFile(ARCHIVE, "rb");
        for (const Member& member : members) {
            load(bytes, archive, member.offset, static_cast<size_t>(member.size), endsWith(member.name, ".bmp"));
        }
        SDL_RWclose(archive);
        SDL_RWops* loose = SDL_RWFromFile(LOOSE_IMAGE, "rb");
        load(bytes, loose, 0, static_cast<size_t>(SDL_RWsize(loose)), true);
        SDL_RWclose(loose);
        benchmark::DoNotOptimize(images.back());

        state.PauseTiming();
        for (SDL_Surface* image : images) SDL_FreeSurface(image);
        for (Uint8* samples : sounds) SDL_FreeWAV(samples);
        images.clear();
        sounds.clear();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_LoadAssets)->Arg(16)->Arg(32)->ArgName("bpp")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAssets_SDL)->Arg(16)->Arg(32)->ArgName("bpp")->Unit(benchmark::kMillisecond);

}  // namespace
