#pragma once
// The SDL display device: one window with a renderer. The back surface is converted once
// per frame into an XRGB8888 streaming texture, which the renderer scales to the window
// (aspect kept, black bars). Full screen is a desktop-sized full-screen window: the
// display's own mode is never changed.
#include <cstdint>
#include <memory>

#include "platform/Video.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform::sdl {

HRESULT createVideoDevice(const WindowSettings& window, std::unique_ptr<VideoDevice>* device);

void showCursor(bool show);
// Handles the window's events for about ms milliseconds, less when asked to quit.
void waitForEvents(uint32_t ms);

class SdlVideo final : public VideoDevice {
public:
    ~SdlVideo() override;

    void getCaps(VideoCaps* caps) const override;
    HRESULT enumerateDisplays(std::vector<DisplayDeviceInfo>* found) const override;
    HRESULT setCooperativeLevel(bool fullScreen) override;
    HRESULT setDisplayMode(int width, int height, int bpp) override;
    HRESULT flip(VideoSurface& back, uint32_t flags) override;
    HRESULT bltToWindow(VideoSurface& back) override;
    void showWindow() override;
    void showMaximized() override;
    void leaveFullScreen() override;

    SDL_Window* sdlWindow() { return window; }
    SDL_Renderer* sdlRenderer() { return renderer; }

private:
    friend HRESULT createVideoDevice(const WindowSettings& window, std::unique_ptr<VideoDevice>* device);
    SdlVideo() = default;
    HRESULT present(VideoSurface& back);
    void setVSync(bool on);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    uint64_t textureFrom = 0;  // the serial of the surface the texture shows
    uint64_t seenResets = 0;
    bool vsync = false;
    uint64_t seenLosses = 0;
};

}  // namespace platform::sdl
