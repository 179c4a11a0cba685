/*
 * Loads the complete game through LoadedGame on the headless device and checks what Global leaves
 * behind: the list of assets, their settings, the pictures of the loading bar and the shutdown.
 * The global and vyn pointers are usable only between the loading and the shutdown, so the tests
 * read them while the LoadedGame is alive. The full asset check is driven by tables: LOAD_ORDER
 * holds the expected names, SETTINGS the images that differ from the loaders' defaults, and
 * describeFrame and expectedFrame put the real and the wanted frame into text of the same form,
 * which is then compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "Global.h"
#include "engine/Font.h"
#include "engine/Sound.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/Vyn.h"
#include "engine/VynDraw.h"
#include "engine/VynInput.h"
#include "game/core/ContextManager.h"
#include "platform/headless/HeadlessVideo.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameFixture.h"

namespace {

TEST(GlobalLoading, LoadsEveryAssetBehindAHundredAndFiftyStepBarAndShutsDownInOrder)
{
    // Held by pointer so that the test can shut the game down itself and look at the globals
    // afterwards.
    auto loaded = std::make_unique<LoadedGame>();
    EXPECT_EQ(global->loadingStep, Global::LOADING_STEPS);
    EXPECT_EQ(platform::HeadlessVideo::current()->presentCount, Global::LOADING_STEPS)
        << "one present per step, nothing else before the frame loop";

    int assets = 0;
    for (ListItem* item = global->assets.children.pHead; item != nullptr; item = item->pNext) {
        ++assets;
    }
    EXPECT_EQ(assets, 134 + 2) << "every asset, then the decoration's logo and list";
    // The list keeps the order of adding, so the tail shows that menuBack came last.
    EXPECT_EQ(global->assets.children.pTail, global->menuBack);

    // A sample of the settings applied after loading.
    EXPECT_EQ(global->imgFork->hotX, 6);
    EXPECT_EQ(global->imgFork->hotY, 6);
    EXPECT_EQ(global->imgSalmonskyTile->hotX, 0);
    // Blit flags of 0 mean that the image is drawn opaque, without the colour key.
    EXPECT_EQ(global->imgSalmonskyTile->blitFlags, 0u);
    SurfaceChain* wipe = global->imgHalftone32;
    // Only the last frame of the wipe is opaque; the earlier ones need the colour key so that the
    // picture beneath shows through their holes.
    EXPECT_EQ(wipe->getSurf(wipe->count - 1)->blitFlags, 0u);
    EXPECT_NE(wipe->getSurf(0)->blitFlags, 0u);
    SurfaceChain* egg = global->imgEgg;
    // Frame 0 points to itself, so a whole egg never starts to break by the running of its delays.
    // Once moved past frame 0, the chain runs to its last frame, stays there for a delay of 50 and
    // then ends at the null link.
    EXPECT_EQ(egg->getSurf(0)->pNextFrame, egg->getSurf(0)) << "the whole egg holds";
    EXPECT_EQ(egg->getSurf(egg->count - 1)->pNextFrame, nullptr);
    EXPECT_EQ(egg->getSurf(egg->count - 1)->frameDelay, 50);
    SurfaceChain* coin = global->imgCoin;
    EXPECT_EQ(coin->getSurf(coin->count - 1)->pNextFrame, coin->getSurf(0)) << "coins loop";
    // Index 7 is the last of the eight chicken colours, so a loop that stopped short would show
    // here.
    EXPECT_DOUBLE_EQ(global->imgChicken[7]->getSurf(0)->collisionScale, 0.75);
    EXPECT_EQ(global->fontSmall->spaceWidth, 5);
    EXPECT_EQ(global->fontTiny->spaceWidth, 2);
    EXPECT_TRUE(global->fontBig->noAdvance[static_cast<unsigned char>('~')]);
    EXPECT_NE(global->sndMelorise, nullptr);
    EXPECT_TRUE(vyn->pVynInput->bClipMouse) << "the mouse stays on the screen from the start";
    EXPECT_NE(global->contextStack, nullptr);
    EXPECT_NE(global->mainMenu, nullptr);

    // The full bar is the last picture of the loading.
    const auto& picture = platform::HeadlessVideo::current()->lastFrame();
    const Surface* bar = global->loadingBar->getSurf(1);
    // The bar is centred through its hotspot. A bar 200 wide with hotX 100 starts at 220, and the
    // two probes are at 222 and 417. The right one is filled only when the bar is almost complete,
    // so it tells the last step from earlier ones.
    const int left = 320 - bar->hotX;
    EXPECT_NE(picture.at(left + 2, 240), 0u);
    EXPECT_NE(picture.at(left + bar->width - 3, 240), 0u);

    const std::filesystem::path dir = loaded->dir().path();
    // Ends the game; the destruction has to clear both globals, so no stale pointer is left for
    // the next test.
    loaded.reset();
    EXPECT_EQ(vyn, nullptr);
    EXPECT_EQ(global, nullptr);
}

// Each step clears the picture, draws the empty bar centred on (320, 240) and over it the
// full bar cut to loadingStep / 150 of the empty one's width; one picture per step.
TEST(GlobalLoading, TheBarGrowsByAHundredAndFiftiethOfItsWidthPerStep)
{
    // Has to exist before the loading starts, since every frame checked here is drawn during it.
    DrawRecorder drawn;
    auto loaded = std::make_unique<LoadedGame>();
    ASSERT_EQ(drawn.frameCount(), Global::LOADING_STEPS);
    const int width = global->loadingBar->getSurf(0)->width;
    const int height = global->loadingBar->getSurf(0)->height;
    for (int step : {1, 2, 75, 149, 150}) {
        SCOPED_TRACE(step);
        // Steps count from 1 and recorded frames from 0.
        const platform::DrawFrame& frame = drawn.frame(step - 1);
        const std::vector<Blit> blits = blitsOf(frame);
        ASSERT_EQ(blits.size(), 2u);
        EXPECT_EQ(blits[0].image, "gfx/progressbar");
        EXPECT_EQ(blits[0].frame, 0);
        EXPECT_EQ(blits[0].source, (Rect{0, 0, width, height}));
        EXPECT_EQ(blits[1].image, "gfx/progressbar");
        EXPECT_EQ(blits[1].frame, 1);
        // The product comes first and the division drops the fraction. For a bar 200 wide, step 1
        // gives 200 / 150 = 1, step 75 gives 100, step 149 gives 198 and step 150 the full 200.
        EXPECT_EQ(blits[1].source, (Rect{0, 0, width * step / Global::LOADING_STEPS, height}));
        for (const Blit& blit : blits) {
            // Both images are placed at the same point: the cut shortens the source rectangle and
            // does not move the bar.
            EXPECT_EQ(blit.at(), (Point{320, 240}));
        }
        const int first = firstDrawOf(frame, "gfx/progressbar");
        // An assertion that stops the test, because the record before this one is read next and
        // index 0 has none before it.
        ASSERT_GT(first, 0);
        const platform::DrawRecord& clear = frame.records[static_cast<size_t>(first - 1)];
        EXPECT_EQ(clear.kind, platform::DrawKind::Fill);
        EXPECT_EQ(toRect(clear.dest), (Rect{0, 0, 640, 480}));
        EXPECT_EQ(clear.value, 0u);
    }
}

TEST(GlobalLoading, TheBarsStepsDoNotWaitForTheRetraceInFullScreen)
{
    LoadedGame loaded("[Vyn]\r\nbRelease=No\r\n[VynDraw]\r\nbFullScreen=Yes\r\nbUseVSync=Yes\r\n");
    const platform::HeadlessVideo& device = *platform::HeadlessVideo::current();
    EXPECT_EQ(device.presentCount, Global::LOADING_STEPS);
    // Shows that the picture really went out by the full-screen flip; without that, the zero
    // retrace waits below would prove nothing.
    EXPECT_TRUE(device.lastWasFlip);
    EXPECT_EQ(device.retraceWaits, 0);
    EXPECT_TRUE(vyn->pVynDraw->bUseVSync) << "the game's frames still wait";
}

// Every asset in the order of loading, named by its file (a chain by its prefix).
const char* const LOAD_ORDER[] = {
    "gfx/progressbar", "gfx/salmonsky-tile.bmp", "gfx/fighter-2", "gfx/fighter", "gfx/engine",
    "gfx/chicken-red", "gfx/chicken-orange", "gfx/chicken-yellow", "gfx/chicken-green", "gfx/chicken-cyan",
    "gfx/chicken-blue", "gfx/chicken-purple", "gfx/chicken-pink", "gfx/chicken-attack", "gfx/chicken-sarge",
    "gfx/flyingsaucer", "gfx/smoke", "gfx/egg", "gfx/sparc", "gfx/crystal2", "gfx/crystal-double", "gfx/laser",
    "gfx/zigzag_0.bmp", "gfx/zigzag-small_0.bmp", "gfx/zigzag-big_0.bmp", "gfx/zigzag-purple",
    "gfx/chickenLegB", "gfx/roastchicken_0.bmp", "gfx/asteroid-small-rock", "gfx/asteroid-big-rock",
    "gfx/asteroid-small-fire", "gfx/asteroid-big-fire", "gfx/chicken-boss", "gfx/umbrella", "gfx/egg96_0.bmp",
    "gfx/motherEgg", "system/alphabet", "system/alphabet-s", "system/myriad9pt", "gfx/hud", "gfx/heart_0.bmp",
    "gfx/iconbomb_0.bmp", "gfx/smokeBubble", "gfx/shield2", "gfx/coin", "gfx/giftbox-red", "gfx/giftbox-green",
    "gfx/giftbox-yellow", "gfx/atom", "gfx/missile", "gfx/fork_0.bmp", "gfx/menuitem", "gfx/burgerjoint",
    "gfx/fighter360", "gfx/feather", "gfx/planet", "gfx/fighter-sideview", "system/halftone32",
    "gfx/chicken-intro40", "gfx/chicken-intro40Left", "gfx/chicken-intro80", "gfx/chicken-intro160",
    "gfx/cutscene_signattention_0.bmp", "gfx/cutscene_trafficlight", "gfx/pig-falling",
    "gfx/cutscene_gaspump_0.bmp", "gfx/cutscene_signstop_0.bmp", "gfx/cutscene_signarrow_0.bmp",
    "gfx/cutscene_signspeedlimit_0.bmp", "gfx/copcar", "gfx/cutscene_billboard_0.bmp",
    "gfx/cutscene_signbelt_0.bmp", "gfx/logo2-small_0.bmp", "system/logo2.bmp", "system/logo2-overlay_0.bmp",
    "system/vynDX.bmp", "system/Glimmerdyne.bmp", "system/Wexmoor.bmp", "system/qwlogo.bmp",
    "system/qwlogoglint", "channelLogo.bmp", "system/ending.bmp", "system/endingOverlay_0.bmp",
    "system/endingEarthPan_0.bmp", "sfx/tr3_239.wav", "sfx/laser.wav", "sfx/halflife_0040.wav",
    "sfx/gpbleep.wav", "sfx/laserLow.wav", "sfx/rdfx31.wav", "sfx/rdfx31-16k.wav", "sfx/fx39trimmed.wav",
    "sfx/fx39trimmed-16k.wav", "sfx/fx39start-11k.wav", "sfx/chomp.wav", "sfx/toon40.wav", "sfx/fx110.wav",
    "sfx/fx11.wav", "sfx/gpolice_12.wav", "sfx/fx113.wav", "sfx/gp82.wav", "sfx/cannonfire.wav",
    "sfx/mouselb.wav", "sfx/gasengstart.wav", "sfx/gasengstop.wav", "sfx/bonewah.wav", "sfx/fanfare.wav",
    "sfx/fanfar1.wav", "sfx/mazemaniaB.wav", "sfx/hb12.wav", "sfx/dragnet.wav", "sfx/coinbnce.wav",
    "sfx/clickXP.wav", "sfx/skid.wav", "sfx/recordscratch.wav", "sfx/crack.wav", "sfx/carhorn.wav",
    "sfx/police.wav", "sfx/cursing.wav", "sfx/mod0.wav", "sfx/mod1.wav", "sfx/mod2.wav", "sfx/justtofunk0.wav",
    "sfx/justtofunk1.wav", "sfx/justtofunk2.wav", "sfx/justtofunk3.wav", "sfx/justtofunk4.wav",
    "sfx/justtofunk5.wav", "sfx/shortage0.wav", "sfx/shortage1.wav", "sfx/shortage2.wav", "sfx/shortage3.wav",
    "sfx/hohwin.wav", "sfx/melorise.wav",
};

// Gives an asset the name used in LOAD_ORDER and SETTINGS. A chain is named by its first frame
// without the ending, so "gfx/egg_0.bmp" becomes "gfx/egg", while a single image keeps its whole
// file name, such as "gfx/egg96_0.bmp". A chain must have at least one frame, and that frame's
// name must end in "_0.bmp". An item of any other type gives "?", which matches no entry of the
// tables.
std::string assetName(ListItem* item)
{
    if (auto* chain = dynamic_cast<SurfaceChain*>(item)) {
        const std::string first = chain->getSurf(0)->fileName;
        return first.substr(0, first.size() - std::string("_0.bmp").size());
    }
    if (auto* image = dynamic_cast<Surface*>(item)) return image->fileName;
    if (auto* font = dynamic_cast<Font*>(item)) return font->prefix;
    if (auto* sound = dynamic_cast<Sound*>(item)) return sound->fileName;
    return "?";
}

// What follows a frame once its delay has run out.
enum class Link { Hold, Loop, End, EndAfterFirst };
// Which frames are drawn without the colour key.
enum class Opaque { None, All, Last };
// The hotspot: a keypad anchor (5 the centre, the loaders' default) or the fork's point.
constexpr int FORK_POINT = -1;

// The wanted settings of one image, applied to all its frames. The member defaults are the
// loaders' own defaults, so a row names only what differs, and an image without a row is checked
// against a default-built value. Changing a default here changes what is expected of every image
// that does not set it.
struct AssetSettings {
    const char* name;
    int anchor = 5;
    Opaque opaque = Opaque::None;
    double scale = 1.0;
    Link link = Link::Hold;
    int delay = 1;
    int firstDelay = 0;  // when not 0, frame 0's delay
    int lastDelay = 0;   // when not 0, the last frame's delay
};

// Every asset with settings of its own; all other images keep the loaders' defaults.
const AssetSettings SETTINGS[] = {
    {.name = "gfx/salmonsky-tile.bmp", .anchor = 7, .opaque = Opaque::All},
    {.name = "gfx/fighter-2", .scale = 0.5},
    {.name = "gfx/fighter", .scale = 0.5},
    {.name = "gfx/chicken-red", .scale = 0.75},
    {.name = "gfx/chicken-orange", .scale = 0.75},
    {.name = "gfx/chicken-yellow", .scale = 0.75},
    {.name = "gfx/chicken-green", .scale = 0.75},
    {.name = "gfx/chicken-cyan", .scale = 0.75},
    {.name = "gfx/chicken-blue", .scale = 0.75},
    {.name = "gfx/chicken-purple", .scale = 0.75},
    {.name = "gfx/chicken-pink", .scale = 0.75},
    {.name = "gfx/chicken-attack", .scale = 0.75},
    {.name = "gfx/chicken-sarge", .scale = 0.75},
    {.name = "gfx/chicken-boss", .scale = 0.75},
    {.name = "gfx/motherEgg", .scale = 0.75},
    {.name = "gfx/flyingsaucer", .scale = 0.75, .link = Link::Loop},
    {.name = "gfx/smoke", .link = Link::End},
    {.name = "gfx/smokeBubble", .link = Link::End},
    {.name = "system/qwlogoglint", .link = Link::End},
    {.name = "gfx/egg", .link = Link::EndAfterFirst, .lastDelay = 50},
    {.name = "gfx/crystal2", .scale = 0.25},
    {.name = "gfx/crystal-double", .scale = 0.5},
    {.name = "gfx/zigzag-purple", .scale = 0.5},
    {.name = "gfx/laser", .anchor = 8},
    {.name = "gfx/zigzag_0.bmp", .scale = 0.25},
    {.name = "gfx/zigzag-small_0.bmp", .scale = 0.25},
    {.name = "gfx/zigzag-big_0.bmp", .scale = 0.25},
    {.name = "gfx/egg96_0.bmp", .scale = 0.75},
    {.name = "gfx/asteroid-small-rock", .link = Link::Loop},
    {.name = "gfx/asteroid-big-rock", .link = Link::Loop},
    {.name = "gfx/asteroid-small-fire", .link = Link::Loop},
    {.name = "gfx/asteroid-big-fire", .link = Link::Loop},
    {.name = "gfx/coin", .link = Link::Loop},
    {.name = "gfx/giftbox-red", .link = Link::Loop},
    {.name = "gfx/giftbox-green", .link = Link::Loop},
    {.name = "gfx/giftbox-yellow", .link = Link::Loop},
    {.name = "gfx/atom", .link = Link::Loop},
    {.name = "gfx/pig-falling", .link = Link::Loop},
    {.name = "gfx/burgerjoint", .link = Link::Loop, .delay = 25},
    {.name = "gfx/copcar", .link = Link::Loop, .firstDelay = 2},
    {.name = "gfx/fork_0.bmp", .anchor = FORK_POINT},
    {.name = "system/halftone32", .anchor = 7, .opaque = Opaque::Last},
    {.name = "system/logo2.bmp", .anchor = 7, .opaque = Opaque::All},
    {.name = "system/qwlogo.bmp", .anchor = 7, .opaque = Opaque::All},
    {.name = "system/ending.bmp", .anchor = 7, .opaque = Opaque::All},
    {.name = "system/endingOverlay_0.bmp", .anchor = 8},
    {.name = "system/endingEarthPan_0.bmp", .anchor = 3},
};

// Turns an anchor into pixels for one frame, since the frames of a chain may differ in size. 7 is
// the top left corner, 8 the middle of the top edge and 3 the bottom right corner; every other
// number falls to the centre. Halves are rounded down: a frame 33 wide has its centre at 16.
Point hotspotOf(int anchor, const Surface& frame)
{
    switch (anchor) {
    case 7: return {0, 0};
    case 8: return {frame.width / 2, 0};
    case 3: return {frame.width, frame.height};
    case FORK_POINT: return {6, 6};
    default: return {frame.width / 2, frame.height / 2};
    }
}

// Frame i of n as the settings want it, and as it is, in one line each.
std::string describeFrame(const Surface& frame, int i, int n, Surface* const* frames)
{
    // The order of these tests matters. A link to itself is recognised before a link to frame 0,
    // so a looping chain of one frame reads "itself", as expectedFrame also has it. The check of i
    // + 1 against n keeps the last frame from reading past the array. A link that fits none of the
    // cases stays "another frame", which expectedFrame never produces and which therefore fails
    // the comparison.
    std::string next = "another frame";
    if (frame.pNextFrame == nullptr) next = "nothing";
    else if (frame.pNextFrame == &frame) next = "itself";
    else if (i + 1 < n && frame.pNextFrame == frames[i + 1]) next = "the next frame";
    else if (frame.pNextFrame == frames[0]) next = "frame 0";
    // The wording has to stay identical to that in expectedFrame, since the two strings are
    // compared whole. Both write the scale with std::to_string, so 0.75 reads 0.750000 on either
    // side.
    return "hotspot (" + std::to_string(frame.hotX) + ", " + std::to_string(frame.hotY) + ")" +
           (frame.blitFlags == 0 ? " opaque" : " keyed") + " scale " + std::to_string(frame.collisionScale) +
           " delay " + std::to_string(frame.frameDelay) + " then " + next;
}

// Builds the text describeFrame should give for frame i of n. The real frame is used only for its
// width and height, which the hotspot is computed from; everything else comes from the settings
// row.
std::string expectedFrame(const AssetSettings& want, const Surface& frame, int i, int n)
{
    const bool last = i == n - 1;
    const bool opaque = want.opaque == Opaque::All || (want.opaque == Opaque::Last && last);
    int delay = want.delay;
    // A first or last delay replaces the common one. In a chain of a single frame both apply, and
    // the last delay wins because it is set second.
    if (i == 0 && want.firstDelay != 0) delay = want.firstDelay;
    if (last && want.lastDelay != 0) delay = want.lastDelay;
    std::string next = "itself";
    // For the egg's EndAfterFirst with 8 frames, frame 0 leads to itself, frames 1 to 6 each to
    // the next, and frame 7 to nothing. The test for frame 0 comes first, so a chain of one frame
    // would hold and not end.
    switch (want.link) {
    case Link::Hold: break;
    case Link::Loop: next = last ? (n == 1 ? "itself" : "frame 0") : "the next frame"; break;
    case Link::End: next = last ? "nothing" : "the next frame"; break;
    case Link::EndAfterFirst: next = i == 0 ? "itself" : (last ? "nothing" : "the next frame"); break;
    }
    const Point hot = hotspotOf(want.anchor, frame);
    return "hotspot (" + std::to_string(hot.x) + ", " + std::to_string(hot.y) + ")" + (opaque ? " opaque" : " keyed") +
           " scale " + std::to_string(want.scale) + " delay " + std::to_string(delay) + " then " + next;
}

TEST(GlobalAssets, EveryAssetLoadsInItsOrderAndTakesItsSettings)
{
    LoadedGame loaded;
    std::vector<std::string> order;
    std::vector<std::string> checked;
    for (ListItem* item = global->assets.children.pHead; item != nullptr; item = item->pNext) {
        // These two belong to the menu decoration added after the loading, so they have no place
        // in LOAD_ORDER.
        if (item == global->menuFront || item == global->menuBack) continue;
        const std::string name = assetName(item);
        order.push_back(name);
        std::vector<Surface*> frames;
        if (auto* chain = dynamic_cast<SurfaceChain*>(item)) frames = chain->surfaces;
        else if (auto* image = dynamic_cast<Surface*>(item)) frames = {image};
        // Fonts and sounds have no frames of their own: only their place in the order is checked
        // here, and the fonts' settings follow further down.
        if (frames.empty()) continue;
        // Starts from the defaults, which stay in force when no row carries this name.
        AssetSettings want{.name = ""};
        for (const AssetSettings& row : SETTINGS) {
            if (name == row.name) {
                want = row;
                // Noted so that the count after the loop can reveal a row whose name is misspelt;
                // such a row would otherwise never be applied, and the image it was meant for
                // would be checked against the defaults.
                checked.push_back(name);
            }
        }
        const int n = static_cast<int>(frames.size());
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(describeFrame(*frames[i], i, n, frames.data()), expectedFrame(want, *frames[i], i, n))
                << name << " frame " << i << " of " << n;
        }
    }
    // Comparing the whole lists catches an asset that is missing, added or moved.
    EXPECT_EQ(order, std::vector<std::string>(std::begin(LOAD_ORDER), std::end(LOAD_ORDER)));
    EXPECT_EQ(checked.size(), std::size(SETTINGS)) << "every row names an image that was loaded";

    // The arrays by colour and by the weapon a box gives; the bar and the fonts.
    const char* const colours[] = {"red", "orange", "yellow", "green", "cyan", "blue", "purple", "pink"};
    // The index into imgChicken is the colour number, so the order of the names matters and not
    // only their presence.
    for (int c = 0; c < Global::CHICKEN_COLOURS; ++c) {
        EXPECT_EQ(assetName(global->imgChicken[c]), std::string("gfx/chicken-") + colours[c]);
    }
    const char* const boxes[] = {"red", "green", "yellow"};
    for (int w = 0; w < Global::GIFT_BOXES; ++w) {
        EXPECT_EQ(assetName(global->imgGiftBox[w]), std::string("gfx/giftbox-") + boxes[w]);
    }
    EXPECT_EQ(assetName(global->loadingBar), "gfx/progressbar");
    EXPECT_EQ(global->imgChannelLogo->bFromDisk, true) << "the one image read beside the program";
    EXPECT_EQ(global->imgEnding->bFromDisk, false);
    const struct {
        Font* font;
        const char* prefix;
        int spaceWidth;
    } fonts[] = {{global->fontBig, "system/alphabet", 8}, {global->fontSmall, "system/alphabet-s", 5},
                 {global->fontTiny, "system/myriad9pt", 2}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.prefix);
        EXPECT_EQ(f.font->prefix, f.prefix);
        EXPECT_EQ(f.font->spaceWidth, f.spaceWidth);
        for (int c = 0; c < 256; ++c) {
            // All 256 characters are checked, so the test also fails when any character besides
            // the two braces and the tilde stops advancing.
            EXPECT_EQ(f.font->noAdvance[c], c == '{' || c == '}' || c == '~') << "character " << c;
        }
    }
}

TEST(GlobalLoading, WritesTheRecordAfterTheEngineHasShutDown)
{
    auto loaded = std::make_unique<LoadedGame>();
    // Copied while the game is running; the files are then read by their full path in that folder.
    const std::filesystem::path dir = loaded->dir().path();
    EXPECT_FALSE(std::filesystem::exists(dir / "Pluckstormbrood2.hst"));
    // Deletes only the Global and keeps loaded, so its folder is still there for the checks below.
    // Deleting does not clear the pointer, and global is set to null so that nothing later uses or
    // deletes the dead object.
    delete global;
    global = nullptr;
    EXPECT_EQ(std::filesystem::file_size(dir / "Pluckstormbrood2.hst"), 2000u);
    const auto lines = logLines(dir / "Pluckstormbrood2.log");
    ASSERT_FALSE(lines.empty());
    // The engine's clean exit must be the last line, so writing the record may not log anything
    // after it.
    EXPECT_EQ(lines.back(), "Vyn::~Vyn(): Clean exit.");
}

TEST(GlobalLoadingDeathTest, AMissingArchiveIsFatal)
{
    // The block runs in a child process, so the backend, folder and globals it sets never reach
    // the other tests. No built data is copied into the folder, which is why init cannot find the
    // archive. The text is matched as a regular expression against what the child writes to
    // stderr.
    EXPECT_EXIT(
        {
            TempWorkDir dir;
            platform::setBackend(platform::BackendKind::Headless);
            writeFileBytes("Pluckstormbrood2.cfg", "[Vyn]\r\nbRelease=No\r\n");
            global = new Global();
            global->init();
        },
        ::testing::ExitedWithCode(255), "File 'Pluckstormbrood2.dat' does not exist.");
}

}  // namespace
