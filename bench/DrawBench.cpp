// Drawing: our Surface::draw path against a bare SDL_BlitSurface of the same sprites
// (16, 64 and 256 pixels square, keyed and opaque, in both surface formats), and the
// present path (640 x 480 to a 1280 x 960 window on SDL's software renderer) against SDL's
// own convert-and-scale straight onto the window. The _SDL counterparts run next to ours.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BenchEngine.h"
#include "engine/Surface.h"
#include "engine/Vyn.h"
#include "engine/VynDraw.h"
#include "platform/Backend.h"
#include "platform/Video.h"
#include "platform/Window.h"
#include "platform/sdl/SdlVideo.h"

namespace {

// A sprite of the size: a disc of colour on black, so that keyed blits skip its corners.
void paintSprite(platform::VideoSurface& surface, int side)
{
    const double r = side / 2.0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            double dx = x + 0.5 - r;
            double dy = y + 0.5 - r;
            bool inside = dx * dx + dy * dy <= r * r;
            surface.setPixel(x, y, inside ? surface.mapRgb(200, static_cast<uint8_t>(x * 255 / side), 90) : 0u);
        }
    }
}

// Positions spread over the screen, the same for both paths.
struct Walk {
    int x = 0;
    int y = 0;
    void next(int side)
    {
        x = (x + 97) % (640 - side);
        y = (y + 61) % (480 - side);
    }
};

void BM_SurfaceDraw(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const bool keyed = state.range(1) != 0;
    Vyn& engine = BenchEngine::get(static_cast<int>(state.range(2)));
    Surface sprite;
    sprite.createDXSurface(side, side);
    paintSprite(*sprite.dxSurf, side);
    sprite.setHotspot(0);
    sprite.blitFlags = keyed ? DDBLT_KEYSRC : 0;
    Surface* back = engine.pVynDraw->pBackSurface;
    Walk walk;
    for (auto _ : state) {
        sprite.draw(back, walk.x, walk.y, nullptr, nullptr, 1.0);
        walk.next(side);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SurfaceDraw_SDL(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const bool keyed = state.range(1) != 0;
    Vyn& engine = BenchEngine::get(static_cast<int>(state.range(2)));
    Surface sprite;
    sprite.createDXSurface(side, side);
    paintSprite(*sprite.dxSurf, side);
    SDL_Surface* source = sprite.dxSurf->sdlSurface();
    SDL_SetColorKey(source, keyed ? SDL_TRUE : SDL_FALSE, 0);
    SDL_SetSurfaceRLE(source, keyed ? 1 : 0);
    SDL_Surface* back = engine.pVynDraw->pBackSurface->dxSurf->sdlSurface();
    SDL_SetClipRect(back, nullptr);
    Walk walk;
    for (auto _ : state) {
        SDL_Rect at{walk.x, walk.y, side, side};
        SDL_BlitSurface(source, nullptr, back, &at);
        walk.next(side);
    }
    state.SetItemsProcessed(state.iterations());
}

void spriteArgs(benchmark::internal::Benchmark* b)
{
    for (int bits : {16, 32}) {
        for (int keyed : {1, 0}) {
            for (int side : {16, 64, 256}) b->Args({side, keyed, bits});
        }
    }
    b->ArgNames({"side", "keyed", "bpp"});
}

BENCHMARK(BM_SurfaceDraw)->Apply(spriteArgs);
BENCHMARK(BM_SurfaceDraw_SDL)->Apply(spriteArgs);

// A 1280 x 960 window on the dummy video driver (unless a driver is chosen) with the
// software renderer, showing a 640 x 480 picture.
struct PresentSetup {
    PresentSetup()
    {
        setenv("SDL_VIDEODRIVER", std::getenv("SDL_VIDEODRIVER") != nullptr ? std::getenv("SDL_VIDEODRIVER") : "dummy", 1);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        platform::setBackend(platform::BackendKind::Sdl);
        platform::setWindowDecorated(true);
        platform::WindowSettings settings;
        settings.title = "bench";
        settings.width = 1280;
        settings.height = 960;
        settings.fullScreen = false;
        ok = SUCCEEDED(platform::VideoDevice::create(settings, &device)) &&
             SUCCEEDED(device->setCooperativeLevel(false));
        if (!ok) return;
        // The picture is 640 x 480 in 16 bits, scaled to the window.
        device->setDisplayMode(640, 480, 16);
        ok = SUCCEEDED(device->createSurface(640, 480, &back));
        if (ok) paintSprite(*back, 480);
    }
    bool ok = false;
    std::unique_ptr<platform::VideoDevice> device;
    std::unique_ptr<platform::VideoSurface> back;
};

void BM_Present(benchmark::State& state)
{
    PresentSetup setup;
    if (!setup.ok) {
        state.SkipWithError("no SDL video");
        return;
    }
    for (auto _ : state) {
        // A game's frame draws the whole picture again: all of it counts as changed.
        setup.back->sdlSurface();
        setup.device->bltToWindow(*setup.back);
    }
}

void BM_Present_SDL(benchmark::State& state)
{
    PresentSetup setup;
    if (!setup.ok) {
        state.SkipWithError("no SDL video");
        return;
    }
    auto* sdl = static_cast<platform::sdl::SdlVideo*>(setup.device.get());
    SDL_Renderer* renderer = sdl->sdlRenderer();
    SDL_Surface* picture = setup.back->sdlSurface();
    // SDL converting the 16-bit picture inside its own scaled copy.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, picture->w, picture->h);
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    for (auto _ : state) {
        SDL_UpdateTexture(texture, nullptr, picture->pixels, picture->pitch);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(texture);
}

BENCHMARK(BM_Present)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Present_SDL)->Unit(benchmark::kMicrosecond);

}  // namespace
