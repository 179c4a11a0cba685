#pragma once
// One player's state during a game: whether the player has joined and is in play, the
// counters (each a ScrambledInt, so its plain value never stands in memory), the ship and
// the three weapons, the tallies of the current wave, and the scoring rules that belong to
// a player: extra lives, the kill bonuses, treasure, the life assist between two players
// who share lives, and the loss of a ship up to game over.
#include "engine/ListItem.h"
#include "engine/StateMachine.h"
#include "game/core/ScrambledInt.h"

#include <memory>

class PlayerShip;
class Weapon;

class PlayerData final : public ListItem, public StateMachine {
public:
    enum PlayerState : int32_t {
        absent = 0,      // has not joined this game
        respawning = 1,  // joined; the ship comes back RESPAWN_TIME after entering
        playing = 2,     // the ship flies, fires and can be hit
        out = 3,         // lost the last life
    };

    static constexpr int MAXWEAPONS = 3;  // crystal, zigzag, laser: the gift boxes' colours
    static constexpr double RESPAWN_TIME = 1.5;  // seconds

    explicit PlayerData(int player);
    ~PlayerData() override;

    // The pending change of state; while playing, the ship's flight and the end of a kill
    // streak. Overrides the update of both bases.
    void update() override;
    void onStateChange() override;

    // Respawning or playing.
    bool isInGame() const;
    // Any state but absent.
    bool hasJoined() const;
    // The ship was hit; only a playing ship can be lost.
    void loseLife();
    // One extra life per call when the score reaches the next threshold.
    void addScore(int points);
    // After the kill's score has been credited.
    void onKill();
    void switchWeapon(int index);
    void addFood(int n);
    void addTreasure(int n);

    ScrambledInt lives{3};  // the ship in flight included
    ScrambledInt score{0};
    int32_t player;  // 0 left, 1 right
    std::unique_ptr<PlayerShip> ship;
    ScrambledInt food{0};  // toward the next missile
    ScrambledInt missiles{0};
    int32_t kills = 0;    // in the current wave
    int32_t volleys = 0;  // in the current wave
    ScrambledInt nextExtraLife{1000000};
    ScrambledInt extraLifeStep{1000000};
    double lastKillTime = 0.0;  // game time, seconds
    int32_t streak = 0;         // kills of the current streak
    double lastPickUpTime = 0.0;  // game time, seconds
    ScrambledInt treasure{0};  // coins toward the next "treasure"
    Weapon* weapon = nullptr;  // one of weapons
    std::unique_ptr<Weapon> weapons[MAXWEAPONS];
    // Copied from the record when the game is created; see the hall of fame's seal.
    ScrambledInt unsealed;
    ScrambledInt difficulty;  // 0 rookie, 1 veteran
};
