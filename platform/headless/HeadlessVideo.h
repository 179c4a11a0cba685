#pragma once
// The headless display device: no window. Presenting captures the picture, which tests
// read (and can write to a file for a person to look at); the window's focus and the quit
// request are set by tests, and the focus can be scheduled to come back at a time of the
// virtual clock, so that the wait for a lost display runs without a real window. Every
// present, shown or dropped, ends a frame of the open draw log (platform/DrawLog.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Video.h"

namespace platform {

// A presented picture, XRGB8888 row by row.
struct CapturedFrame {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

class HeadlessVideo final : public VideoDevice {
public:
    static HRESULT create(const WindowSettings& window, std::unique_ptr<VideoDevice>* device);
    // The live headless device, or null.
    static HeadlessVideo* current();

    // With false, making the device fails, as on a machine without a display. Default true.
    static void setAvailable(bool available);
    // With false, listing the display devices fails. Default true.
    static void setEnumerable(bool enumerable);

    // The window's focus. A loss in full screen makes the next flip report a lost display.
    static void setWindowFocus(bool focus);
    // The focus comes back once the virtual clock reaches the time (seconds).
    static void scheduleFocusReturn(double seconds);
    static bool windowFocus();
    static void setCursorShown(bool shown);
    static bool cursorShown();
    // Whether presenting copies the picture into lastFrame (default true). A long run
    // turns it off and on again only for the frames it keeps, as the copy costs a frame's
    // worth of memory traffic.
    static void setCapturing(bool capturing);
    // Back to a focused window, the cursor shown, no quit request, the device available
    // and its displays listed, every presented picture captured.
    static void reset();

    ~HeadlessVideo() override;

    void getCaps(VideoCaps* caps) const override;
    HRESULT enumerateDisplays(std::vector<DisplayDeviceInfo>* found) const override;
    HRESULT setCooperativeLevel(bool fullScreen) override;
    HRESULT setDisplayMode(int width, int height, int bpp) override;
    HRESULT flip(VideoSurface& back, uint32_t flags) override;
    HRESULT bltToWindow(VideoSurface& back) override;
    // A window that is shown gets the focus, as a desktop gives it: an activation.
    void showWindow() override;
    void showMaximized() override { maximizedCount++; }
    void leaveFullScreen() override { leftFullScreen = true; }

    // The last picture captured, and what the presenting calls were given.
    const CapturedFrame& lastFrame() const;
    int presentCount = 0;
    uint32_t lastFlipFlags = 0;
    int retraceWaits = 0;  // flips that waited for the display's retrace
    bool lastWasFlip = false;
    int displayModeCount = 0;
    int maximizedCount = 0;
    bool windowShown = false;
    bool leftFullScreen = false;
    WindowSettings settings;
    bool fullScreenLevel = false;

private:
    HeadlessVideo() = default;
    HRESULT present(VideoSurface& back);
    static void endDrawFrame(bool presented);

    // A present keeps a copy of the picture in the back surface's own format; it becomes
    // XRGB8888 only when a test looks at it.
    std::unique_ptr<VideoSurface> presented;
    uint64_t presentedFrom = 0;  // the serial of the surface it copies
    mutable CapturedFrame frame;
    mutable bool frameStale = false;
    uint64_t seenLosses = 0;
};

}  // namespace platform
