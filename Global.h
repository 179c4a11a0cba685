#pragma once
// The root object of the game: every loaded asset, the three fonts, the persistent record,
// the screen stack, the menu screens and the decoration they share, and the running game.
// Asset members are named after their files: "gfx/chicken-boss" fills imgChickenBoss.
#include "engine/ObjectList.h"
#include "game/core/SaveData.h"

#include <string>

class Context;
class ContextGame;
class ContextManager;
class ContextRedefine;
class Font;
class Sound;
class Sprite;
class Surface;
class SurfaceChain;

class Global {
public:
    static constexpr int LOADING_STEPS = 150;
    static constexpr int CHICKEN_COLOURS = 8;  // red, orange, yellow, green, cyan, blue, purple, pink
    static constexpr int GIFT_BOXES = 3;       // red, green, yellow: indexed by the weapon a box gives

    Global();
    ~Global();
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    void init();
    void loadAssets();
    void updateLoadingBar();
    // Steps of init after the loading, public so that tests build the menus over assets
    // of their own: the shared decoration, then the menu screens and the screen stack.
    void buildDecoration();
    void buildScreens();

    int loadingStep = 0;
    ObjectList assets;  // owns every asset and the menus' shared decoration
    SurfaceChain* loadingBar = nullptr;  // "gfx/progressbar"
    SaveData saveData;
    ContextManager* contextStack = nullptr;
    Context* mainMenu = nullptr;
    Context* quitConfirm = nullptr;
    Context* optionsMenu = nullptr;
    ContextRedefine* redefineScreen = nullptr;
    Context* controlsMenu = nullptr;
    Context* highScoreOptionsMenu = nullptr;
    ContextGame* game = nullptr;

    Font* fontBig = nullptr;    // "system/alphabet"
    Font* fontSmall = nullptr;  // "system/alphabet-s"
    Font* fontTiny = nullptr;   // "system/myriad9pt"
    SurfaceChain* imgChicken[CHICKEN_COLOURS] = {};
    SurfaceChain* imgGiftBox[GIFT_BOXES] = {};

    Surface* imgSalmonskyTile = nullptr;  // "gfx/salmonsky-tile.bmp"
    SurfaceChain* imgFighter2 = nullptr;  // "gfx/fighter-2"
    SurfaceChain* imgFighter = nullptr;  // "gfx/fighter"
    SurfaceChain* imgEngine = nullptr;  // "gfx/engine"
    SurfaceChain* imgChickenAttack = nullptr;  // "gfx/chicken-attack"
    SurfaceChain* imgChickenSarge = nullptr;  // "gfx/chicken-sarge"
    SurfaceChain* imgFlyingsaucer = nullptr;  // "gfx/flyingsaucer"
    SurfaceChain* imgSmoke = nullptr;  // "gfx/smoke"
    SurfaceChain* imgEgg = nullptr;  // "gfx/egg"
    SurfaceChain* imgSparc = nullptr;  // "gfx/sparc"
    SurfaceChain* imgCrystal2 = nullptr;  // "gfx/crystal2"
    SurfaceChain* imgCrystalDouble = nullptr;  // "gfx/crystal-double"
    SurfaceChain* imgLaser = nullptr;  // "gfx/laser"
    Surface* imgZigzag = nullptr;  // "gfx/zigzag_0.bmp"
    Surface* imgZigzagSmall = nullptr;  // "gfx/zigzag-small_0.bmp"
    Surface* imgZigzagBig = nullptr;  // "gfx/zigzag-big_0.bmp"
    SurfaceChain* imgZigzagPurple = nullptr;  // "gfx/zigzag-purple"
    SurfaceChain* imgChickenLegB = nullptr;  // "gfx/chickenLegB"
    Surface* imgRoastchicken = nullptr;  // "gfx/roastchicken_0.bmp"
    SurfaceChain* imgAsteroidSmallRock = nullptr;  // "gfx/asteroid-small-rock"
    SurfaceChain* imgAsteroidBigRock = nullptr;  // "gfx/asteroid-big-rock"
    SurfaceChain* imgAsteroidSmallFire = nullptr;  // "gfx/asteroid-small-fire"
    SurfaceChain* imgAsteroidBigFire = nullptr;  // "gfx/asteroid-big-fire"
    SurfaceChain* imgChickenBoss = nullptr;  // "gfx/chicken-boss"
    SurfaceChain* imgUmbrella = nullptr;  // "gfx/umbrella"
    Surface* imgEgg96 = nullptr;  // "gfx/egg96_0.bmp"
    SurfaceChain* imgMotherEgg = nullptr;  // "gfx/motherEgg"
    SurfaceChain* imgHud = nullptr;  // "gfx/hud"
    Surface* imgHeart = nullptr;  // "gfx/heart_0.bmp"
    Surface* imgIconbomb = nullptr;  // "gfx/iconbomb_0.bmp"
    SurfaceChain* imgSmokeBubble = nullptr;  // "gfx/smokeBubble"
    SurfaceChain* imgShield2 = nullptr;  // "gfx/shield2"
    SurfaceChain* imgCoin = nullptr;  // "gfx/coin"
    SurfaceChain* imgAtom = nullptr;  // "gfx/atom"
    SurfaceChain* imgMissile = nullptr;  // "gfx/missile"
    Surface* imgFork = nullptr;  // "gfx/fork_0.bmp"
    SurfaceChain* imgMenuitem = nullptr;  // "gfx/menuitem"
    SurfaceChain* imgBurgerjoint = nullptr;  // "gfx/burgerjoint"
    SurfaceChain* imgFighter360 = nullptr;  // "gfx/fighter360"
    SurfaceChain* imgFeather = nullptr;  // "gfx/feather"
    SurfaceChain* imgPlanet = nullptr;  // "gfx/planet"
    SurfaceChain* imgFighterSideview = nullptr;  // "gfx/fighter-sideview"
    SurfaceChain* imgHalftone32 = nullptr;  // "system/halftone32"
    SurfaceChain* imgChickenIntro40 = nullptr;  // "gfx/chicken-intro40"
    SurfaceChain* imgChickenIntro40Left = nullptr;  // "gfx/chicken-intro40Left"
    SurfaceChain* imgChickenIntro80 = nullptr;  // "gfx/chicken-intro80"
    SurfaceChain* imgChickenIntro160 = nullptr;  // "gfx/chicken-intro160"
    Surface* imgCutsceneSignattention = nullptr;  // "gfx/cutscene_signattention_0.bmp"
    SurfaceChain* imgCutsceneTrafficlight = nullptr;  // "gfx/cutscene_trafficlight"
    SurfaceChain* imgPigFalling = nullptr;  // "gfx/pig-falling"
    Surface* imgCutsceneGaspump = nullptr;  // "gfx/cutscene_gaspump_0.bmp"
    Surface* imgCutsceneSignstop = nullptr;  // "gfx/cutscene_signstop_0.bmp"
    Surface* imgCutsceneSignarrow = nullptr;  // "gfx/cutscene_signarrow_0.bmp"
    Surface* imgCutsceneSignspeedlimit = nullptr;  // "gfx/cutscene_signspeedlimit_0.bmp"
    SurfaceChain* imgCopcar = nullptr;  // "gfx/copcar"
    Surface* imgCutsceneBillboard = nullptr;  // "gfx/cutscene_billboard_0.bmp"
    Surface* imgCutsceneSignbelt = nullptr;  // "gfx/cutscene_signbelt_0.bmp"
    Surface* imgLogo2Small = nullptr;  // "gfx/logo2-small_0.bmp"
    Surface* imgLogo2 = nullptr;  // "system/logo2.bmp"
    Surface* imgLogo2Overlay = nullptr;  // "system/logo2-overlay_0.bmp"
    Surface* imgVynDX = nullptr;  // "system/vynDX.bmp"
    Surface* imgGlimmerdyne = nullptr;  // "system/Glimmerdyne.bmp"
    Surface* imgWexmoor = nullptr;  // "system/Wexmoor.bmp"
    Surface* imgQwlogo = nullptr;  // "system/qwlogo.bmp"
    SurfaceChain* imgQwlogoglint = nullptr;  // "system/qwlogoglint"
    Surface* imgChannelLogo = nullptr;  // "channelLogo.bmp"
    Surface* imgEnding = nullptr;  // "system/ending.bmp"
    Surface* imgEndingOverlay = nullptr;  // "system/endingOverlay_0.bmp"
    Surface* imgEndingEarthPan = nullptr;  // "system/endingEarthPan_0.bmp"
    Sound* sndTr3239 = nullptr;  // "sfx/tr3_239.wav"
    Sound* sndLaser = nullptr;  // "sfx/laser.wav"
    Sound* sndHalflife0040 = nullptr;  // "sfx/halflife_0040.wav"
    Sound* sndGpbleep = nullptr;  // "sfx/gpbleep.wav"
    Sound* sndLaserLow = nullptr;  // "sfx/laserLow.wav"
    Sound* sndRdfx31 = nullptr;  // "sfx/rdfx31.wav"
    Sound* sndRdfx3116k = nullptr;  // "sfx/rdfx31-16k.wav"
    Sound* sndFx39trimmed = nullptr;  // "sfx/fx39trimmed.wav"
    Sound* sndFx39trimmed16k = nullptr;  // "sfx/fx39trimmed-16k.wav"
    Sound* sndFx39start11k = nullptr;  // "sfx/fx39start-11k.wav"
    Sound* sndChomp = nullptr;  // "sfx/chomp.wav"
    Sound* sndToon40 = nullptr;  // "sfx/toon40.wav"
    Sound* sndFx110 = nullptr;  // "sfx/fx110.wav"
    Sound* sndFx11 = nullptr;  // "sfx/fx11.wav"
    Sound* sndGpolice12 = nullptr;  // "sfx/gpolice_12.wav"
    Sound* sndFx113 = nullptr;  // "sfx/fx113.wav"
    Sound* sndGp82 = nullptr;  // "sfx/gp82.wav"
    Sound* sndCannonfire = nullptr;  // "sfx/cannonfire.wav"
    Sound* sndMouselb = nullptr;  // "sfx/mouselb.wav"
    Sound* sndGasengstart = nullptr;  // "sfx/gasengstart.wav"
    Sound* sndGasengstop = nullptr;  // "sfx/gasengstop.wav"
    Sound* sndBonewah = nullptr;  // "sfx/bonewah.wav"
    Sound* sndFanfare = nullptr;  // "sfx/fanfare.wav"
    Sound* sndFanfar1 = nullptr;  // "sfx/fanfar1.wav"
    Sound* sndMazemaniaB = nullptr;  // "sfx/mazemaniaB.wav"
    Sound* sndHb12 = nullptr;  // "sfx/hb12.wav"
    Sound* sndDragnet = nullptr;  // "sfx/dragnet.wav"
    Sound* sndCoinbnce = nullptr;  // "sfx/coinbnce.wav"
    Sound* sndClickXP = nullptr;  // "sfx/clickXP.wav"
    Sound* sndSkid = nullptr;  // "sfx/skid.wav"
    Sound* sndRecordscratch = nullptr;  // "sfx/recordscratch.wav"
    Sound* sndCrack = nullptr;  // "sfx/crack.wav"
    Sound* sndCarhorn = nullptr;  // "sfx/carhorn.wav"
    Sound* sndPolice = nullptr;  // "sfx/police.wav"
    Sound* sndCursing = nullptr;  // "sfx/cursing.wav"
    Sound* sndMod0 = nullptr;  // "sfx/mod0.wav"
    Sound* sndMod1 = nullptr;  // "sfx/mod1.wav"
    Sound* sndMod2 = nullptr;  // "sfx/mod2.wav"
    Sound* sndJusttofunk0 = nullptr;  // "sfx/justtofunk0.wav"
    Sound* sndJusttofunk1 = nullptr;  // "sfx/justtofunk1.wav"
    Sound* sndJusttofunk2 = nullptr;  // "sfx/justtofunk2.wav"
    Sound* sndJusttofunk3 = nullptr;  // "sfx/justtofunk3.wav"
    Sound* sndJusttofunk4 = nullptr;  // "sfx/justtofunk4.wav"
    Sound* sndJusttofunk5 = nullptr;  // "sfx/justtofunk5.wav"
    Sound* sndShortage0 = nullptr;  // "sfx/shortage0.wav"
    Sound* sndShortage1 = nullptr;  // "sfx/shortage1.wav"
    Sound* sndShortage2 = nullptr;  // "sfx/shortage2.wav"
    Sound* sndShortage3 = nullptr;  // "sfx/shortage3.wav"
    Sound* sndHohwin = nullptr;  // "sfx/hohwin.wav"
    Sound* sndMelorise = nullptr;  // "sfx/melorise.wav"

    // The menus' shared decoration: the small logo in front, the sky and chicken behind.
    Sprite* menuFront = nullptr;
    ObjectList* menuBack = nullptr;

private:
    void loadChain(SurfaceChain*& member, const char* prefix);
    void loadImage(Surface*& member, const char* fileName);
    void loadFont(Font*& member, const char* prefix);
    void loadSound(Sound*& member, const char* fileName);
    void added(ListItem* asset);
};

extern Global* global;

// The frame of an n-frame rotation chain (frame 0 up, turning clockwise) nearest to a
// heading in radians.
int angleToFrame(double angle, int frameCount);
Surface* getSurfForAngle(double angle, SurfaceChain* chain);
// 1234567 -> "1,234,567".
std::string formatThousands(int value);
