/*
 * Opens one SDL window with a renderer and shows back surfaces in it. Both flip and bltToWindow
 * end in present, which converts the changed part of the surface into a streaming texture, draws
 * that scaled into the window and then handles the waiting events. Converting only the changes
 * works as long as the texture, textureFrom and seenResets are updated together. The focus-loss
 * count in seenLosses decides whether flip gives up the surfaces before presenting.
 */
#include "platform/sdl/SdlVideo.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/VideoCaps.h"
#include "platform/VideoShared.h"
#include "platform/Window.h"
#include "platform/sdl/SdlEvents.h"

namespace platform::sdl {

namespace {

void reportSdlError(const char* what)
{
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
}

}  // namespace

HRESULT createVideoDevice(const WindowSettings& settings, std::unique_ptr<VideoDevice>* device)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reportSdlError("SDL video");
        return DDERR_NODIRECTDRAWHW;
    }
    // From here on made owns the video subsystem reference: every early return below destroys it,
    // and the destructor frees what exists so far and gives the reference back.
    std::unique_ptr<SdlVideo> made(new SdlVideo());
    // Focus losses from before the device existed must not count against it, since flip reacts to
    // any difference from this number.
    made->seenLosses = window::focusLosses();
    uint32_t flags = SDL_WINDOW_HIDDEN;
    if (settings.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    } else if (!windowDecorated()) {
        flags |= SDL_WINDOW_BORDERLESS;
    }
    int width = std::clamp(settings.width, 1, VideoDevice::MAX_SIDE);
    int height = std::clamp(settings.height, 1, VideoDevice::MAX_SIDE);
    made->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, flags);
    if (made->window == nullptr) {
        reportSdlError("SDL window");
        return DDERR_NODIRECTDRAWHW;
    }
    // With no flags SDL picks a driver itself; the software renderer is tried only when that
    // fails.
    made->renderer = SDL_CreateRenderer(made->window, -1, 0);
    if (made->renderer == nullptr) made->renderer = SDL_CreateRenderer(made->window, -1, SDL_RENDERER_SOFTWARE);
    if (made->renderer == nullptr) {
        reportSdlError("SDL renderer");
        return DDERR_GENERIC;
    }
    // The picture keeps its aspect in any window size, with black bars.
    SDL_RenderSetLogicalSize(made->renderer, width, height);
    made->modeWidth = width;
    made->modeHeight = height;
    *device = std::move(made);
    return DD_OK;
}

void showCursor(bool show)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void waitForEvents(uint32_t ms)
{
    // Without the video subsystem there are no window events to wait for, so this is a plain sleep
    // that a quit request does not shorten.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        SDL_Delay(ms);
        return;
    }
    uint64_t deadline = SDL_GetTicks64() + ms;
    while (!quitRequested()) {
        uint64_t now = SDL_GetTicks64();
        if (now >= deadline) break;
        SDL_Event event;
        // Each wait is cut to 100 ms so that a quit request raised elsewhere is noticed soon. With
        // ms = 250 and no events the waits are 100, 100 and 50; an event ends its wait early and
        // the loop goes on with the time left.
        int timeout = static_cast<int>(std::min<uint64_t>(deadline - now, 100));
        if (SDL_WaitEventTimeout(&event, timeout) != 0) dispatchSdlEvent(event);
    }
}

SdlVideo::~SdlVideo()
{
    // Reverse order of creation: the texture belongs to the renderer, and the renderer draws into
    // the window.
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlVideo::getCaps(VideoCaps* caps) const
{
    *caps = softwareCaps(0);
}

HRESULT SdlVideo::enumerateDisplays(std::vector<DisplayDeviceInfo>* found) const
{
    found->clear();
    const char* driver = SDL_GetCurrentVideoDriver();
    int count = SDL_GetNumVideoDisplays();
    if (count < 0) {
        reportSdlError("SDL displays");
        return DDERR_GENERIC;
    }
    for (int i = 0; i < count; ++i) {
        const char* name = SDL_GetDisplayName(i);
        found->push_back({name != nullptr ? name : "display", driver != nullptr ? driver : "unknown"});
    }
    return DD_OK;
}

HRESULT SdlVideo::setCooperativeLevel(bool full)
{
    fullScreen = full;
    shared->fullScreen = full;
    // This drops a 16-bit format chosen earlier, so setDisplayMode has to come after this call to
    // select Rgb565.
    format = PixelFormat::Xrgb8888;
    // The desktop full-screen flag is made of more than one bit, so the whole mask is compared; a
    // plain non-zero test would also accept ordinary full screen.
    bool isFull = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (isFull != full && SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        reportSdlError("SDL full screen");
        return DDERR_GENERIC;
    }
    return DD_OK;
}

HRESULT SdlVideo::setDisplayMode(int width, int height, int bpp)
{
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE || (bpp != 16 && bpp != 32)) {
        return DDERR_INVALIDMODE;
    }
    // The display keeps its mode: the picture of this size is scaled into the window.
    modeWidth = width;
    modeHeight = height;
    format = bpp == 16 ? PixelFormat::Rgb565 : PixelFormat::Xrgb8888;
    SDL_RenderSetLogicalSize(renderer, width, height);
    return DD_OK;
}

void SdlVideo::setVSync(bool on)
{
    if (on == vsync) return;
    // A refused change leaves vsync as it was, so the next call with the same value tries again.
    if (SDL_RenderSetVSync(renderer, on ? 1 : 0) == 0) vsync = on;
}

HRESULT SdlVideo::present(VideoSurface& back)
{
    if (screenSurfacesLost() || back.isLost()) return DDERR_SURFACELOST;
    SDL_Surface* source = back.sdlSurfaceForReading();
    if (texture == nullptr || textureWidth != source->w || textureHeight != source->h) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, source->w,
                                    source->h);
        if (texture == nullptr) return DDERR_GENERIC;
        textureWidth = source->w;
        textureHeight = source->h;
        // The new texture holds no picture yet. Keeping the old serial could match below and
        // convert only the changed rectangle, leaving the rest undefined.
        textureFrom = 0;
    }
    // The texture keeps the last picture: only what changed since is converted into it.
    RECT changed = back.changedRect();
    if (textureFrom != back.serial() || seenResets != renderResets()) {
        changed = RECT{0, 0, source->w, source->h};
    }
    if (changed.right > changed.left && changed.bottom > changed.top) {
        SDL_Rect area{changed.left, changed.top, changed.right - changed.left, changed.bottom - changed.top};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, &area, &pixels, &pitch) != 0) return DDERR_GENERIC;
        SDL_LockSurface(source);
        // SDL_LockTexture already returns a pointer to the corner of the area, so only the source
        // needs an offset. For an area at (10, 2) in a 32-bit surface with a pitch of 2560 it is 2
        // * 2560 + 10 * 4 = 5160 bytes.
        const uint8_t* from = static_cast<const uint8_t*>(source->pixels) +
                              static_cast<size_t>(area.y) * source->pitch +
                              static_cast<size_t>(area.x) * source->format->BytesPerPixel;
        SDL_ConvertPixels(area.w, area.h, source->format->format, from, source->pitch, SDL_PIXELFORMAT_RGB888, pixels,
                          pitch);
        SDL_UnlockSurface(source);
        SDL_UnlockTexture(texture);
    }
    // Reached only after the conversion: a return on a failed lock keeps the changed rectangle for
    // the next present.
    back.clearChanged();
    textureFrom = back.serial();
    seenResets = renderResets();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    // The window's events are handled once per presented frame.
    pumpSdlEvents();
    return DD_OK;
}

HRESULT SdlVideo::flip(VideoSurface& back, uint32_t flags)
{
    uint64_t losses = window::focusLosses();
    if (losses != seenLosses) {
        // Remembering the new count makes one loss be reported here once; later flips go on to
        // present, which still refuses while the surfaces are lost.
        seenLosses = losses;
        loseSurfaces();
        return DDERR_SURFACELOST;
    }
    setVSync((flags & DDFLIP_NOVSYNC) == 0);
    return present(back);
}

HRESULT SdlVideo::bltToWindow(VideoSurface& back)
{
    // Here a focus loss does not cost the surfaces, and taking over the count keeps a later flip
    // from reporting it.
    seenLosses = window::focusLosses();
    setVSync(false);
    return present(back);
}

void SdlVideo::showWindow()
{
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    pumpSdlEvents();
}

void SdlVideo::showMaximized()
{
    SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
}

void SdlVideo::leaveFullScreen()
{
    if (fullScreen) SDL_SetWindowFullscreen(window, 0);
}

}  // namespace platform::sdl
