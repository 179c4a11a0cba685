/*
 * Stands in for a display: presenting copies the back surface into a private surface, which is
 * converted to a readable picture only on demand. flip and bltToWindow record how they were called
 * and then share present, but flip first compares the window's count of focus losses with the last
 * one seen and reports a lost surface when it has changed. The switches, the capturing flag and
 * the scheduled focus return are file-level atomics, so they outlive any one device and reset has
 * to restore them.
 */
#include "platform/headless/HeadlessVideo.h"

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <cstring>

#include "platform/DrawLog.h"
#include "platform/VideoCaps.h"
#include "platform/VideoShared.h"
#include "platform/Window.h"
#include "platform/headless/HeadlessClock.h"

namespace platform {

namespace {

// Does not own the device: create sets it, and the destructor of the device it names clears it.
std::atomic<HeadlessVideo*> live{nullptr};
std::atomic<bool> available{true};
std::atomic<bool> enumerable{true};
std::atomic<bool> cursor{true};
std::atomic<bool> capturing{true};
// Nanoseconds of the virtual clock; negative: no return scheduled.
std::atomic<int64_t> focusReturn{-1};

}  // namespace

HRESULT HeadlessVideo::create(const WindowSettings& window, std::unique_ptr<VideoDevice>* device)
{
    if (!available.load()) return DDERR_NODIRECTDRAWHW;
    std::unique_ptr<HeadlessVideo> made(new HeadlessVideo());
    made->settings = window;
    // Losses from before the device existed count as seen, so the first flip does not report them.
    made->seenLosses = window::focusLosses();
    live.store(made.get());
    *device = std::move(made);
    return DD_OK;
}

HeadlessVideo* HeadlessVideo::current()
{
    return live.load();
}

HeadlessVideo::~HeadlessVideo()
{
    HeadlessVideo* self = this;
    // Clears the pointer only if it still names this device, so a newer device made before the old
    // one is destroyed stays current. The local variable is needed because a failed exchange
    // writes the value it found into its first argument.
    live.compare_exchange_strong(self, nullptr);
}

void HeadlessVideo::setAvailable(bool on)
{
    available.store(on);
}

void HeadlessVideo::setEnumerable(bool on)
{
    enumerable.store(on);
}

void HeadlessVideo::setWindowFocus(bool focus)
{
    // Setting the focus by hand cancels a scheduled return, which could otherwise override it
    // later.
    focusReturn.store(-1);
    window::setFocus(focus);
    window::activated();
}

void HeadlessVideo::scheduleFocusReturn(double seconds)
{
    // An absolute time of the virtual clock, not a delay from now: 1.5 stores 1'500'000'000.
    focusReturn.store(static_cast<int64_t>(std::llround(seconds * 1e9)));
}

bool HeadlessVideo::windowFocus()
{
    int64_t at = focusReturn.load();
    // Nothing fires by itself; the return happens in the first query made once its time has come.
    // Scheduled for 2'000'000'000, it is still pending for a query at 1'999'999'999.
    if (!window::focus() && at >= 0 && headless::clockCounter() >= at) {
        focusReturn.store(-1);
        window::setFocus(true);
        window::activated();
    }
    return window::focus();
}

void HeadlessVideo::setCursorShown(bool shown)
{
    cursor.store(shown);
}

bool HeadlessVideo::cursorShown()
{
    return cursor.load();
}

void HeadlessVideo::setCapturing(bool on)
{
    capturing.store(on);
}

void HeadlessVideo::reset()
{
    capturing.store(true);
    focusReturn.store(-1);
    window::setFocus(true);
    window::setQuitRequested(false);
    cursor.store(true);
    available.store(true);
    enumerable.store(true);
}

void HeadlessVideo::showWindow()
{
    windowShown = true;
    focusReturn.store(-1);
    window::setFocus(true);
    window::activated();
}

void HeadlessVideo::getCaps(VideoCaps* caps) const
{
    *caps = softwareCaps(0);
}

HRESULT HeadlessVideo::enumerateDisplays(std::vector<DisplayDeviceInfo>* found) const
{
    // Emptied before the check, so a failed listing leaves no old entries behind.
    found->clear();
    if (!enumerable.load()) return DDERR_GENERIC;
    found->push_back({"Headless display", "headless"});
    return DD_OK;
}

HRESULT HeadlessVideo::setCooperativeLevel(bool full)
{
    fullScreen = full;
    shared->fullScreen = full;
    fullScreenLevel = full;
    // Either level goes back to 32-bit pixels; a 16-bit format needs setDisplayMode afterwards.
    format = PixelFormat::Xrgb8888;
    return DD_OK;
}

HRESULT HeadlessVideo::setDisplayMode(int width, int height, int bpp)
{
    // A refused mode leaves the size, the format and the count of mode changes as they were.
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE || (bpp != 16 && bpp != 32)) {
        return DDERR_INVALIDMODE;
    }
    modeWidth = width;
    modeHeight = height;
    format = bpp == 16 ? PixelFormat::Rgb565 : PixelFormat::Xrgb8888;
    displayModeCount++;
    return DD_OK;
}

void HeadlessVideo::endDrawFrame(bool presented)
{
    if (DrawLog* log = DrawLog::active()) log->endFrame(presented);
}

HRESULT HeadlessVideo::present(VideoSurface& back)
{
    // A dropped present ends the draw log's frame but is not counted, and the picture captured
    // before stays.
    if (screenSurfacesLost() || back.isLost()) {
        endDrawFrame(false);
        return DDERR_SURFACELOST;
    }
    // Without capturing, the changes add up until a present that captures.
    if (!capturing.load()) {
        presentCount++;
        endDrawFrame(true);
        return DD_OK;
    }
    RECT copied = back.changedRect();
    // The copy below moves raw rows, so the kept surface must match the back surface in size and
    // format.
    if (!presented || presented->width() != back.width() || presented->height() != back.height() ||
        presented->format() != back.format()) {
        presented = std::make_unique<VideoSurface>(nullptr, back.width(), back.height(), back.format());
        presentedFrom = 0;
    }
    // The changed area describes only what differs from the last copy of this same surface, so
    // another surface is taken whole.
    if (presentedFrom != back.serial()) copied = RECT{0, 0, back.width(), back.height()};
    // Only the rows that changed since the last present are copied.
    SDL_Surface* from = back.sdlSurfaceForReading();
    SDL_Surface* to = presented->sdlSurface();
    if (copied.right > copied.left && copied.bottom > copied.top) {
        SDL_LockSurface(from);
        const size_t pitch = static_cast<size_t>(from->pitch);
        // Whole rows are copied even when the change is narrow: top 10 and bottom 20 move 10 *
        // pitch bytes, starting 10 * pitch into the pixels. One pitch serves both surfaces, so
        // both must be laid out alike.
        std::memcpy(static_cast<uint8_t*>(to->pixels) + pitch * copied.top,
                    static_cast<const uint8_t*>(from->pixels) + pitch * copied.top,
                    pitch * static_cast<size_t>(copied.bottom - copied.top));
        SDL_UnlockSurface(from);
        frameStale = true;
    }
    // Later changes are recorded afresh, relative to the picture just kept.
    back.clearChanged();
    presentedFrom = back.serial();
    presentCount++;
    endDrawFrame(true);
    return DD_OK;
}

const CapturedFrame& HeadlessVideo::lastFrame() const
{
    // Converts once for each captured change, so repeated reads are cheap. Before the first
    // capture the frame is empty, 0 by 0. The returned reference always names the same object,
    // whose contents a later call may replace.
    if (frameStale) {
        frame.width = presented->width();
        frame.height = presented->height();
        frame.pixels = presented->toXrgb();
        frameStale = false;
    }
    return frame;
}

HRESULT HeadlessVideo::flip(VideoSurface& back, uint32_t flags)
{
    lastWasFlip = true;
    lastFlipFlags = flags;
    if ((flags & DDFLIP_NOVSYNC) == 0) retraceWaits++;
    uint64_t losses = window::focusLosses();
    if (losses != seenLosses) {
        // Remembered before returning, so the same loss is not reported here twice; several losses
        // between two flips give one report.
        seenLosses = losses;
        loseSurfaces();
        endDrawFrame(false);
        return DDERR_SURFACELOST;
    }
    return present(back);
}

HRESULT HeadlessVideo::bltToWindow(VideoSurface& back)
{
    lastWasFlip = false;
    // Marks focus losses as seen without reporting them, so a later flip reports only those that
    // come after this call.
    seenLosses = window::focusLosses();
    return present(back);
}

}  // namespace platform
