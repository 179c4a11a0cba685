/*
 * Turns a volley description into shots in the game's player-shot list and keeps the time at which
 * the next volley may start. The ship asks canFire before it calls fire; fireVolley itself does
 * not check the interval.
 */
#include "game/player/Weapon.h"

#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Sound.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerMessage.h"
#include "game/player/PlayerShip.h"
#include "game/player/PlayerShot.h"

#include <numbers>

namespace {

constexpr double UP = -std::numbers::pi / 2.0;
// From this firepower to MAX_POWER - 1 the volley stays the same.
constexpr int LAST_LEVEL_ROW = 9;

}  // namespace

Weapon::Weapon(int player_, int firepower_) : player(player_), firepower(firepower_)
{
}

void Weapon::fire()
{
}

int Weapon::volleyRow(int level)
{
    // Firepower is not capped when it grows, so levels beyond MAX_POWER must also land on the last
    // row; negative ones fall to row 0.
    if (level >= MAX_POWER) {
        return VOLLEY_ROWS - 1;
    }
    if (level >= LAST_LEVEL_ROW) {
        return LAST_LEVEL_ROW;
    }
    return level > 0 ? level : 0;
}

void Weapon::fireVolley(Sound* sound, const Volley& volley, MakeShot makeShot)
{
    ContextGame& game = *global->game;
    const PlayerShip& ship = *game.players[player]->ship;
    sound->playAt(ship.x, false);
    nextFireTime = game.elapsed + fireInterval;
    List& shots = game.playerShots->children;
    for (const ShotGroup& group : volley) {
        const double y = ship.y + group.dy;
        // A centred group is one shot straight up and ignores its spread; any other becomes a
        // mirrored pair, each shot turned outward for positive dx and spread.
        if (group.dx == 0) {
            shots.append(makeShot(player, ship.x, y, UP, group.damage));
        } else {
            shots.append(makeShot(player, ship.x - group.dx, y, UP - group.spread, group.damage));
            shots.append(makeShot(player, ship.x + group.dx, y, UP + group.spread, group.damage));
        }
    }
}

void Weapon::addFirepower(int n)
{
    const int before = firepower;
    firepower += n;
    global->sndFanfare->play(false);
    // Comparing with the old value pays the big bonus only on the step that reaches MAX_POWER.
    // Other steps pay by the new level: going from 3 to 4 below the maximum pays 4000.
    if (firepower >= MAX_POWER && before < MAX_POWER) {
        PlayerMessage::award(player, "max power!", 100000, PlayerMessage::ICON_PRIZE);
    } else {
        PlayerMessage::award(player, "firepower", firepower * 1000, PlayerMessage::ICON_WEAPON);
    }
}

bool Weapon::canFire()
{
    return global->game->elapsed >= nextFireTime;
}
