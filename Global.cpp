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
#include "game/Context.h"
#include "game/ContextManager.h"

#include <cmath>
#include <numbers>

Global* global = nullptr;

namespace {

constexpr int LINK_END = 0;
constexpr int LINK_LOOP = 2;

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

Global::Global() = default;

Global::~Global()
{
    Context** screens[] = {&quitConfirm, &controlsMenu, &optionsMenu, &redefineScreen, &mainMenu,
                           &highScoreOptionsMenu};
    for (Context** screen : screens) {
        delete *screen;
        *screen = nullptr;
    }
    delete game;
    game = nullptr;
    delete contextStack;
    contextStack = nullptr;
    assets.children.deleteAll();
    delete vyn;
    // saveData is written by its own destructor, after the engine has shut down.
}

void Global::added(ListItem* asset)
{
    assets.children.append(asset);
    updateLoadingBar();
}

SurfaceChain* Global::loadChain(const char* prefix)
{
    auto* chain = new SurfaceChain(prefix);
    added(chain);
    return chain;
}

Surface* Global::loadImage(const char* fileName)
{
    auto* image = new Surface(fileName);
    added(image);
    return image;
}

Font* Global::loadFont(const char* prefix)
{
    auto* font = new Font(prefix);
    added(font);
    return font;
}

Sound* Global::loadSound(const char* fileName)
{
    auto* sound = new Sound(fileName);
    added(sound);
    return sound;
}

void Global::updateLoadingBar()
{
    ++loadingStep;
    Surface* back = vyn->pVynDraw->pBackSurface;
    back->fill(nullptr, 0);
    Surface* empty = loadingBar->getSurf(0);
    empty->draw(back, 320, 240, nullptr, nullptr, 1.0);
    RECT shown{0, 0, empty->width * loadingStep / LOADING_STEPS, empty->height};
    loadingBar->getSurf(1)->draw(back, 320, 240, &shown, nullptr, 1.0);
    vyn->pVynDraw->flip();
}

void Global::loadAssets()
{
    loadingBar = loadChain("gfx/progressbar");
    imgSalmonskyTile = loadImage("gfx/salmonsky-tile.bmp");
    imgSalmonskyTile->setHotspot(0);
    imgSalmonskyTile->blitFlags = 0;
    imgFighter2 = loadChain("gfx/fighter-2");
    imgFighter2->setCollisionScale(0.5);
    imgFighter = loadChain("gfx/fighter");
    imgFighter->setCollisionScale(0.5);
    imgEngine = loadChain("gfx/engine");
    imgChicken[0] = loadChain("gfx/chicken-red");
    imgChicken[0]->setCollisionScale(0.75);
    imgChicken[1] = loadChain("gfx/chicken-orange");
    imgChicken[1]->setCollisionScale(0.75);
    imgChicken[2] = loadChain("gfx/chicken-yellow");
    imgChicken[2]->setCollisionScale(0.75);
    imgChicken[3] = loadChain("gfx/chicken-green");
    imgChicken[3]->setCollisionScale(0.75);
    imgChicken[4] = loadChain("gfx/chicken-cyan");
    imgChicken[4]->setCollisionScale(0.75);
    imgChicken[5] = loadChain("gfx/chicken-blue");
    imgChicken[5]->setCollisionScale(0.75);
    imgChicken[6] = loadChain("gfx/chicken-purple");
    imgChicken[6]->setCollisionScale(0.75);
    imgChicken[7] = loadChain("gfx/chicken-pink");
    imgChicken[7]->setCollisionScale(0.75);
    imgChickenAttack = loadChain("gfx/chicken-attack");
    imgChickenAttack->setCollisionScale(0.75);
    imgChickenSarge = loadChain("gfx/chicken-sarge");
    imgChickenSarge->setCollisionScale(0.75);
    imgFlyingsaucer = loadChain("gfx/flyingsaucer");
    imgFlyingsaucer->setCollisionScale(0.75);
    imgFlyingsaucer->link(LINK_LOOP, 0, -1);
    imgSmoke = loadChain("gfx/smoke");
    imgSmoke->link(LINK_END, 0, -1);
    imgEgg = loadChain("gfx/egg");
    imgEgg->link(LINK_END, 1, -1);
    imgEgg->getSurf(imgEgg->count - 1)->frameDelay = 50;
    imgSparc = loadChain("gfx/sparc");
    imgCrystal2 = loadChain("gfx/crystal2");
    imgCrystal2->setCollisionScale(0.25);
    imgCrystalDouble = loadChain("gfx/crystal-double");
    imgCrystalDouble->setCollisionScale(0.5);
    imgLaser = loadChain("gfx/laser");
    imgLaser->setHotspot(8);
    imgZigzag = loadImage("gfx/zigzag_0.bmp");
    imgZigzag->collisionScale = 0.25;
    imgZigzagSmall = loadImage("gfx/zigzag-small_0.bmp");
    imgZigzagSmall->collisionScale = 0.25;
    imgZigzagBig = loadImage("gfx/zigzag-big_0.bmp");
    imgZigzagBig->collisionScale = 0.25;
    imgZigzagPurple = loadChain("gfx/zigzag-purple");
    imgZigzagPurple->setCollisionScale(0.5);
    imgChickenLegB = loadChain("gfx/chickenLegB");
    imgRoastchicken = loadImage("gfx/roastchicken_0.bmp");
    imgAsteroidSmallRock = loadChain("gfx/asteroid-small-rock");
    imgAsteroidSmallRock->link(LINK_LOOP, 0, -1);
    imgAsteroidBigRock = loadChain("gfx/asteroid-big-rock");
    imgAsteroidBigRock->link(LINK_LOOP, 0, -1);
    imgAsteroidSmallFire = loadChain("gfx/asteroid-small-fire");
    imgAsteroidSmallFire->link(LINK_LOOP, 0, -1);
    imgAsteroidBigFire = loadChain("gfx/asteroid-big-fire");
    imgAsteroidBigFire->link(LINK_LOOP, 0, -1);
    imgChickenBoss = loadChain("gfx/chicken-boss");
    imgChickenBoss->setCollisionScale(0.75);
    imgUmbrella = loadChain("gfx/umbrella");
    imgEgg96 = loadImage("gfx/egg96_0.bmp");
    imgEgg96->collisionScale = 0.75;
    imgMotherEgg = loadChain("gfx/motherEgg");
    imgMotherEgg->setCollisionScale(0.75);
    fontBig = loadFont("system/alphabet");
    setNoAdvance(fontBig);
    fontSmall = loadFont("system/alphabet-s");
    setNoAdvance(fontSmall);
    fontSmall->spaceWidth = 5;
    fontTiny = loadFont("system/myriad9pt");
    setNoAdvance(fontTiny);
    fontTiny->spaceWidth = 2;
    imgHud = loadChain("gfx/hud");
    imgHeart = loadImage("gfx/heart_0.bmp");
    imgIconbomb = loadImage("gfx/iconbomb_0.bmp");
    imgSmokeBubble = loadChain("gfx/smokeBubble");
    imgSmokeBubble->link(LINK_END, 0, -1);
    imgShield2 = loadChain("gfx/shield2");
    imgCoin = loadChain("gfx/coin");
    imgCoin->link(LINK_LOOP, 0, -1);
    imgGiftBox[0] = loadChain("gfx/giftbox-red");
    imgGiftBox[0]->link(LINK_LOOP, 0, -1);
    imgGiftBox[1] = loadChain("gfx/giftbox-green");
    imgGiftBox[1]->link(LINK_LOOP, 0, -1);
    imgGiftBox[2] = loadChain("gfx/giftbox-yellow");
    imgGiftBox[2]->link(LINK_LOOP, 0, -1);
    imgAtom = loadChain("gfx/atom");
    imgAtom->link(LINK_LOOP, 0, -1);
    imgMissile = loadChain("gfx/missile");
    imgFork = loadImage("gfx/fork_0.bmp");
    imgFork->hotX = 6;
    imgFork->hotY = 6;
    imgMenuitem = loadChain("gfx/menuitem");
    imgBurgerjoint = loadChain("gfx/burgerjoint");
    imgBurgerjoint->link(LINK_LOOP, 0, -1);
    setFrameDelay(imgBurgerjoint, 25);
    imgFighter360 = loadChain("gfx/fighter360");
    imgFeather = loadChain("gfx/feather");
    imgPlanet = loadChain("gfx/planet");
    imgFighterSideview = loadChain("gfx/fighter-sideview");
    imgHalftone32 = loadChain("system/halftone32");
    imgHalftone32->setHotspot(0);
    imgHalftone32->getSurf(imgHalftone32->count - 1)->blitFlags = 0;
    imgChickenIntro40 = loadChain("gfx/chicken-intro40");
    imgChickenIntro40Left = loadChain("gfx/chicken-intro40Left");
    imgChickenIntro80 = loadChain("gfx/chicken-intro80");
    imgChickenIntro160 = loadChain("gfx/chicken-intro160");
    imgCutsceneSignattention = loadImage("gfx/cutscene_signattention_0.bmp");
    imgCutsceneTrafficlight = loadChain("gfx/cutscene_trafficlight");
    imgPigFalling = loadChain("gfx/pig-falling");
    imgPigFalling->link(LINK_LOOP, 0, -1);
    imgCutsceneGaspump = loadImage("gfx/cutscene_gaspump_0.bmp");
    imgCutsceneSignstop = loadImage("gfx/cutscene_signstop_0.bmp");
    imgCutsceneSignarrow = loadImage("gfx/cutscene_signarrow_0.bmp");
    imgCutsceneSignspeedlimit = loadImage("gfx/cutscene_signspeedlimit_0.bmp");
    imgCopcar = loadChain("gfx/copcar");
    imgCopcar->link(LINK_LOOP, 0, -1);
    imgCopcar->getSurf(0)->frameDelay = 2;
    imgCutsceneBillboard = loadImage("gfx/cutscene_billboard_0.bmp");
    imgCutsceneSignbelt = loadImage("gfx/cutscene_signbelt_0.bmp");
    imgLogo2Small = loadImage("gfx/logo2-small_0.bmp");
    imgLogo2 = loadImage("system/logo2.bmp");
    imgLogo2->setHotspot(0);
    imgLogo2->blitFlags = 0;
    imgLogo2Overlay = loadImage("system/logo2-overlay_0.bmp");
    imgVynDX = loadImage("system/vynDX.bmp");
    imgGlimmerdyne = loadImage("system/Glimmerdyne.bmp");
    imgWexmoor = loadImage("system/Wexmoor.bmp");
    imgQwlogo = loadImage("system/qwlogo.bmp");
    imgQwlogo->setHotspot(0);
    imgQwlogo->blitFlags = 0;
    imgQwlogoglint = loadChain("system/qwlogoglint");
    imgQwlogoglint->link(LINK_END, 0, -1);
    // The one image that always comes from the disk, beside the program.
    vyn->pFileManager->bForceDisk = true;
    imgChannelLogo = loadImage("channelLogo.bmp");
    vyn->pFileManager->bForceDisk = false;
    imgEnding = loadImage("system/ending.bmp");
    imgEnding->setHotspot(0);
    imgEnding->blitFlags = 0;
    imgEndingOverlay = loadImage("system/endingOverlay_0.bmp");
    imgEndingOverlay->setHotspot(8);
    imgEndingEarthPan = loadImage("system/endingEarthPan_0.bmp");
    imgEndingEarthPan->setHotspot(3);
    sndTr3239 = loadSound("sfx/tr3_239.wav");
    sndLaser = loadSound("sfx/laser.wav");
    sndHalflife0040 = loadSound("sfx/halflife_0040.wav");
    sndGpbleep = loadSound("sfx/gpbleep.wav");
    sndLaserLow = loadSound("sfx/laserLow.wav");
    sndRdfx31 = loadSound("sfx/rdfx31.wav");
    sndRdfx3116k = loadSound("sfx/rdfx31-16k.wav");
    sndFx39trimmed = loadSound("sfx/fx39trimmed.wav");
    sndFx39trimmed16k = loadSound("sfx/fx39trimmed-16k.wav");
    sndFx39start11k = loadSound("sfx/fx39start-11k.wav");
    sndChomp = loadSound("sfx/chomp.wav");
    sndToon40 = loadSound("sfx/toon40.wav");
    sndFx110 = loadSound("sfx/fx110.wav");
    sndFx11 = loadSound("sfx/fx11.wav");
    sndGpolice12 = loadSound("sfx/gpolice_12.wav");
    sndFx113 = loadSound("sfx/fx113.wav");
    sndGp82 = loadSound("sfx/gp82.wav");
    sndCannonfire = loadSound("sfx/cannonfire.wav");
    sndMouselb = loadSound("sfx/mouselb.wav");
    sndGasengstart = loadSound("sfx/gasengstart.wav");
    sndGasengstop = loadSound("sfx/gasengstop.wav");
    sndBonewah = loadSound("sfx/bonewah.wav");
    sndFanfare = loadSound("sfx/fanfare.wav");
    sndFanfar1 = loadSound("sfx/fanfar1.wav");
    sndMazemaniaB = loadSound("sfx/mazemaniaB.wav");
    sndHb12 = loadSound("sfx/hb12.wav");
    sndDragnet = loadSound("sfx/dragnet.wav");
    sndCoinbnce = loadSound("sfx/coinbnce.wav");
    sndClickXP = loadSound("sfx/clickXP.wav");
    sndSkid = loadSound("sfx/skid.wav");
    sndRecordscratch = loadSound("sfx/recordscratch.wav");
    sndCrack = loadSound("sfx/crack.wav");
    sndCarhorn = loadSound("sfx/carhorn.wav");
    sndPolice = loadSound("sfx/police.wav");
    sndCursing = loadSound("sfx/cursing.wav");
    sndMod0 = loadSound("sfx/mod0.wav");
    sndMod1 = loadSound("sfx/mod1.wav");
    sndMod2 = loadSound("sfx/mod2.wav");
    sndJusttofunk0 = loadSound("sfx/justtofunk0.wav");
    sndJusttofunk1 = loadSound("sfx/justtofunk1.wav");
    sndJusttofunk2 = loadSound("sfx/justtofunk2.wav");
    sndJusttofunk3 = loadSound("sfx/justtofunk3.wav");
    sndJusttofunk4 = loadSound("sfx/justtofunk4.wav");
    sndJusttofunk5 = loadSound("sfx/justtofunk5.wav");
    sndShortage0 = loadSound("sfx/shortage0.wav");
    sndShortage1 = loadSound("sfx/shortage1.wav");
    sndShortage2 = loadSound("sfx/shortage2.wav");
    sndShortage3 = loadSound("sfx/shortage3.wav");
    sndHohwin = loadSound("sfx/hohwin.wav");
    sndMelorise = loadSound("sfx/melorise.wav");
    while (loadingStep < LOADING_STEPS) {
        updateLoadingBar();
    }
}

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
    assets.children.append(menuFront);
    menuBack = new ObjectList();
    assets.children.append(menuBack);
}

void Global::buildScreens()
{
    // The menus proper come later; until then the main menu is a plain screen that Escape
    // leaves, over the shared decoration.
    auto* menu = new Context();
    menu->backObject = menuBack;
    menu->frontObject = menuFront;
    menu->showCursor = true;
    mainMenu = menu;
    contextStack = new ContextManager();
    quitConfirm = new Context();
}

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
        a = std::fmod(a, TWO_PI);
    }
    while (a < 0.0) {
        a += TWO_PI;
    }
    while (a >= TWO_PI) {
        a -= TWO_PI;
    }
    int frame = static_cast<int>((a + std::numbers::pi / frameCount) * frameCount / TWO_PI);
    while (frame < 0) {
        frame += frameCount;
    }
    while (frame > frameCount - 1) {
        frame -= frameCount;
    }
    return frame;
}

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
        if (i > 0 && fromRight % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}
