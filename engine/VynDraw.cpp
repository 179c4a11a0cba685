/*
 * Opens the display device in the configured mode, logs what it can do, and creates the front and
 * back surfaces. The constructor works in a fixed order: settings, the global pointer and the hook
 * for fatal errors, the device, the cooperative level, the mode, then the surfaces. From then on
 * flip() presents the back surface and, when a surface is lost, waits for the focus and sets up
 * the display again, mode before surfaces. The code reaches the logger and the clock through the
 * global engine pointer, so that must be set first.
 */
#include "engine/VynDraw.h"

#include <string>
#include <vector>

#include "engine/Config.h"
#include "engine/ErrorManager.h"
#include "engine/Logger.h"
#include "engine/Surface.h"
#include "engine/TimeKeeper.h"
#include "engine/Version.h"
#include "engine/Vyn.h"
#include "platform/VideoCaps.h"
#include "platform/Window.h"

namespace {

constexpr const char* SECTION = "VynDraw";
// Shared by the constructor and flip(), the two places that set the mode, so both report a failure
// with the same text.
constexpr const char* SET_DISPLAY_MODE = "dxDraw->SetDisplayMode(width,height,bpp,0 ,0 )";

// The fatal road gives the display back before its message boxes.
void leaveFullScreen()
{
    // An error can strike at any stage of the start, so each link is tested: pVynDraw is set
    // before the device exists, which leaves dxDraw empty for a while.
    if (vyn != nullptr && vyn->pVynDraw != nullptr && vyn->pVynDraw->dxDraw && vyn->pVynDraw->bFullScreen) {
        vyn->pVynDraw->dxDraw->leaveFullScreen();
    }
}

// Splits the names of one capability field into those whose bit is set and those whose bit is
// clear; name i belongs to bit i. With three names, flags of 5 (binary 101) put names 0 and 2 on
// the first line and name 1 on the second. Bits past the last name go unlogged, and a list may
// hold at most 32 names, the width of flags.
void logFlags(Logger* logger, const char* field, uint32_t flags, platform::CapsKind kind)
{
    std::string set;
    std::string clear;
    const std::vector<std::string>& names = platform::capsFlagNames(kind);
    for (size_t i = 0; i < names.size(); ++i) {
        ((flags >> i) & 1 ? set : clear) += " " + names[i];
    }
    logger->log(" %s:%s", field, set.c_str());
    // The second line appears only when at least one named bit is clear.
    if (!clear.empty()) logger->log(" %s %s", "(unsupported)", clear.c_str());
}

void logNumber(Logger* logger, const char* field, uint32_t value)
{
    logger->log(" %s: %u", field, value);
}

}  // namespace

VynDraw::VynDraw()
{
    VYN_LOG("Starting.");
    width = config::readInt(SECTION, "width", 640);
    height = config::readInt(SECTION, "height", 480);
    bpp = config::readInt(SECTION, "bpp", 16);
    bFullScreen = config::readYesNo(SECTION, "bFullScreen", true);
    bUseVSync = config::readYesNo(SECTION, "bUseVSync", true);

    // The engine's own assignment happens only after this constructor returns, but
    // leaveFullScreen() may have to find the service before that.
    vyn->pVynDraw = this;
    // Set before the first checked call, so that a failure from here on can give the display back.
    ErrorManager::setLeaveFullScreen(&leaveFullScreen);

    // The window is made by the device at the picture's size: the client area in a window,
    // the whole desktop in full screen.
    platform::WindowSettings window;
    window.title = version::WINDOW_TITLE;
    window.width = width;
    window.height = height;
    window.fullScreen = bFullScreen;
    vyndetail::checkResult(platform::VideoDevice::create(window, &dxDraw),
                           "DirectDrawCreateEx(NULL, (LPVOID*)&dxDraw, IID_IDirectDraw7, NULL)", VYN_FUNC, VYN_FILE,
                           __LINE__);
    dumpCaps();
    // Each device found is logged, then the listing's own result is judged.
    std::vector<platform::DisplayDeviceInfo> devices;
    const HRESULT listed = dxDraw->enumerateDisplays(&devices);
    for (const platform::DisplayDeviceInfo& device : devices) enumerateCallback(device);
    vyndetail::checkResult(listed,
                           "DirectDrawEnumerateEx(VynDraw::enumerateCallback,this, DDENUM_ATTACHEDSECONDARYDEVICES "
                           "|DDENUM_DETACHEDSECONDARYDEVICES | DDENUM_NONDISPLAYDEVICES )",
                           VYN_FUNC, VYN_FILE, __LINE__);
    // DirectDraw expects the cooperative level to be settled before the display mode is changed,
    // so the order of these two calls matters.
    vyndetail::checkResult(dxDraw->setCooperativeLevel(bFullScreen),
                           "dxDraw->SetCooperativeLevel(FASTWINDOWHANDLE, (bFullScreen)? (DDSCL_EXCLUSIVE | "
                           "DDSCL_FULLSCREEN) : (DDSCL_NORMAL) )",
                           VYN_FUNC, VYN_FILE, __LINE__);
    // A window keeps the desktop's mode, so bpp has an effect only in full screen.
    if (bFullScreen) vyndetail::checkResult(dxDraw->setDisplayMode(width, height, bpp), SET_DISPLAY_MODE, VYN_FUNC,
                                            VYN_FILE, __LINE__);

    pFrontSurface = new Surface();
    pBackSurface = new Surface();
    pFrontSurface->createAsFront();
    pBackSurface->createAsBack();
    VYN_LOG("Started.");
}

VynDraw::~VynDraw()
{
    // The surfaces depend on the device, so they are released before it.
    delete pBackSurface;
    pBackSurface = nullptr;
    delete pFrontSurface;
    pFrontSurface = nullptr;
    dxDraw.reset();
}

void VynDraw::enumerateCallback(const platform::DisplayDeviceInfo& device)
{
    VYN_LOG("DirectDraw device: %s (%s)", device.description.c_str(), device.driverName.c_str());
}

void VynDraw::showWindow()
{
    dxDraw->showWindow();
}

// Presents the back surface, repeating the call while the display reports that it is still busy.
// Success and every failure but a lost surface end the method at once. After a loss it blocks
// until the focus is back or a quit is requested, and the lost frame is not presented again: the
// next picture appears with the next flip().
void VynDraw::flip()
{
    HRESULT result = DD_OK;
    do {
        if (bFullScreen) {
            // bUseVSync matters only in full screen, where clearing it adds DDFLIP_NOVSYNC; the
            // blit to a window takes no flags.
            result = dxDraw->flip(*pBackSurface->dxSurf, DDFLIP_WAIT | (bUseVSync ? 0 : DDFLIP_NOVSYNC));
        } else {
            result = dxDraw->bltToWindow(*pBackSurface->dxSurf);
        }
    } while (result == DDERR_WASSTILLDRAWING);
    if (result != DDERR_SURFACELOST) return;

    VYN_LOG("Note: Application lost focus at %.3lf.", vyn->pTimeKeeper->getTime());
    // The wait handles the window's events and ends early when the program is asked to
    // quit, so that a close is never held up by a display that does not come back.
    do {
        platform::waitForWindowEvents(FOCUS_CHECK_MS);
    } while (!platform::windowHasFocus() && !platform::quitRequested());
    if (bFullScreen) dxDraw->showMaximized();
    VYN_LOG("Note: Application regained focus at %.3lf.", vyn->pTimeKeeper->getTime());
    if (bFullScreen) {
        vyndetail::checkResult(dxDraw->setDisplayMode(width, height, bpp), SET_DISPLAY_MODE, VYN_FUNC, VYN_FILE,
                               __LINE__);
    }
    // The mode is set before this because DirectDraw restores a surface only in the display mode
    // it was created in.
    pFrontSurface->dxSurf->restore();
    pBackSurface->dxSurf->restore();
}

// Logs bit sets through logFlags(), each with the name list chosen by its CapsKind, and amounts
// through logNumber(). A field paired with the wrong kind would still be logged, but under
// misleading names.
void VynDraw::dumpCaps()
{
    using platform::CapsKind;
    platform::VideoCaps caps;
    dxDraw->getCaps(&caps);
    Logger* logger = vyn->pLogger;
    // The helpers use the logger directly, so a null one has to be stopped here.
    if (logger == nullptr) return;
    logFlags(logger, "dwCaps", caps.dwCaps, CapsKind::Caps);
    logFlags(logger, "dwCaps2", caps.dwCaps2, CapsKind::Caps2);
    logFlags(logger, "dwCKeyCaps", caps.dwCKeyCaps, CapsKind::ColorKey);
    logFlags(logger, "dwFXCaps", caps.dwFXCaps, CapsKind::Effects);
    logFlags(logger, "dwFXAlphaCaps", caps.dwFXAlphaCaps, CapsKind::AlphaEffects);
    logFlags(logger, "dwPalCaps", caps.dwPalCaps, CapsKind::Palette);
    logFlags(logger, "dwSWCaps", caps.dwSVCaps, CapsKind::Stereo);
    logFlags(logger, "dwAlphaBltConstBitDepths", caps.dwAlphaBltConstBitDepths, CapsKind::ConstBitDepths);
    logFlags(logger, "dwAlphaBltPixelBitDepths", caps.dwAlphaBltPixelBitDepths, CapsKind::BitDepths);
    logFlags(logger, "dwAlphaBltSurfaceBitDepths", caps.dwAlphaBltSurfaceBitDepths, CapsKind::BitDepths);
    logFlags(logger, "dwAlphaOverlayConstBitDepths", caps.dwAlphaOverlayConstBitDepths, CapsKind::ConstBitDepths);
    logFlags(logger, "dwAlphaOverlayPixelBitDepths", caps.dwAlphaOverlayPixelBitDepths, CapsKind::BitDepths);
    logFlags(logger, "dwAlphaOverlaySurfaceBitDepths", caps.dwAlphaOverlaySurfaceBitDepths, CapsKind::BitDepths);
    logNumber(logger, "dwVidMemTotal", caps.dwVidMemTotal);
    logNumber(logger, "dwVidMemFree", caps.dwVidMemFree);
    logNumber(logger, "dwMaxVisibleOverlays", caps.dwMaxVisibleOverlays);
    logNumber(logger, "dwCurrVisibleOverlays", caps.dwCurrVisibleOverlays);
    logNumber(logger, "dwNumFourCCCodes", caps.dwNumFourCCCodes);
    logNumber(logger, "dwAlignBoundarySrc", caps.dwAlignBoundarySrc);
    logNumber(logger, "dwAlignSizeSrc", caps.dwAlignSizeSrc);
    logNumber(logger, "dwAlignBoundaryDest", caps.dwAlignBoundaryDest);
    logNumber(logger, "dwAlignSizeDest", caps.dwAlignSizeDest);
    logNumber(logger, "dwAlignStrideAlign", caps.dwAlignStrideAlign);
    logNumber(logger, "dwMinOverlayStretch", caps.dwMinOverlayStretch);
    logNumber(logger, "dwMaxOverlayStretch", caps.dwMaxOverlayStretch);
    // These groups hold the same types of field as the main set, so they reuse its name lists and
    // can be compared with the lines above.
    logFlags(logger, "dwSVBCaps", caps.dwSVBCaps, CapsKind::Caps);
    logFlags(logger, "dwSVBCaps2", caps.dwSVBCaps2, CapsKind::Caps2);
    logFlags(logger, "dwSVBCKeyCaps", caps.dwSVBCKeyCaps, CapsKind::ColorKey);
    logFlags(logger, "dwSVBFXCaps", caps.dwSVBFXCaps, CapsKind::Effects);
    logFlags(logger, "dwVSBCaps", caps.dwVSBCaps, CapsKind::Caps);
    logFlags(logger, "dwVSBCKeyCaps", caps.dwVSBCKeyCaps, CapsKind::ColorKey);
    logFlags(logger, "dwVSBFXCaps", caps.dwVSBFXCaps, CapsKind::Effects);
    logFlags(logger, "dwSSBCaps", caps.dwSSBCaps, CapsKind::Caps);
    logFlags(logger, "dwSSBCKeyCaps", caps.dwSSBCKeyCaps, CapsKind::ColorKey);
    logFlags(logger, "dwSSBFXCaps", caps.dwSSBFXCaps, CapsKind::Effects);
    logNumber(logger, "dwMaxVideoPorts", caps.dwMaxVideoPorts);
    logNumber(logger, "dwCurrVideoPorts", caps.dwCurrVideoPorts);
    logFlags(logger, "dwNLVBCaps", caps.dwNLVBCaps, CapsKind::Caps);
    logFlags(logger, "dwNLVBCaps2", caps.dwNLVBCaps2, CapsKind::Caps2);
    logFlags(logger, "dwNLVBCKeyCaps", caps.dwNLVBCKeyCaps, CapsKind::ColorKey);
    logFlags(logger, "dwNLVBFXCaps", caps.dwNLVBFXCaps, CapsKind::Effects);
}
