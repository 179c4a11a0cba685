/*
 * Runs one player's life cycle and the rules for rewards. Each update first lets the state machine
 * act, then, while playing, moves the ship and closes an expired kill streak. Losing a ship leads
 * back through respawning to playing, or to out and perhaps game over. Score, food and treasure
 * are counters that pay out at a threshold, and many of the payouts go through PlayerMessage.
 */
#include "game/player/PlayerData.h"

#include "Global.h"
#include "engine/ErrorManager.h"
#include "engine/Sound.h"
#include "game/effects/Background.h"
#include "game/effects/Explosion.h"
#include "game/effects/Smoke.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerMessage.h"
#include "game/player/PlayerShip.h"
#include "game/player/WeaponCrystal.h"
#include "game/player/WeaponLaser.h"
#include "game/player/WeaponZigzag.h"

#include <numbers>

namespace {

constexpr double STREAK_GAP = 1.0;      // seconds between kills that keep a streak open
constexpr int MULTI_KILL_STREAK = 3;    // kills for "multi kill"
constexpr double EARLY_BIRD_TIME = 3.0;  // seconds after the wave's start
constexpr int FOOD_PER_MISSILE = 25;
constexpr int COINS_PER_TREASURE = 100;
constexpr int LOSS_SHAKE = 10;
constexpr int LOSS_PARTICLES = 50;

}  // namespace

PlayerData::PlayerData(int player_)
    : player(player_),
      unsealed(global->saveData.unsealed),
      difficulty(global->saveData.safeDifficulty())
{
    ship = std::make_unique<PlayerShip>(player);
    weapons[0] = std::make_unique<WeaponCrystal>(player);
    weapons[1] = std::make_unique<WeaponZigzag>(player);
    weapons[2] = std::make_unique<WeaponLaser>(player);
    // Needs the weapons built above. No weapon is in use yet, so this first choice neither adds
    // nor carries over firepower.
    switchWeapon(0);
}

// Defined here because the header only declares PlayerShip and Weapon, and unique_ptr needs the
// complete types to delete them.
PlayerData::~PlayerData() = default;

bool PlayerData::isInGame() const
{
    return state == respawning || state == playing;
}

bool PlayerData::hasJoined() const
{
    return state != absent;
}

void PlayerData::update()
{
    StateMachine::update();
    if (state != playing) {
        return;
    }
    ship->update();
    // A streak is paid when it ends, not at each kill: five kills pay 500, two pay nothing. One
    // left open by a lost ship waits until the player is playing again.
    if (streak > 0 && lastKillTime + STREAK_GAP < global->game->elapsed) {
        if (streak >= MULTI_KILL_STREAK) {
            PlayerMessage::award(player, "multi kill", streak * 100, PlayerMessage::ICON_SKILL);
        }
        streak = 0;
    }
}

void PlayerData::onStateChange()
{
    switch (state) {
    case respawning:
        // Respawning is a timed stop: entering it schedules playing, and entering playing puts the
        // ship back.
        setState(playing, RESPAWN_TIME, false);
        break;
    case playing:
        ship->respawn();
        break;
    default:
        break;
    }
}

void PlayerData::addScore(int points)
{
    score.add(points);
    if (score.get() >= nextExtraLife.get()) {
        // Raised before the award below, whose points are tested against the new threshold. From
        // 990000, adding 20000 passes 1000000 and moves the next one to 2000000.
        nextExtraLife.add(extraLifeStep.get());
        lives.add(1);
        global->sndMazemaniaB->play(false);
        // Its own points may reach the next threshold in turn.
        PlayerMessage::award(player, "extra life!", 50000, PlayerMessage::ICON_LIFE);
    }
}

void PlayerData::onKill()
{
    ContextGame* game = global->game;
    kills++;
    streak++;
    lastKillTime = game->elapsed;
    if (game->elapsed < game->waveStartTime + EARLY_BIRD_TIME) {
        PlayerMessage::award(player, "early bird", (game->system + 12) * 1000, PlayerMessage::ICON_PRIZE);
        // One early bird a wave, to whoever kills first.
        game->waveStartTime = 0.0;
    }
    // With one player in play the flag stays open, so the award can still be won if a second is in
    // play later in the wave.
    if (game->countPlayersInPlay() == 2 && game->firstKillOpen) {
        PlayerMessage::award(player, "first kill", 7000, PlayerMessage::ICON_TEAM);
        game->firstKillOpen = false;
    }
}

void PlayerData::loseLife()
{
    if (state != playing) {
        return;
    }
    ContextGame* game = global->game;
    constexpr double FULL_CIRCLE = 2.0 * std::numbers::pi;
    game->effects->children.append(new Smoke(ship->x, ship->y, LOSS_PARTICLES, 3.0, 0.0, FULL_CIRCLE));
    game->effects->children.append(new Explosion(ship->x, ship->y, LOSS_PARTICLES, 3.0, 0.0, FULL_CIRCLE));
    game->background->shake[1] = LOSS_SHAKE;
    global->sndFx113->play(false);
    // Only the weapon in use loses power.
    weapon->firepower /= 2;
    lives.add(-1);
    // The count includes the ship just lost: 3 becomes 2 and the player flies on, 1 becomes 0 and
    // only the partner can help.
    if (lives.get() > 0) {
        setState(respawning, 0.0, false);
        return;
    }
    PlayerData* partner = game->players[1 - player];
    // The partner must have more than one life, so that it keeps the ship it is flying after
    // giving one away.
    if (global->saveData.safeLivesMode() == 1 && partner->isInGame() && partner->lives.get() > 1) {
        // The assisted ship flies on the partner's life; its own count stays at 0 and goes
        // below at the next loss, which asks the partner again.
        partner->lives.add(-1);
        setState(respawning, 0.0, false);
        PlayerMessage::award(partner->player, "life assist", 50000, PlayerMessage::ICON_LIFE);
        return;
    }
    setState(out, 0.0, false);
    // The game ends only when the other player is not in play either.
    if (game->countPlayersInPlay() == 0) {
        game->setState(ContextGame::gameOver, 0.0, false);
    }
}

void PlayerData::switchWeapon(int index)
{
    ASSERT(index>=0 && index<MAXWEAPONS);
    global->sndGpbleep->play(false);
    Weapon* chosen = weapons[index].get();
    // Choosing the weapon already in use powers it up; the copy below then assigns its firepower
    // to itself. A different weapon takes over the current value, whatever it held before.
    if (chosen == weapon) {
        chosen->addFirepower(1);
    }
    // Firepower carries over; the weapon left keeps its old value until chosen again.
    if (weapon != nullptr) {
        chosen->firepower = weapon->firepower;
    }
    weapon = chosen;
}

void PlayerData::addFood(int n)
{
    food.add(n);
    // At most one missile per call: 24 food plus 10 gives one missile and leaves 0, not 9.
    if (food.get() >= FOOD_PER_MISSILE) {
        // What lies above is lost.
        food.set(0);
        missiles.add(1);
        global->sndFanfar1->play(false);
    }
}

void PlayerData::addTreasure(int n)
{
    treasure.add(n);
    if (treasure.get() >= COINS_PER_TREASURE) {
        global->sndMazemaniaB->play(false);
        PlayerMessage::award(player, "treasure", 75000, PlayerMessage::ICON_PRIZE);
        // Like food, the count restarts from zero and drops any excess.
        treasure.set(0);
    }
}
