/*
 * Builds a small game world out of generated files and takes it down again. SetUp writes bitmaps
 * and tones under the names listed below, then creates a Global, lets it load them and gives it a
 * screen stack; frame runs that stack through the engine and hands back the sound events. The
 * music tones serve both ways: writeAssets gives each piece its frequency, and musicPiece finds it
 * again in captured samples. The fixture works on the globals global and vyn, so the order in
 * TearDown matters.
 */
#include "tests/support/ScreenFixture.h"

#include "Global.h"
#include "engine/Vyn.h"
#include "engine/VynInput.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessInput.h"
#include "tests/support/BmpFixture.h"
#include "tests/support/TempWorkDir.h"
#include "tests/support/WavFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace {

// Name prefixes, not files; writeAssets appends the frame number, as in gfx/egg_0.bmp and
// gfx/egg_1.bmp.
const char* const CHAINS[] = {
    "gfx/progressbar", "gfx/fighter-2", "gfx/fighter", "gfx/engine", "gfx/chicken-red",
    "gfx/chicken-orange", "gfx/chicken-yellow", "gfx/chicken-green", "gfx/chicken-cyan",
    "gfx/chicken-blue", "gfx/chicken-purple", "gfx/chicken-pink", "gfx/chicken-attack",
    "gfx/chicken-sarge", "gfx/flyingsaucer", "gfx/smoke", "gfx/egg", "gfx/sparc", "gfx/crystal2",
    "gfx/crystal-double", "gfx/laser", "gfx/zigzag-purple", "gfx/chickenLegB",
    "gfx/asteroid-small-rock", "gfx/asteroid-big-rock", "gfx/asteroid-small-fire",
    "gfx/asteroid-big-fire", "gfx/chicken-boss", "gfx/umbrella", "gfx/motherEgg", "gfx/hud",
    "gfx/smokeBubble", "gfx/shield2", "gfx/coin", "gfx/giftbox-red", "gfx/giftbox-green",
    "gfx/giftbox-yellow", "gfx/atom", "gfx/missile", "gfx/menuitem", "gfx/burgerjoint",
    "gfx/fighter360", "gfx/feather", "gfx/planet", "gfx/fighter-sideview", "system/halftone32",
    "gfx/chicken-intro40", "gfx/chicken-intro40Left", "gfx/chicken-intro80", "gfx/chicken-intro160",
    "gfx/cutscene_trafficlight", "gfx/pig-falling", "gfx/copcar", "system/qwlogoglint",
};

const char* const IMAGES[] = {
    "gfx/salmonsky-tile.bmp", "gfx/zigzag_0.bmp", "gfx/zigzag-small_0.bmp", "gfx/zigzag-big_0.bmp",
    "gfx/roastchicken_0.bmp", "gfx/egg96_0.bmp", "gfx/heart_0.bmp", "gfx/iconbomb_0.bmp",
    "gfx/fork_0.bmp", "gfx/cutscene_signattention_0.bmp", "gfx/cutscene_gaspump_0.bmp",
    "gfx/cutscene_signstop_0.bmp", "gfx/cutscene_signarrow_0.bmp",
    "gfx/cutscene_signspeedlimit_0.bmp", "gfx/cutscene_billboard_0.bmp",
    "gfx/cutscene_signbelt_0.bmp", "gfx/logo2-small_0.bmp", "system/logo2.bmp",
    "system/logo2-overlay_0.bmp", "system/vynDX.bmp", "system/Glimmerdyne.bmp",
    "system/Wexmoor.bmp", "system/qwlogo.bmp", "channelLogo.bmp", "system/ending.bmp",
    "system/endingOverlay_0.bmp", "system/endingEarthPan_0.bmp",
};

// A name that also stands in MUSIC_TONES, spelled alike, becomes a music piece; the others become
// effects at 440 Hz.
const char* const SOUNDS[] = {
    "sfx/tr3_239.wav", "sfx/laser.wav", "sfx/halflife_0040.wav", "sfx/gpbleep.wav",
    "sfx/laserLow.wav", "sfx/rdfx31.wav", "sfx/rdfx31-16k.wav", "sfx/fx39trimmed.wav",
    "sfx/fx39trimmed-16k.wav", "sfx/fx39start-11k.wav", "sfx/chomp.wav", "sfx/toon40.wav",
    "sfx/fx110.wav", "sfx/fx11.wav", "sfx/gpolice_12.wav", "sfx/fx113.wav", "sfx/gp82.wav",
    "sfx/cannonfire.wav", "sfx/mouselb.wav", "sfx/gasengstart.wav", "sfx/gasengstop.wav",
    "sfx/bonewah.wav", "sfx/fanfare.wav", "sfx/fanfar1.wav", "sfx/mazemaniaB.wav", "sfx/hb12.wav",
    "sfx/dragnet.wav", "sfx/coinbnce.wav", "sfx/clickXP.wav", "sfx/skid.wav",
    "sfx/recordscratch.wav", "sfx/crack.wav", "sfx/carhorn.wav", "sfx/police.wav",
    "sfx/cursing.wav", "sfx/mod0.wav", "sfx/mod1.wav", "sfx/mod2.wav", "sfx/justtofunk0.wav",
    "sfx/justtofunk1.wav", "sfx/justtofunk2.wav", "sfx/justtofunk3.wav", "sfx/justtofunk4.wav",
    "sfx/justtofunk5.wav", "sfx/shortage0.wav", "sfx/shortage1.wav", "sfx/shortage2.wav",
    "sfx/shortage3.wav", "sfx/hohwin.wav", "sfx/melorise.wav",
};

const char* const FONTS[] = {"system/alphabet", "system/alphabet-s", "system/myriad9pt"};

// Frames a screen or an effect indexes; every other chain gets two.
const std::map<std::string, int> CHAIN_FRAMES = {
    {"gfx/sparc", 128},         {"gfx/smoke", 20},
    {"gfx/feather", 8},         {"gfx/engine", 12},
    {"gfx/planet", 11},         {"gfx/crystal2", 32},
    {"gfx/chicken-intro40", 8}, {"gfx/chicken-intro40Left", 8},
    {"gfx/chicken-intro80", 8}, {"gfx/chicken-intro160", 8},
    {"system/qwlogoglint", 4},  {"system/halftone32", 16},
    {"gfx/hud", 6},             {"gfx/fighter-2", 9},
    {"gfx/fighter", 9},         {"gfx/shield2", 11},
    {"gfx/laser", 3},           {"gfx/fighter360", 32},
    // Wing frames of every colour as many as of red (the menu chicken's dive shows frame
    // 8); 32 headings of 8 wing frames; a frame for every crack stage.
    {"gfx/chicken-red", 9},     {"gfx/chicken-orange", 9},
    {"gfx/chicken-yellow", 9},  {"gfx/chicken-green", 9},
    {"gfx/chicken-cyan", 9},    {"gfx/chicken-blue", 9},
    {"gfx/chicken-purple", 9},  {"gfx/chicken-pink", 9},
    {"gfx/chicken-attack", 256}, {"gfx/motherEgg", 7},
    {"gfx/menuitem", 4},
    // Red, amber, green and one light after it.
    {"gfx/cutscene_trafficlight", 4},
};

// Each music piece a tone of its own, away from the effects' 440 Hz, so that what plays
// can be told by ear (musicPiece).
const std::pair<const char*, double> MUSIC_TONES[] = {
    {"sfx/justtofunk0.wav", 250.0}, {"sfx/justtofunk1.wav", 310.0}, {"sfx/justtofunk2.wav", 370.0},
    {"sfx/justtofunk3.wav", 520.0}, {"sfx/justtofunk4.wav", 580.0}, {"sfx/justtofunk5.wav", 640.0},
    {"sfx/shortage0.wav", 700.0},   {"sfx/shortage1.wav", 760.0},   {"sfx/shortage2.wav", 820.0},
    {"sfx/shortage3.wav", 880.0},   {"sfx/mod0.wav", 940.0},        {"sfx/mod1.wav", 1000.0},
    {"sfx/mod2.wav", 1060.0},
};

std::string tone(int frames, double hz = 440.0)
{
    return samples16(sineTone(frames, hz, 4000.0));
}

void writeAssets()
{
    for (const char* chain : CHAINS) {
        auto found = CHAIN_FRAMES.find(chain);
        const int frames = found != CHAIN_FRAMES.end() ? found->second : 2;
        // The menu item at the real one's size: the name entry's key caps are cut from it.
        const bool menuItem = std::string(chain) == "gfx/menuitem";
        // Each body of the map 2 pixels higher than the one before: the ship rests below it.
        const bool planet = std::string(chain) == "gfx/planet";
        for (int i = 0; i < frames; ++i) {
            // Planet frames thus grow from 4 pixels for frame 0 to 24 for frame 10.
            const int height = menuItem ? 25 : planet ? 4 + 2 * i : 4;
            writeBmpFile(std::string(chain) + "_" + std::to_string(i) + ".bmp",
                         solidBmp(menuItem ? 200 : 4, height, 0x808080 + i));
        }
    }
    for (const char* image : IMAGES) {
        const std::string name = image;
        if (name == "gfx/salmonsky-tile.bmp") {
            writeBmpFile(name, solidBmp(640, 480, 0xE08060));
        } else {
            writeBmpFile(name, solidBmp(8, 8, 0x40C040));
        }
    }
    for (const char* font : FONTS) {
        // Glyph files carry the character code, 33 to 122, so "!" is system/alphabet_33.bmp.
        for (int c = '!'; c <= 'z'; ++c) {
            writeBmpFile(std::string(font) + "_" + std::to_string(c) + ".bmp", solidBmp(3, 5, 0xFFFFFF));
        }
    }
    const WavSpec spec;
    writeWav("sfx/modformatsample.wav", spec, tone(4));
    for (const char* sound : SOUNDS) {
        // Music pieces of half a second, effects of a tenth.
        const double hz = musicToneHz(sound);
        writeWav(sound, spec, hz > 0.0 ? tone(11025, hz) : tone(2205));
    }
}

}  // namespace

double musicToneHz(const std::string& piece)
{
    for (const auto& [name, hz] : MUSIC_TONES) {
        if (piece == name) return hz;
    }
    return 0.0;
}

// Measures how much of the window's energy lies at each music frequency and names the piece with
// the largest share. The window excludes `to` itself. The closest tones are 60 Hz apart, so
// telling them apart cleanly takes about 22050 / 60, or 368, samples or more.
std::string musicPiece(const std::vector<int>& samples, size_t from, size_t to)
{
    // A window reaching past the capture is cut to it; if nothing is left, the early return also
    // keeps n from being zero below.
    to = std::min(to, samples.size());
    if (from >= to) return "";
    double energy = 0.0;
    for (size_t i = from; i < to; ++i) energy += double(samples[i]) * samples[i];
    const double n = double(to - from);
    // Quieter than a hundredth of a piece's level: silence.
    if (energy / n < 40.0 * 40.0 / 2.0) return "";
    std::string best = "?";
    // A piece has to hold more than half of the energy, or the answer stays "?", as for a long
    // enough stretch of a 440 Hz effect.
    double bestShare = 0.5;
    for (const auto& [name, hz] : MUSIC_TONES) {
        // Goertzel: the power at hz, as a share of the window's energy.
        const double w = 2.0 * std::numbers::pi * hz / 22050.0;
        const double c = 2.0 * std::cos(w);
        double s1 = 0.0;
        double s2 = 0.0;
        for (size_t i = from; i < to; ++i) {
            const double s0 = samples[i] + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
        // Scaled so that a pure tone comes out near 1: a sine of peak A over n samples has power A
        // * A * n * n / 4 and energy A * A * n / 2.
        const double share = 2.0 * power / (n * energy);
        if (share > bestShare) {
            bestShare = share;
            best = name;
        }
    }
    return best;
}

bool hasEvent(const std::vector<std::string>& events, const std::string& event)
{
    return hasLine(events, event);
}

void ScreenFixture::SetUp()
{
    EngineFixture::SetUp();
    platform::headless::resetInput();
    writeAssets();
    global = new Global();
    global->loadAssets();
    global->contextStack = new ContextManager();
    // Drops whatever the device logged during loading, so the first frame reports only its own
    // sounds.
    if (auto* audio = platform::HeadlessAudio::current()) audio->clearEvents();
}

// Works from the top down, asking for the top anew after each removal. bDead is read only after
// finish, so a mark set there still counts; a screen without the mark is taken off but left alive
// for its owner.
void ScreenFixture::clearStack()
{
    ContextManager* stack = global->contextStack;
    while (Context* top = stack->top()) {
        stack->children.remove(top);
        // As the stack pops it: a screen with music of its own hands the music back.
        top->finish();
        if (top->bDead) delete top;
    }
    stack->current = nullptr;
}

void ScreenFixture::TearDown()
{
    if (global != nullptr) {
        // Screens go first, while the assets and the Global they may use still exist.
        clearStack();
        delete global->contextStack;
        global->contextStack = nullptr;
        global->assets.children.deleteAll();
        // The engine belongs to the fixture here, not to Global.
        Vyn* engineObject = vyn;
        // With vyn null, the destructor of Global finds no engine to delete; the pointer is back
        // before EngineFixture::TearDown runs.
        vyn = nullptr;
        delete global;
        global = nullptr;
        vyn = engineObject;
    }
    platform::headless::resetInput();
    EngineFixture::TearDown();
}

std::vector<std::string> ScreenFixture::frame()
{
    engine().runFrame(global->contextStack);
    std::vector<std::string> events;
    if (auto* audio = platform::HeadlessAudio::current()) {
        events = audio->events();
        // The log is copied first and then emptied, so the next call starts from nothing; without
        // a headless device the result is empty.
        audio->clearEvents();
    }
    return events;
}

// Replays the clock and returns the first update whose step crosses t: the time seen has reached
// t, and the one a period earlier has not. With a period of 0.04 and t = 0.1, the times seen
// before the advance are 0, 0.04, 0.08 and 0.12, so the answer is 4; after the advance it is 3.
// For t = 0 the answers are 1 and -1.
int ScreenFixture::updateOfTime(double t, bool afterAdvance)
{
    const double period = vyn->timer.period;
    double elapsed = 0.0;
    for (int update = 1; update < 1000000; ++update) {
        const double seen = afterAdvance ? elapsed + period : elapsed;
        if (seen >= t && seen - period < t) return update;
        // Repeated addition, not update * period, gathers the same rounding as the screens' own
        // clock.
        elapsed += period;
    }
    return -1;
}

void ScreenFixture::pressEscape()
{
    platform::headless::pressKey(VynInput::KEY_ESCAPE);
}

void ScreenFixture::releaseEscape()
{
    platform::headless::releaseKey(VynInput::KEY_ESCAPE);
}

void StackedScreenFixture::SetUp()
{
    ScreenFixture::SetUp();
    // The stack gets the address of a member, not of a heap object, so bottom has to be off it
    // before the fixture is destroyed.
    global->contextStack->push(&bottom);
}

void StackedScreenFixture::TearDown()
{
    clearStack();
    ScreenFixture::TearDown();
}
