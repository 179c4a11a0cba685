#pragma once
// The display device, behind one interface for both backends: surfaces in the display's
// pixel format (RGB565 or XRGB8888) with blits keyed on the pixel value 0, scaled blits,
// clipping to the destination's clip rectangle and colour fills; the screen surfaces and
// presenting; and the road of a lost display: after a loss every surface reports
// DDERR_SURFACELOST until it is restored, and its contents are gone.
//
// Rectangles are left/top inclusive, right/bottom exclusive. Nothing ever reads or writes
// outside a surface: an empty or inverted rectangle is a silent no-op, a source rectangle
// outside its surface is DDERR_INVALIDRECT, and every destination is clipped.
//
// Every call belongs to the thread that created the device (SDL's video calls must stay on
// the thread of the window).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Result.h"

struct SDL_Surface;

struct RECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// Blit flags, in the numbering the engine's surfaces keep.
constexpr uint32_t DDBLT_COLORFILL = 0x00000400;
constexpr uint32_t DDBLT_DDFX = 0x00000800;
constexpr uint32_t DDBLT_KEYSRC = 0x00008000;
constexpr uint32_t DDBLT_WAIT = 0x01000000;

// Flip flags.
constexpr uint32_t DDFLIP_WAIT = 0x00000001;
constexpr uint32_t DDFLIP_NOVSYNC = 0x00000008;

// Blit effects. No effect is supported: a blit that asks for one (dwDDFX not 0) gives
// DDERR_UNSUPPORTED and draws nothing.
struct DDBLTFX {
    uint32_t dwSize = 100;
    uint32_t dwDDFX = 0;
    uint32_t dwFillColor = 0;
};

namespace platform {

enum class PixelFormat { Rgb565, Xrgb8888 };

int bitsPerPixel(PixelFormat format);

struct VideoShared;
class VideoClipper;

class VideoSurface final {
public:
    VideoSurface(std::shared_ptr<VideoShared> shared, int width, int height, PixelFormat format);
    ~VideoSurface();
    VideoSurface(const VideoSurface&) = delete;
    VideoSurface& operator=(const VideoSurface&) = delete;

    int width() const;
    int height() const;
    PixelFormat format() const { return pixelFormat; }

    // Copies srcRect of src (whole when null) onto destRect of this surface (whole when
    // null), stretched when the two sizes differ; DDBLT_KEYSRC leaves out the source's
    // pixels of value 0 when the source has its colour key set.
    HRESULT blt(const RECT* destRect, VideoSurface& src, const RECT* srcRect, uint32_t flags, const DDBLTFX* fx);
    // Fills the rectangle (whole when null), clipped, with a raw pixel value.
    HRESULT colorFill(const RECT* rect, uint32_t value);
    // Makes the pixel value 0 transparent in keyed blits from this surface.
    void setColorKey();

    // Blits onto this surface are clipped to the clipper's rectangle (the whole surface
    // without one). The clipper is not owned and must outlive its use here.
    void setClipper(VideoClipper* clipper) { pClipper = clipper; }

    bool isLost() const { return lost; }
    void markLost() { lost = true; }
    // Gives the memory back, black: DD_OK; DDERR_WRONGMODE while the display is still away.
    HRESULT restore();

    // The raw pixel value at (x, y); 0 outside the surface.
    uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t value);
    // The raw value of an RGB colour in this surface's format.
    uint32_t mapRgb(uint8_t r, uint8_t g, uint8_t b) const;
    // The whole picture as XRGB8888 values, row by row.
    std::vector<uint32_t> toXrgb() const;

    // What was written since the last present, so that presenting copies only that; a
    // present clears it.
    const RECT& changedRect() const { return changed; }
    void clearChanged() { changed = RECT{}; }
    // Tells this surface from every other one made in this run.
    uint64_t serial() const { return id; }

    // For the platform itself and the benchmarks; never used by the engine. The whole
    // surface counts as written.
    SDL_Surface* sdlSurface();
    // The same for reading only.
    SDL_Surface* sdlSurfaceForReading() const { return surface; }

private:
    friend struct VideoShared;
    // Turns SDL's colour key on or off for the next blit from this surface.
    void useKey(bool on);
    // Records pixels written: they may be other than black, and they changed.
    void wrote(const RECT& area);

    std::shared_ptr<VideoShared> shared;
    SDL_Surface* surface = nullptr;
    PixelFormat pixelFormat;
    VideoClipper* pClipper = nullptr;
    bool keySet = false;
    bool keyOn = false;
    bool lost = false;
    // Outside this rectangle every pixel is 0, so that a clear to black fills only it.
    RECT inked;
    RECT changed;
    uint64_t id = 0;
};

class VideoClipper final {
public:
    void setClipRect(const RECT& rect) { clip = rect; }
    const RECT& clipRect() const { return clip; }

private:
    RECT clip;
};

// One display device as the enumeration lists it.
struct DisplayDeviceInfo {
    std::string description;
    std::string driverName;
};

struct VideoCaps;

// The main window as the device makes it.
struct WindowSettings {
    std::string title;
    int width = 640;   // client area in a window
    int height = 480;
    bool fullScreen = true;
};

class VideoDevice {
public:
    // The device of the current backend, and its main window (made hidden).
    static HRESULT create(const WindowSettings& window, std::unique_ptr<VideoDevice>* device);

    virtual ~VideoDevice();

    virtual void getCaps(VideoCaps* caps) const = 0;
    // The display devices, one entry each; a failure result when they cannot be listed
    // (found then holds those listed before the failure).
    virtual HRESULT enumerateDisplays(std::vector<DisplayDeviceInfo>* found) const = 0;

    // Full screen: the window covers the desktop and the picture is scaled into it. A
    // window: decorated, not resizable, the picture's size.
    virtual HRESULT setCooperativeLevel(bool fullScreen) = 0;
    // The picture's size and depth in full screen; DDERR_INVALIDMODE for one that makes
    // no sense (depth other than 16 or 32, sizes outside 1..MAX_SIDE).
    virtual HRESULT setDisplayMode(int width, int height, int bpp) = 0;

    // The surface format: the mode's depth in full screen, the desktop's 32 bits in a window.
    PixelFormat displayFormat() const { return format; }

    HRESULT createSurface(int width, int height, std::unique_ptr<VideoSurface>* surface);
    // The primary surface: what is shown, of the picture's size.
    HRESULT createPrimary(int width, int height, std::unique_ptr<VideoSurface>* surface);
    // The back buffer of the full-screen flip chain.
    HRESULT getBackBuffer(std::unique_ptr<VideoSurface>* surface);
    HRESULT createClipper(std::unique_ptr<VideoClipper>* clipper);

    // Full screen: shows back, with the retrace wait unless DDFLIP_NOVSYNC. Gives
    // DDERR_SURFACELOST once after the window lost the focus, and while a screen surface is
    // lost; every surface is lost from then until it is restored.
    virtual HRESULT flip(VideoSurface& back, uint32_t flags) = 0;
    // A window: copies back into the client area; DDERR_SURFACELOST while a screen surface
    // is lost.
    virtual HRESULT bltToWindow(VideoSurface& back) = 0;

    virtual void showWindow() = 0;
    virtual void showMaximized() = 0;
    // Takes the window out of full screen, for a message box to be seen.
    virtual void leaveFullScreen() = 0;

    // Marks every surface of this device lost.
    void loseSurfaces();

    static constexpr int MAX_SIDE = 8192;

protected:
    VideoDevice();
    bool screenSurfacesLost() const;

    std::shared_ptr<VideoShared> shared;
    PixelFormat format = PixelFormat::Xrgb8888;
    bool fullScreen = false;
    int modeWidth = 0;
    int modeHeight = 0;
    VideoSurface* primary = nullptr;
};

}  // namespace platform
