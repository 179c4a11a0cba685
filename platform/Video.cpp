/*
 * Keeps surfaces as SDL software surfaces and does their clipping, keying, filling and loss
 * handling, while a backend's device does the presenting. Each surface registers itself in the
 * state shared with its device, which lets the device mark them all lost and check that its
 * primary still exists. Drawing goes through wrote(), which grows two rectangles: inked, where
 * pixels may be other than black, and changed, what the next present must copy. Those two must
 * cover every write, or clears and presents would miss pixels.
 */
#include "platform/Video.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <set>

#include "platform/Backend.h"
#include "platform/VideoShared.h"
#include "platform/Window.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/sdl/SdlVideo.h"

namespace platform {

namespace {

uint32_t sdlFormat(PixelFormat format)
{
    // SDL's RGB888 is a 32-bit format with an unused top byte, not a packed 24-bit one.
    return format == PixelFormat::Rgb565 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
}

[[gnu::always_inline]] inline bool emptyRect(const RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

[[gnu::always_inline]] inline SDL_Rect toSdl(const RECT& r)
{
    return SDL_Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

[[gnu::always_inline]] inline RECT intersect(const RECT& a, const RECT& b)
{
    // Rectangles that do not overlap give an inverted result, which emptyRect() catches and
    // unite() ignores.
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

// SDL's fill needs the pixels at hand: a surface that is the source of keyed blits keeps
// them run-length encoded and hands them out only while it is locked.
int fillPixels(SDL_Surface* surface, const SDL_Rect* area, uint32_t value)
{
    const bool mustLock = SDL_MUSTLOCK(surface);
    // -1 matches SDL_FillRect's own failure value, so callers need one test for both.
    if (mustLock && SDL_LockSurface(surface) != 0) return -1;
    const int result = SDL_FillRect(surface, area, value);
    if (mustLock) SDL_UnlockSurface(surface);
    return result;
}

// The smallest rectangle holding both; an empty one adds nothing.
RECT unite(const RECT& a, const RECT& b)
{
    if (emptyRect(a)) return b;
    if (emptyRect(b)) return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

bool contains(const RECT& outer, const RECT& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// Counted up before use, so the first surface gets serial 1.
std::atomic<uint64_t> surfacesMade{0};

}  // namespace

int bitsPerPixel(PixelFormat format)
{
    return format == PixelFormat::Rgb565 ? 16 : 32;
}

bool VideoShared::displayAway() const
{
    return fullScreen && !windowHasFocus();
}

// VideoSurface

VideoSurface::VideoSurface(std::shared_ptr<VideoShared> sharedState, int width, int height, PixelFormat format)
    : shared(std::move(sharedState)), pixelFormat(format), id(++surfacesMade)
{
    // Made black: SDL clears new pixels.
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, bitsPerPixel(format), sdlFormat(format));
    if (surface != nullptr) SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    // Registered even when SDL could not make the pixels; createSurface() then destroys the
    // object, which takes it out again.
    if (shared) shared->surfaces.insert(this);
}

VideoSurface::~VideoSurface()
{
    // Taken out first, so the device no longer reaches a surface whose pixels are going.
    if (shared) shared->surfaces.erase(this);
    SDL_FreeSurface(surface);
}

int VideoSurface::width() const
{
    return surface->w;
}

int VideoSurface::height() const
{
    return surface->h;
}

SDL_Surface* VideoSurface::sdlSurface()
{
    // The caller may write anywhere through this pointer, so the whole surface has to count as
    // both inked and changed.
    if (surface != nullptr) wrote(RECT{0, 0, surface->w, surface->h});
    return surface;
}

void VideoSurface::wrote(const RECT& area)
{
    inked = unite(inked, area);
    changed = unite(changed, area);
}

void VideoSurface::setColorKey()
{
    keySet = true;
}

void VideoSurface::useKey(bool on)
{
    // SDL's state is touched only on a change, so a run of blits from one sprite does not make SDL
    // encode it afresh each time.
    if (on == keyOn) return;
    keyOn = on;
    // Run-length encoding makes keyed blits of sprites with much black fast.
    SDL_SetColorKey(surface, on ? SDL_TRUE : SDL_FALSE, 0);
    SDL_SetSurfaceRLE(surface, on ? 1 : 0);
}

HRESULT VideoSurface::blt(const RECT* destRect, VideoSurface& src, const RECT* srcRect, uint32_t flags,
                          const DDBLTFX* fx)
{
    if (lost || src.lost) return DDERR_SURFACELOST;
    if ((flags & DDBLT_DDFX) != 0 && fx != nullptr && fx->dwDDFX != 0) return DDERR_UNSUPPORTED;

    const int srcWidth = src.surface->w;
    const int srcHeight = src.surface->h;
    RECT s = srcRect != nullptr ? *srcRect : RECT{0, 0, srcWidth, srcHeight};
    RECT d = destRect != nullptr ? *destRect : RECT{0, 0, surface->w, surface->h};
    if (emptyRect(s) || emptyRect(d)) return DD_OK;
    // Tested after the empty check, so an empty source rectangle passes quietly even when it lies
    // outside the surface.
    if (s.left < 0 || s.top < 0 || s.right > srcWidth || s.bottom > srcHeight) return DDERR_INVALIDRECT;

    RECT clip = RECT{0, 0, surface->w, surface->h};
    if (pClipper != nullptr) clip = intersect(clip, pClipper->clipRect());
    if (emptyRect(clip)) return DD_OK;
    // Set before each blit because the key belongs to the source in SDL, and an earlier blit may
    // have left it the other way.
    src.useKey((flags & DDBLT_KEYSRC) != 0 && src.keySet);
    int result = 0;
    if (s.right - s.left == d.right - d.left && s.bottom - s.top == d.bottom - d.top) {
        // Clipped here once, so SDL's lower blit does the copy without clipping again.
        RECT shown = intersect(d, clip);
        if (emptyRect(shown)) return DD_OK;
        // The source moves by as much as clipping cut off the destination. A 32x32 sprite drawn at
        // x = -10 has shown.left = 0, so copying starts at source column 0 + 0 - (-10) = 10 and is
        // 22 wide.
        SDL_Rect from{s.left + shown.left - d.left, s.top + shown.top - d.top, shown.right - shown.left,
                      shown.bottom - shown.top};
        SDL_Rect to = toSdl(shown);
        // The lower blit checks no bounds: it relies on shown lying inside this surface and on the
        // source rectangle checked above.
        result = SDL_LowerBlit(src.surface, &from, surface, &to);
        wrote(shown);
    } else {
        SDL_Rect sdlClip = toSdl(clip);
        // A stretched blit is clipped by SDL instead, because cutting the source by hand would
        // need fractions of pixels and shift the scaling.
        SDL_SetClipRect(surface, &sdlClip);
        SDL_Rect from = toSdl(s);
        SDL_Rect to = toSdl(d);
        result = SDL_BlitScaled(src.surface, &from, surface, &to);
        // Recorded whatever the result, as a failed blit may have written some pixels.
        wrote(intersect(d, clip));
    }
    return result == 0 ? DD_OK : DDERR_GENERIC;
}

HRESULT VideoSurface::colorFill(const RECT* rect, uint32_t value)
{
    if (lost) return DDERR_SURFACELOST;
    RECT r = rect != nullptr ? *rect : RECT{0, 0, width(), height()};
    if (emptyRect(r)) return DD_OK;
    RECT clip = RECT{0, 0, width(), height()};
    if (pClipper != nullptr) clip = intersect(clip, pClipper->clipRect());
    r = intersect(r, clip);
    if (emptyRect(r)) return DD_OK;
    if (value == 0) {
        // Only what may be other than black needs clearing.
        const RECT marked = intersect(r, inked);
        // Nothing inked in the area means it is black already, so neither a fill nor a new present
        // is needed.
        if (emptyRect(marked)) return DD_OK;
        SDL_Rect area = toSdl(marked);
        // SDL_FillRect obeys the surface's clip rectangle, and an earlier stretched blit may have
        // left one set; hence this reset ahead of each fill.
        SDL_SetClipRect(surface, nullptr);
        if (fillPixels(surface, &area, 0) != 0) return DDERR_GENERIC;
        // Only changed grows here: wrote() would also mark the freshly blackened area as inked.
        changed = unite(changed, marked);
        // With inked at (10,10)-(50,50), clearing the whole surface fills just 40x40 pixels and
        // empties it. Clearing (0,0)-(30,30) fills 20x20 and leaves it as it was, since what
        // remains is no longer a rectangle.
        if (contains(r, inked)) inked = RECT{};
        return DD_OK;
    }
    SDL_Rect area = toSdl(r);
    SDL_SetClipRect(surface, nullptr);
    const int result = fillPixels(surface, &area, value);
    wrote(r);
    return result == 0 ? DD_OK : DDERR_GENERIC;
}

HRESULT VideoSurface::restore()
{
    if (!lost) return DD_OK;
    // Checked before the flag is cleared, so a refused restore leaves the surface lost and can be
    // tried again.
    if (shared && shared->displayAway()) return DDERR_WRONGMODE;
    lost = false;
    // The memory comes back; what it held does not.
    SDL_SetClipRect(surface, nullptr);
    fillPixels(surface, nullptr, 0);
    inked = RECT{};
    // All of it counts as changed, so the next present replaces what was shown before with black.
    changed = RECT{0, 0, surface->w, surface->h};
    return DD_OK;
}

uint32_t VideoSurface::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    // A surface with run-length encoding on has its plain pixels only between lock and unlock.
    SDL_LockSurface(surface);
    // The pitch is in bytes and may exceed the width times the pixel size, so rows are stepped in
    // bytes before the cast to pixels.
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    uint32_t value = pixelFormat == PixelFormat::Rgb565 ? reinterpret_cast<const uint16_t*>(row)[x]
                                                       : reinterpret_cast<const uint32_t*>(row)[x];
    SDL_UnlockSurface(surface);
    return value;
}

void VideoSurface::setPixel(int x, int y, uint32_t value)
{
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return;
    SDL_LockSurface(surface);
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    if (pixelFormat == PixelFormat::Rgb565) {
        // Only the low 16 bits of the value are kept.
        reinterpret_cast<uint16_t*>(row)[x] = static_cast<uint16_t>(value);
    } else {
        reinterpret_cast<uint32_t*>(row)[x] = value;
    }
    SDL_UnlockSurface(surface);
    // Right and bottom are exclusive, so one pixel needs the + 1.
    wrote(RECT{x, y, x + 1, y + 1});
}

uint32_t VideoSurface::mapRgb(uint8_t r, uint8_t g, uint8_t b) const
{
    // In Rgb565 the low bits are dropped: (255, 0, 0) gives 0xF800, while a near black such as (7,
    // 3, 7) gives 0 and so is transparent in keyed blits.
    return SDL_MapRGB(surface->format, r, g, b);
}

std::vector<uint32_t> VideoSurface::toXrgb() const
{
    std::vector<uint32_t> pixels(static_cast<size_t>(surface->w) * surface->h);
    SDL_LockSurface(surface);
    // The target rows are packed at 4 bytes a pixel, whatever the source's pitch.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGB888, pixels.data(), surface->w * 4);
    SDL_UnlockSurface(surface);
    // The unused byte carries nothing.
    for (uint32_t& p : pixels) p &= 0x00FFFFFFu;
    return pixels;
}

// VideoDevice

VideoDevice::VideoDevice()
    : shared(std::make_shared<VideoShared>())
{
}

VideoDevice::~VideoDevice() = default;

HRESULT VideoDevice::create(const WindowSettings& window, std::unique_ptr<VideoDevice>* device)
{
    device->reset();
    if (isHeadless()) return HeadlessVideo::create(window, device);
    return sdl::createVideoDevice(window, device);
}

HRESULT VideoDevice::createSurface(int width, int height, std::unique_ptr<VideoSurface>* surface)
{
    // Emptied first, so every failure below leaves the caller with null; a surface it still held
    // is destroyed here.
    surface->reset();
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) return DDERR_INVALIDPARAMS;
    auto made = std::make_unique<VideoSurface>(shared, width, height, format);
    // The constructor reports failure only through a null SDL surface. The reading accessor is
    // used because sdlSurface() would mark a new black surface as inked all over.
    if (made->sdlSurfaceForReading() == nullptr) return DDERR_OUTOFMEMORY;
    *surface = std::move(made);
    return DD_OK;
}

HRESULT VideoDevice::createPrimary(int width, int height, std::unique_ptr<VideoSurface>* surface)
{
    HRESULT result = createSurface(width, height, surface);
    // Borrowed, not owned: the caller may destroy the surface at any time.
    if (SUCCEEDED(result)) primary = surface->get();
    return result;
}

HRESULT VideoDevice::getBackBuffer(std::unique_ptr<VideoSurface>* surface)
{
    surface->reset();
    // The lookup compares the pointer without following it, so a destroyed primary is noticed
    // before its size is read.
    if (primary == nullptr || shared->surfaces.count(primary) == 0) return DDERR_NOTFOUND;
    return createSurface(primary->width(), primary->height(), surface);
}

HRESULT VideoDevice::createClipper(std::unique_ptr<VideoClipper>* clipper)
{
    *clipper = std::make_unique<VideoClipper>();
    return DD_OK;
}

void VideoDevice::loseSurfaces()
{
    // Sets the flag only; the pixels stay until restore() blackens them.
    for (VideoSurface* surface : shared->surfaces) surface->markLost();
}

bool VideoDevice::screenSurfacesLost() const
{
    // The order matters: isLost() may be called only once the registry shows that the primary
    // still exists.
    return primary != nullptr && shared->surfaces.count(primary) != 0 && primary->isLost();
}

}  // namespace platform
