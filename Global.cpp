/*
 * Builds the game's root object and takes it apart again, with helpers beside it that turn
 * headings into frames and numbers into text. init starts the engine, loads the assets, then
 * builds the menu decoration and the screens, and each stage uses what the earlier ones made. Each
 * load passes through added, which hands the asset to the assets list and moves the loading bar
 * on. The named members only borrow those assets: the list deletes them, after the screens are
 * gone and before the engine goes.
 */
#include "Global.h"

#include "engine/ErrorManager.h"
#include "engine/FileManager.h"
#include "engine/Font.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/VynDraw.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "game/effects/MouseBackground.h"
#include "game/menus/ContextRedefine.h"
#include "game/menus/MenuChicken.h"
#include "game/menus/MenuScreens.h"
#include "game/play/ContextGame.h"

#include <cmath>
#include <numbers>

// CMainFrame::OnCreate sets this before it calls init, so code that init runs can already reach
// the object through it. OnClose nulls it only after the delete, so it still points here while the
// destructor runs.
Global* global = nullptr;

namespace {

// Modes for the first argument of SurfaceChain::link. The values must stay equal to the ones link
// expects, since they are passed as plain integers.
constexpr int LINK_END = 0;
constexpr int LINK_LOOP = 2;

// Gives all frames of a chain the same delay. To change a single frame, loadAssets writes to
// getSurf(i)->frameDelay directly.
void setFrameDelay(SurfaceChain* chain, int frames)
{
    for (int i = 0; i < chain->count; ++i) {
        chain->getSurf(i)->frameDelay = frames;
    }
}

// Braces and the tilde print without moving the pen, so they can overlay the next glyph.
void setNoAdvance(Font* font)
{
    font->noAdvance['{'] = true;
    font->noAdvance['}'] = true;
    font->noAdvance['~'] = true;
}

}  // namespace

// Leaves the pointers null and loads nothing. The work waits for init, because the global pointer
// can be set only once the constructor has returned.
Global::Global() = default;

// Takes things down from user to used: screens first, then the game and the stack, then the assets
// they draw with, and the engine last.
Global::~Global()
{
    // The stack is null when the object is destroyed before buildScreens has run.
    if (contextStack != nullptr) {
        contextStack->deleteOneShowingScreens();
    }
    // Takes the pointer by reference so that the member itself becomes null, and is generic
    // because redefineScreen has another type than the other screens. A screen that was never
    // built is null, and deleting null does nothing.
    auto deleteScreen = [](auto*& screen) {
        delete screen;
        screen = nullptr;
    };
    deleteScreen(quitConfirm);
    deleteScreen(controlsMenu);
    deleteScreen(optionsMenu);
    deleteScreen(redefineScreen);
    deleteScreen(mainMenu);
    deleteScreen(highScoreOptionsMenu);
    delete game;
    game = nullptr;
    delete contextStack;
    contextStack = nullptr;
    // This must follow the screens, since redefineScreen for one holds menuBack and menuFront,
    // which belong to this list. It must precede the delete of vyn, so that the assets go while
    // the engine still exists.
    assets.children.deleteAll();
    delete vyn;
    // saveData is written by its own destructor, after the engine has shut down.
}

// Stored before the bar's step, so that the bar itself can show its first step.
void Global::added(ListItem* asset)
{
    assets.children.append(asset);
    updateLoadingBar();
}

// The member is a reference to the pointer and is filled before added runs. The first load depends
// on this: it fills loadingBar, and added then draws with loadingBar at once.
void Global::loadChain(SurfaceChain*& member, const char* prefix)
{
    member = new SurfaceChain(prefix);
    added(member);
}

void Global::loadImage(Surface*& member, const char* fileName)
{
    member = new Surface(fileName);
    added(member);
}

void Global::loadFont(Font*& member, const char* prefix)
{
    member = new Font(prefix);
    added(member);
}

void Global::loadSound(Sound*& member, const char* fileName)
{
    member = new Sound(fileName);
    added(member);
}

// Advances the count by one step and draws the whole picture again: the empty bar, then the left
// part of the full bar over it at the same position. It needs a running engine and a loadingBar
// with at least two frames.
void Global::updateLoadingBar()
{
    ++loadingStep;
    Surface* back = vyn->pVynDraw->pBackSurface;
    back->fill(nullptr, 0);
    Surface* empty = loadingBar->getSurf(0);
    empty->draw(back, 320, 240, nullptr, nullptr, 1.0);
    // Multiplying before dividing keeps the integer result useful: a bar 300 wide at step 75 shows
    // 300 * 75 / 150 = 150 pixels, while 75 / 150 taken first would give 0 until the very last
    // step.
    RECT shown{0, 0, empty->width * loadingStep / LOADING_STEPS, empty->height};
    loadingBar->getSurf(1)->draw(back, 320, 240, &shown, nullptr, 1.0);
    // Each step shows as soon as it is drawn: the retrace paces the game's frames, and 150
    // waits for it would hold the start for two and a half seconds at 60 Hz.
    VynDraw* draw = vyn->pVynDraw;
    // The setting is kept and put back after the flip, so the frames of the game still follow
    // whatever was chosen for them.
    const bool vsync = draw->bUseVSync;
    draw->bUseVSync = false;
    draw->flip();
    draw->bUseVSync = vsync;
}

// Loads the assets in a fixed order and adjusts each one right after its load, before any screen
// or sprite can use it. A new asset needs a member, a load line here and room within
// LOADING_STEPS, or the bar would be asked for more than its full width.
void Global::loadAssets()
{
    // Must stay the first load, because every later one draws this bar.
    loadChain(loadingBar, "gfx/progressbar");
    loadImage(imgSalmonskyTile, "gfx/salmonsky-tile.bmp");
    imgSalmonskyTile->setHotspot(0);
    imgSalmonskyTile->blitFlags = 0;
    loadChain(imgFighter2, "gfx/fighter-2");
    imgFighter2->setCollisionScale(0.5);
    loadChain(imgFighter, "gfx/fighter");
    imgFighter->setCollisionScale(0.5);
    loadChain(imgEngine, "gfx/engine");
    // The index is the colour, in the order listed at CHICKEN_COLOURS. Swapping two of these lines
    // would swap the colours for code that picks a chicken by index.
    loadChain(imgChicken[0], "gfx/chicken-red");
    imgChicken[0]->setCollisionScale(0.75);
    loadChain(imgChicken[1], "gfx/chicken-orange");
    imgChicken[1]->setCollisionScale(0.75);
    loadChain(imgChicken[2], "gfx/chicken-yellow");
    imgChicken[2]->setCollisionScale(0.75);
    loadChain(imgChicken[3], "gfx/chicken-green");
    imgChicken[3]->setCollisionScale(0.75);
    loadChain(imgChicken[4], "gfx/chicken-cyan");
    imgChicken[4]->setCollisionScale(0.75);
    loadChain(imgChicken[5], "gfx/chicken-blue");
    imgChicken[5]->setCollisionScale(0.75);
    loadChain(imgChicken[6], "gfx/chicken-purple");
    imgChicken[6]->setCollisionScale(0.75);
    loadChain(imgChicken[7], "gfx/chicken-pink");
    imgChicken[7]->setCollisionScale(0.75);
    loadChain(imgChickenAttack, "gfx/chicken-attack");
    imgChickenAttack->setCollisionScale(0.75);
    loadChain(imgChickenSarge, "gfx/chicken-sarge");
    imgChickenSarge->setCollisionScale(0.75);
    loadChain(imgFlyingsaucer, "gfx/flyingsaucer");
    imgFlyingsaucer->setCollisionScale(0.75);
    imgFlyingsaucer->link(LINK_LOOP, 0, -1);
    loadChain(imgSmoke, "gfx/smoke");
    imgSmoke->link(LINK_END, 0, -1);
    loadChain(imgEgg, "gfx/egg");
    imgEgg->link(LINK_END, 1, -1);
    // Only the last frame gets this delay; count - 1 finds it however many frames the chain has.
    imgEgg->getSurf(imgEgg->count - 1)->frameDelay = 50;
    loadChain(imgSparc, "gfx/sparc");
    loadChain(imgCrystal2, "gfx/crystal2");
    imgCrystal2->setCollisionScale(0.25);
    loadChain(imgCrystalDouble, "gfx/crystal-double");
    imgCrystalDouble->setCollisionScale(0.5);
    loadChain(imgLaser, "gfx/laser");
    imgLaser->setHotspot(8);
    loadImage(imgZigzag, "gfx/zigzag_0.bmp");
    // A single Surface has its scale set through the field, where a chain has a method for it.
    imgZigzag->collisionScale = 0.25;
    loadImage(imgZigzagSmall, "gfx/zigzag-small_0.bmp");
    imgZigzagSmall->collisionScale = 0.25;
    loadImage(imgZigzagBig, "gfx/zigzag-big_0.bmp");
    imgZigzagBig->collisionScale = 0.25;
    loadChain(imgZigzagPurple, "gfx/zigzag-purple");
    imgZigzagPurple->setCollisionScale(0.5);
    loadChain(imgChickenLegB, "gfx/chickenLegB");
    loadImage(imgRoastchicken, "gfx/roastchicken_0.bmp");
    loadChain(imgAsteroidSmallRock, "gfx/asteroid-small-rock");
    imgAsteroidSmallRock->link(LINK_LOOP, 0, -1);
    loadChain(imgAsteroidBigRock, "gfx/asteroid-big-rock");
    imgAsteroidBigRock->link(LINK_LOOP, 0, -1);
    loadChain(imgAsteroidSmallFire, "gfx/asteroid-small-fire");
    imgAsteroidSmallFire->link(LINK_LOOP, 0, -1);
    loadChain(imgAsteroidBigFire, "gfx/asteroid-big-fire");
    imgAsteroidBigFire->link(LINK_LOOP, 0, -1);
    loadChain(imgChickenBoss, "gfx/chicken-boss");
    imgChickenBoss->setCollisionScale(0.75);
    loadChain(imgUmbrella, "gfx/umbrella");
    loadImage(imgEgg96, "gfx/egg96_0.bmp");
    imgEgg96->collisionScale = 0.75;
    loadChain(imgMotherEgg, "gfx/motherEgg");
    imgMotherEgg->setCollisionScale(0.75);
    loadFont(fontBig, "system/alphabet");
    // The setting belongs to one font, so each of the three needs its own call.
    setNoAdvance(fontBig);
    loadFont(fontSmall, "system/alphabet-s");
    setNoAdvance(fontSmall);
    fontSmall->spaceWidth = 5;
    loadFont(fontTiny, "system/myriad9pt");
    setNoAdvance(fontTiny);
    fontTiny->spaceWidth = 2;
    loadChain(imgHud, "gfx/hud");
    loadImage(imgHeart, "gfx/heart_0.bmp");
    loadImage(imgIconbomb, "gfx/iconbomb_0.bmp");
    loadChain(imgSmokeBubble, "gfx/smokeBubble");
    imgSmokeBubble->link(LINK_END, 0, -1);
    loadChain(imgShield2, "gfx/shield2");
    loadChain(imgCoin, "gfx/coin");
    imgCoin->link(LINK_LOOP, 0, -1);
    // The index is the weapon the box gives, so the order red, green, yellow is part of the game's
    // rules and not just of the loading.
    loadChain(imgGiftBox[0], "gfx/giftbox-red");
    imgGiftBox[0]->link(LINK_LOOP, 0, -1);
    loadChain(imgGiftBox[1], "gfx/giftbox-green");
    imgGiftBox[1]->link(LINK_LOOP, 0, -1);
    loadChain(imgGiftBox[2], "gfx/giftbox-yellow");
    imgGiftBox[2]->link(LINK_LOOP, 0, -1);
    loadChain(imgAtom, "gfx/atom");
    imgAtom->link(LINK_LOOP, 0, -1);
    loadChain(imgMissile, "gfx/missile");
    loadImage(imgFork, "gfx/fork_0.bmp");
    imgFork->hotX = 6;
    imgFork->hotY = 6;
    loadChain(imgMenuitem, "gfx/menuitem");
    loadChain(imgBurgerjoint, "gfx/burgerjoint");
    imgBurgerjoint->link(LINK_LOOP, 0, -1);
    setFrameDelay(imgBurgerjoint, 25);
    loadChain(imgFighter360, "gfx/fighter360");
    loadChain(imgFeather, "gfx/feather");
    loadChain(imgPlanet, "gfx/planet");
    loadChain(imgFighterSideview, "gfx/fighter-sideview");
    loadChain(imgHalftone32, "system/halftone32");
    imgHalftone32->setHotspot(0);
    imgHalftone32->getSurf(imgHalftone32->count - 1)->blitFlags = 0;
    loadChain(imgChickenIntro40, "gfx/chicken-intro40");
    loadChain(imgChickenIntro40Left, "gfx/chicken-intro40Left");
    loadChain(imgChickenIntro80, "gfx/chicken-intro80");
    loadChain(imgChickenIntro160, "gfx/chicken-intro160");
    loadImage(imgCutsceneSignattention, "gfx/cutscene_signattention_0.bmp");
    loadChain(imgCutsceneTrafficlight, "gfx/cutscene_trafficlight");
    loadChain(imgPigFalling, "gfx/pig-falling");
    imgPigFalling->link(LINK_LOOP, 0, -1);
    loadImage(imgCutsceneGaspump, "gfx/cutscene_gaspump_0.bmp");
    loadImage(imgCutsceneSignstop, "gfx/cutscene_signstop_0.bmp");
    loadImage(imgCutsceneSignarrow, "gfx/cutscene_signarrow_0.bmp");
    loadImage(imgCutsceneSignspeedlimit, "gfx/cutscene_signspeedlimit_0.bmp");
    loadChain(imgCopcar, "gfx/copcar");
    imgCopcar->link(LINK_LOOP, 0, -1);
    imgCopcar->getSurf(0)->frameDelay = 2;
    loadImage(imgCutsceneBillboard, "gfx/cutscene_billboard_0.bmp");
    loadImage(imgCutsceneSignbelt, "gfx/cutscene_signbelt_0.bmp");
    loadImage(imgLogo2Small, "gfx/logo2-small_0.bmp");
    loadImage(imgLogo2, "system/logo2.bmp");
    imgLogo2->setHotspot(0);
    imgLogo2->blitFlags = 0;
    loadImage(imgLogo2Overlay, "system/logo2-overlay_0.bmp");
    loadImage(imgVynDX, "system/vynDX.bmp");
    loadImage(imgGlimmerdyne, "system/Glimmerdyne.bmp");
    loadImage(imgWexmoor, "system/Wexmoor.bmp");
    loadImage(imgQwlogo, "system/qwlogo.bmp");
    imgQwlogo->setHotspot(0);
    imgQwlogo->blitFlags = 0;
    loadChain(imgQwlogoglint, "system/qwlogoglint");
    imgQwlogoglint->link(LINK_END, 0, -1);
    // The one image that always comes from the disk, beside the program.
    vyn->pFileManager->bForceDisk = true;
    loadImage(imgChannelLogo, "channelLogo.bmp");
    // Must be reset before the next load, or ending.bmp and everything after it would be looked
    // for on the disk as well.
    vyn->pFileManager->bForceDisk = false;
    loadImage(imgEnding, "system/ending.bmp");
    imgEnding->setHotspot(0);
    imgEnding->blitFlags = 0;
    loadImage(imgEndingOverlay, "system/endingOverlay_0.bmp");
    imgEndingOverlay->setHotspot(8);
    loadImage(imgEndingEarthPan, "system/endingEarthPan_0.bmp");
    imgEndingEarthPan->setHotspot(3);
    loadSound(sndTr3239, "sfx/tr3_239.wav");
    loadSound(sndLaser, "sfx/laser.wav");
    loadSound(sndHalflife0040, "sfx/halflife_0040.wav");
    loadSound(sndGpbleep, "sfx/gpbleep.wav");
    loadSound(sndLaserLow, "sfx/laserLow.wav");
    loadSound(sndRdfx31, "sfx/rdfx31.wav");
    loadSound(sndRdfx3116k, "sfx/rdfx31-16k.wav");
    loadSound(sndFx39trimmed, "sfx/fx39trimmed.wav");
    loadSound(sndFx39trimmed16k, "sfx/fx39trimmed-16k.wav");
    loadSound(sndFx39start11k, "sfx/fx39start-11k.wav");
    loadSound(sndChomp, "sfx/chomp.wav");
    loadSound(sndToon40, "sfx/toon40.wav");
    loadSound(sndFx110, "sfx/fx110.wav");
    loadSound(sndFx11, "sfx/fx11.wav");
    loadSound(sndGpolice12, "sfx/gpolice_12.wav");
    loadSound(sndFx113, "sfx/fx113.wav");
    loadSound(sndGp82, "sfx/gp82.wav");
    loadSound(sndCannonfire, "sfx/cannonfire.wav");
    loadSound(sndMouselb, "sfx/mouselb.wav");
    loadSound(sndGasengstart, "sfx/gasengstart.wav");
    loadSound(sndGasengstop, "sfx/gasengstop.wav");
    loadSound(sndBonewah, "sfx/bonewah.wav");
    loadSound(sndFanfare, "sfx/fanfare.wav");
    loadSound(sndFanfar1, "sfx/fanfar1.wav");
    loadSound(sndMazemaniaB, "sfx/mazemaniaB.wav");
    loadSound(sndHb12, "sfx/hb12.wav");
    loadSound(sndDragnet, "sfx/dragnet.wav");
    loadSound(sndCoinbnce, "sfx/coinbnce.wav");
    loadSound(sndClickXP, "sfx/clickXP.wav");
    loadSound(sndSkid, "sfx/skid.wav");
    loadSound(sndRecordscratch, "sfx/recordscratch.wav");
    loadSound(sndCrack, "sfx/crack.wav");
    loadSound(sndCarhorn, "sfx/carhorn.wav");
    loadSound(sndPolice, "sfx/police.wav");
    loadSound(sndCursing, "sfx/cursing.wav");
    loadSound(sndMod0, "sfx/mod0.wav");
    loadSound(sndMod1, "sfx/mod1.wav");
    loadSound(sndMod2, "sfx/mod2.wav");
    loadSound(sndJusttofunk0, "sfx/justtofunk0.wav");
    loadSound(sndJusttofunk1, "sfx/justtofunk1.wav");
    loadSound(sndJusttofunk2, "sfx/justtofunk2.wav");
    loadSound(sndJusttofunk3, "sfx/justtofunk3.wav");
    loadSound(sndJusttofunk4, "sfx/justtofunk4.wav");
    loadSound(sndJusttofunk5, "sfx/justtofunk5.wav");
    loadSound(sndShortage0, "sfx/shortage0.wav");
    loadSound(sndShortage1, "sfx/shortage1.wav");
    loadSound(sndShortage2, "sfx/shortage2.wav");
    loadSound(sndShortage3, "sfx/shortage3.wav");
    loadSound(sndHohwin, "sfx/hohwin.wav");
    loadSound(sndMelorise, "sfx/melorise.wav");
    // The loads above make 134 steps, so this adds the last 16 and the bar ends full. Adding an
    // asset shortens this loop, and LOADING_STEPS needs no change until the loads pass 150.
    while (loadingStep < LOADING_STEPS) {
        updateLoadingBar();
    }
}

// The order matters: the loading bar draws through vyn, the archive must be open before the assets
// are read from it, the decoration uses a loaded image, and the screens use the decoration. The
// window is shown first so that the bar can be seen.
void Global::init()
{
    vyn = new Vyn();
    vyn->pVynInput->bClipMouse = true;
    vyn->pVynDraw->showWindow();
    vyn->pFileManager->useWad("Pluckstormbrood2.dat");
    loadAssets();
    buildDecoration();
    buildScreens();
}

void Global::buildDecoration()
{
    menuFront = new Sprite(320, 75, imgLogo2Small);
    // Appended directly and not through added, which would also count a loading step and draw the
    // bar over the finished picture.
    assets.children.append(menuFront);
    menuBack = new ObjectList();
    assets.children.append(menuBack);
    // The chicken after the sky, so that it flies over it.
    menuBack->children.append(new MouseBackground());
    menuBack->children.append(new MenuChicken());
}

// Each screen exists before the screen whose button opens it is built.
void Global::buildScreens()
{
    // The order runs from the innermost menu outward: the redefine screen comes before the
    // controls menu, that before the options menu, and the main menu after all of them.
    highScoreOptionsMenu = newHighScoreOptionsMenu();
    redefineScreen = new ContextRedefine();
    // Borrowed from assets, so the screen must not outlive that list.
    redefineScreen->backObject = menuBack;
    redefineScreen->frontObject = menuFront;
    redefineScreen->showCursor = true;
    controlsMenu = newControlsMenu();
    optionsMenu = newOptionsMenu();
    mainMenu = newMainMenu();
    // The stack's cursor needs the fork image.
    contextStack = new ContextManager();
    quitConfirm = newQuitConfirm();
}

// Shifts the heading by a quarter turn so that up becomes 0, brings it into one turn, then rounds
// to the nearest frame. With 8 frames, heading 0 (right) becomes pi/2 and gives 2.5, cut to frame
// 2. frameCount must be at least 1.
int angleToFrame(double angle, int frameCount)
{
    constexpr double TWO_PI = 2.0 * std::numbers::pi;
    // A heading that is not a number would never come into range.
    if (!std::isfinite(angle)) {
        return 0;
    }
    double a = angle + std::numbers::pi / 2.0;
    // Far outside one turn, stepping by whole turns would take too long.
    if (std::fabs(a) > 64.0 * TWO_PI) {
        // fmod keeps the sign of its argument, so a negative heading is still negative here and
        // the loop below lifts it into range.
        a = std::fmod(a, TWO_PI);
    }
    while (a < 0.0) {
        a += TWO_PI;
    }
    while (a >= TWO_PI) {
        a -= TWO_PI;
    }
    // Adding half a frame before the cut rounds to the nearest frame, so each frame covers the
    // headings on both sides of its own direction.
    int frame = static_cast<int>((a + std::numbers::pi / frameCount) * frameCount / TWO_PI);
    while (frame < 0) {
        frame += frameCount;
    }
    // Headings just short of a full turn round up to frameCount, which is up again: with 8 frames,
    // 8.5 is cut to 8 and wraps to frame 0.
    while (frame > frameCount - 1) {
        frame -= frameCount;
    }
    return frame;
}

// The chain's own length sets the resolution: heading 0 picks frame 2 of 8, but frame 4 of 16.
Surface* getSurfForAngle(double angle, SurfaceChain* chain)
{
    return chain->getSurf(angleToFrame(angle, chain->count));
}

std::string formatThousands(int value)
{
    std::string digits = std::to_string(value);
    std::string out;
    const int length = static_cast<int>(digits.size());
    for (int i = 0; i < length; ++i) {
        const int fromRight = length - i;
        // A comma goes in where the digits still to come are a multiple of three: in 1234567
        // before the 2 (six left) and the 5 (three left). The test on i keeps 123 from starting
        // with a comma.
        if (i > 0 && fromRight % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}
