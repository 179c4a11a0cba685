#pragma once
// The engine's draw service: the one owner of the display device. It puts the display into
// the configured mode (full screen or a window), sizes the main window to the picture,
// makes the front surface (what is shown) and the back surface (on which every object
// draws during a frame), and presents the back surface once per frame, riding out a loss
// of the display: it waits until the window has the focus again, sets the mode again and
// restores both screen surfaces.
//
// Every call belongs to the thread that created the service, which is the thread of the
// window: the frame loop runs there too.
#include <memory>

#include "engine/Object.h"
#include "platform/Video.h"

class Surface;

class VynDraw final : public Object {
public:
    VynDraw();
    ~VynDraw() override;
    VynDraw(const VynDraw&) = delete;
    VynDraw& operator=(const VynDraw&) = delete;

    void flip();
    void dumpCaps();
    // Shows the main window, which the device makes hidden.
    void showWindow();

    // Logs one display device.
    static void enumerateCallback(const platform::DisplayDeviceInfo& device);

    std::unique_ptr<platform::VideoDevice> dxDraw;
    bool bFullScreen = false;
    int width = 0;
    int height = 0;
    int bpp = 0;
    Surface* pFrontSurface = nullptr;  // owned
    Surface* pBackSurface = nullptr;   // owned
    bool bUseVSync = false;

    // The focus wait's step, in milliseconds.
    static constexpr uint32_t FOCUS_CHECK_MS = 2000;
};
