#include "engine/Vyn.h"

#include "engine/Format.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "engine/Config.h"
#include "engine/DebugFont.h"
#include "engine/FileManager.h"
#include "engine/ListItem.h"
#include "engine/Logger.h"
#include "engine/Surface.h"
#include "engine/TimeKeeper.h"
#include "engine/Version.h"
#include "engine/VynInput.h"
#include "engine/VynDraw.h"
#include "engine/VynSound.h"
#include "platform/Profile.h"
#include "platform/SystemInfo.h"

Vyn* vyn = nullptr;

namespace {

constexpr const char* SECTION = "Vyn";
constexpr const char* WARNING_TEXT = "Do NOT modify this file unless you are explicitly instructed to do so!";

}  // namespace

Vyn::Vyn()
{
    // Every service below reaches the engine through the global pointer.
    vyn = this;

    // Nothing can be logged yet: the log does not exist.
    config::readText(SECTION, "warning", WARNING_TEXT);
    debugLevel = config::readInt(SECTION, "debugLevel", 0);
    bRelease = config::readYesNo(SECTION, "bRelease", true);
    double period = config::readReal(SECTION, "frameRate", DEFAULT_FRAME_PERIOD);
    if (!std::isfinite(period) || period <= 0.0 || period > VynTimer::MAX_PERIOD) {
        // A period that is not a positive time would stall or spin the frame loop; one that
        // the pacer cannot hold would overflow its wait.
        period = DEFAULT_FRAME_PERIOD;
        platform::writeProfileString(SECTION, "frameRate", config::formatReal(period), config::FILE_PATH);
    }

    pLogger = new Logger();
    pLogger->log("%s", "VynDX7.NET game engine");
    pLogger->log("Version: VynDX7.NET %s", version::ENGINE_BUILD_DATE);
    dumpSystemInfo();

    // The services, in this order; each helper of a service adds its line here.
    pErrorManager = new ErrorManager();
    pTimeKeeper = new TimeKeeper();
    pFileManager = new FileManager();
    pDebugFont = new DebugFont(nullptr);
    // The draw service also stores itself in pVynDraw during its construction, before it
    // makes its surfaces.
    pVynDraw = new VynDraw();
    pVynInput = new VynInput();
    pVynSound = new VynSound();

    timer.start(period);
    VYN_LOG("Started.");
}

Vyn::~Vyn()
{
    if (frameCount > 0) {
        VYN_LOG("Rendered %d frames, min=%.1lfms, max=%.1lfms, avg=%.1lfms.", frameCount, frameTimeMin * 1000.0,
                frameTimeMax * 1000.0, frameTimeSum / frameCount * 1000.0);
    }

    // The services in the reverse of their order: pVynSound, pVynInput, pVynDraw,
    // pDebugFont, pFileManager; each helper of a service adds its lines here.
    delete pVynSound;
    pVynSound = nullptr;
    delete pVynInput;
    pVynInput = nullptr;
    delete pVynDraw;
    pVynDraw = nullptr;
    delete pDebugFont;
    pDebugFont = nullptr;
    delete pFileManager;
    pFileManager = nullptr;
    delete pTimeKeeper;
    pTimeKeeper = nullptr;
    delete pErrorManager;
    pErrorManager = nullptr;

    VYN_LOG("Clean exit.");
    delete pLogger;
    pLogger = nullptr;

    // Nothing may reach a deleted engine.
    if (vyn == this) vyn = nullptr;
}

std::string Vyn::format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string text = formatArgs(fmt, args);
    va_end(args);
    return text;
}

void Vyn::dumpSystemInfo()
{
    platform::SystemVersion version = platform::systemVersion();
    // The names of the systems the engine knows; none of them is this one.
    osName = "unknown";
    VYN_LOG("Operating system version : %s", osName.c_str());
    VYN_LOG("dwMajorVersion: %08x", static_cast<unsigned>(version.major));
    VYN_LOG("dwMinorVersion: %08x", static_cast<unsigned>(version.minor));
    VYN_LOG("dwBuildNumber: %08x", static_cast<unsigned>(version.build));
    VYN_LOG("szCSDVersion: %s", version.versionText.c_str());
    platform::MemoryStatus memory = platform::memoryStatus();
    VYN_LOG("Memory information:");
    VYN_LOG("dwMemoryLoad: %d", memory.memoryLoad);
    VYN_LOG("dwTotalPhys: %d", memory.totalPhys);
    VYN_LOG("dwAvailPhys: %d", memory.availPhys);
    VYN_LOG("dwTotalPageFile: %d", memory.totalPageFile);
    VYN_LOG("dwAvailPageFile: %d", memory.availPageFile);
    VYN_LOG("dwTotalVirtual: %d", memory.totalVirtual);
    VYN_LOG("dwAvailVirtual: %d", memory.availVirtual);
}

void Vyn::runFrame(ListItem* root)
{
    spritesProcessed = 0;
    spritesDrawn = 0;
    surfacesDrawn = 0;
    collisionTests = 0;

    if (pVynInput != nullptr) pVynInput->update();
    // Outside release mode whatever nothing draws shows white.
    if (!bRelease && pVynDraw != nullptr) pVynDraw->pBackSurface->fill(nullptr, 0xFFFFFFFFu);

    if (root != nullptr) root->update();
    frameCount++;

    // The frame's own work only: not the overlay, the flip or the wait.
    double t = timer.getElapsed();
    if (t <= frameTimeMin) frameTimeMin = t;
    if (frameTimeMax <= t) frameTimeMax = t;
    frameTimeSum += t;

    if (debugLevel > 0) printOverlay(t);

    if (pVynDraw != nullptr) pVynDraw->flip();
    timer.wait();

    // A device that mixes by the frame (headless) mixes the period that has just passed.
    if (pVynSound != nullptr) pVynSound->frameElapsed(timer.period);
}

std::string Vyn::frameLine(double t) const
{
    return format("frame=%.1lfms(%.1lffps) min=%.1lfms max=%.1lfms accuracy=%.1lfms", t * 1000.0, 1.0 / t,
                  frameTimeMin * 1000.0, frameTimeMax * 1000.0, timer.lateness * 1000.0);
}

std::string Vyn::countsLine() const
{
    return format("sprites=%d/%d surfaces=%d collisions=%d", spritesDrawn, spritesProcessed, surfacesDrawn,
                  collisionTests);
}

void Vyn::printOverlay(double t)
{
    // Until the debug font exists there is nothing to print with.
    if (pDebugFont == nullptr) return;
    if (pVynDraw == nullptr) return;
    pDebugFont->print(pVynDraw->pBackSurface, 240, 0, frameLine(t), 0xFFFFFF);
    pDebugFont->print(pVynDraw->pBackSurface, 240, 10, countsLine(), 0xFFFFFF);
}
