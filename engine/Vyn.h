#pragma once
// The engine object: its settings, the services it owns (created in a fixed order), the
// frame timer, the release flag, the debug level, the camera offset and the frame
// statistics. One instance, reached everywhere through `vyn`.
#include <string>

#include "engine/ErrorManager.h"
#include "engine/Object.h"
#include "engine/VynTimer.h"

class DebugFont;
class FileManager;
class ListItem;
class Logger;
class TimeKeeper;
class VynDraw;
class VynInput;
class VynSound;

class Vyn final : public Object {
public:
    // Reads the settings of section "Vyn" and starts every service; a fatal error here ends
    // the program.
    Vyn();
    // Logs the frame summary and deletes the services in the reverse of their order.
    ~Vyn() override;

    // One frame with root as the object tree to update.
    void runFrame(ListItem* root);

    static std::string format(const char* fmt, ...) VYN_PRINTF_FORMAT(1, 2);

    // Logs the description of the system and sets osName.
    void dumpSystemInfo();

    // The two lines of the statistics overlay; t is the frame time in seconds.
    std::string frameLine(double t) const;
    std::string countsLine() const;

    Logger* pLogger = nullptr;
    bool bRelease = true;
    int debugLevel = 0;
    ErrorManager* pErrorManager = nullptr;
    VynDraw* pVynDraw = nullptr;
    FileManager* pFileManager = nullptr;
    TimeKeeper* pTimeKeeper = nullptr;
    int frameCount = 0;
    VynTimer timer;
    DebugFont* pDebugFont = nullptr;
    double cameraX = 0.0;  // pixels
    double cameraY = 0.0;
    int spritesProcessed = 0;
    int spritesDrawn = 0;
    int surfacesDrawn = 0;
    int collisionTests = 0;
    double frameTimeMin = 1000.0;  // seconds
    double frameTimeMax = 0.0;
    double frameTimeSum = 0.0;
    VynInput* pVynInput = nullptr;
    VynSound* pVynSound = nullptr;
    std::string osName = "unknown";

    static constexpr double DEFAULT_FRAME_PERIOD = 0.04;  // seconds

private:
    void printOverlay(double t);
};

// The engine, or null outside its life.
extern Vyn* vyn;
