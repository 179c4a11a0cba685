#include "game/player/Weapon.h"

#include "Global.h"
#include "engine/Sound.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerMessage.h"

Weapon::Weapon(int player_, int firepower_) : player(player_), firepower(firepower_)
{
}

void Weapon::fire()
{
}

void Weapon::addFirepower(int n)
{
    const int before = firepower;
    firepower += n;
    global->sndFanfare->play(false);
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
