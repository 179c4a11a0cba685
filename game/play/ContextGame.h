#pragma once
// The screen on which a game is played, one per game, reached by every object of the game
// world through Global::game. It owns both players' state and head-up displays, the sky,
// four centred message lines and seven object lists that are at once the game's
// populations and its drawing layers, back to front: trails, enemy projectiles, player
// shots, bonuses, enemies, sparkles (then the two ships) and effects. Its state machine
// is the wave driver.
//
// Only .cpp files include this header; headers of the game world declare the class.
#include "engine/StateMachine.h"
#include "game/core/Context.h"
#include "game/effects/Oscillator.h"
#include "game/play/SolarSystem.h"
#include "game/play/WaveTitle.h"
#include "game/player/BonusKind.h"

class Background;
class Message;
class ObjectList;
class PlayerData;
class PlayerHud;

class ContextGame final : public Context, public StateMachine {
public:
    // The states of the wave driver.
    enum GameState : int32_t {
        nextWave = 1,
        announceWave = 2,
        spawnWave = 3,
        waveCleared = 4,
        systemIntro = 5,
        approach = 6,
        systemClear = 7,
        gameOver = 8,
        gameEnd = 9,
    };

    static constexpr int PLAYERS = 2;
    static constexpr int MESSAGE_LINES = 4;
    static constexpr double WAVE_END_DELAY = 1.0;  // seconds after the last enemy has gone
    static constexpr int BOSS_STAGE = STAGES - 1;
    static constexpr int BONUS_STAGE = STAGES - 2;
    static constexpr double WARP_SPEED = -32.0;  // the sky's speed between systems, pixels per frame

    // The extent of the formation's slots in this frame, pixels.
    struct FormationBox {
        int minX;
        int minY;
        int maxX;
        int maxY;
    };
    // What the box is reset to every frame: no slot yet.
    static constexpr FormationBox EMPTY_FORMATION = {640, 480, 0, 0};

    ContextGame();
    ~ContextGame() override;

    // Pushes the game marked finished (a player who joins clears the mark) and enters the
    // first state, which brings up the first system.
    void start();
    // One frame; overrides the update of both bases. Runs only while the game is the top
    // screen, so game time and every countdown stand still under another screen.
    void update() override;
    // The wave driver: each state's work, done once as it is entered.
    void onStateChange() override;

    // Players respawning or playing.
    int countPlayersInPlay() const;
    // Players in any state but absent.
    int countPlayersJoined() const;
    // A player in play for an enemy to attack, at random when both are; -1 when none is.
    int randomPlayer() const;
    // Before each system: the players in play fly in again, the layers but the enemies are
    // emptied and the message lines cleared.
    void clearLevel();
    // The start of every wave's announcement: per-wave flags and tallies, and the bonuses
    // given then.
    void prepareWave();
    // The end of a wave: the bonuses for how it was played.
    void awardWaveBonuses();
    // The current wave's enemies into the enemy list, or the bonus wave's refusal.
    void spawnEnemies();

    PlayerData* players[PLAYERS] = {};
    PlayerHud* huds[PLAYERS] = {};
    Background* background = nullptr;
    // y 125 small font, y 150 big font, y 190 small font, y 465 tiny font.
    Message* messageLines[MESSAGE_LINES] = {};
    ObjectList* enemies = nullptr;  // a wave ends when it is empty
    ObjectList* enemyProjectiles = nullptr;
    ObjectList* playerShots = nullptr;
    int wave = 0;    // 1 to 110; 0 before the first
    int stage = 0;   // wave within the system, 0 to 9
    int system = 0;  // 0 pluto to 10 the sun
    ObjectList* trails = nullptr;
    ObjectList* sparkles = nullptr;
    ObjectList* effects = nullptr;
    ObjectList* bonuses = nullptr;
    FormationBox formationBox = EMPTY_FORMATION;
    // The horizontal offset, pixels, that swaying paths add; it turns where the
    // formation's outermost slots would pass x 40 or x 600.
    Oscillator formationSway;
    bool firstKillOpen = true;
    bool missileUsedThisWave = false;
    bool missileUsedThisSystem = false;
    bool bonusDropped[BONUS_KINDS] = {};  // this kind already dropped in this wave
    double waveStartTime = 0.0;  // game time of the wave's announcement
    WaveTitle waveTitles[WaveTitle::WAVES + 1];  // by wave number; entry 0 unused
    bool gameWon = false;
    bool missileUsedThisGame = false;
    double maxShipDistance = 0.0;  // largest distance between the two ships in this wave

private:
    void enterNextWave();
    void announce();
    void openSystem();
    void approachSystem();
    void clearSystem();
    void endGame();
    void setHudsHidden(bool hidden);

    void swayFormation();
    void measureShipDistance();
    void updateLayers();
    // The fire asteroids that cross the sky of the last three systems: drawn and moving in
    // the effects layer, where nothing collides with them.
    void addDecorativeAsteroids();
    void noticeWaveEnd();
    void checkPause();
    void printDebugLine();
};
