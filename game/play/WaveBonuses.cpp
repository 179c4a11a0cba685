// What frames every wave: its preparation when it is announced, and the bonuses given at
// its end. Every bonus is paid by making its message for the player's display.
#include "game/play/ContextGame.h"

#include "Global.h"
#include "engine/ObjectList.h"
#include "game/player/BonusAtom.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerMessage.h"
#include "game/player/Weapon.h"
#include "platform/Random.h"

namespace {

// The belt's last wave, announced with "bonus?".
constexpr int MYSTERY_WAVE = 60;
constexpr int MYSTERY_POINTS = 200000;
constexpr int EFFICIENCY_POINTS = 15000;
constexpr int DESTROYER_POINTS = 10000;
constexpr int ROOKIE = 0;
// A rookie's weapon is weak below system / CHARITY_SYSTEMS firepower.
constexpr int CHARITY_SYSTEMS = 3;
// Charity atoms start up to this many pixels above y -10, at x 20 to 619.
constexpr int CHARITY_HEIGHT = 100;
constexpr int CHARITY_WIDTH = 600;
constexpr int CHARITY_LEFT = 20;

}  // namespace

void ContextGame::prepareWave()
{
    if (wave == MYSTERY_WAVE && !missileUsedThisGame) {
        for (int p = 0; p < PLAYERS; ++p) {
            if (players[p]->isInGame()) {
                PlayerMessage::award(p, "mystery", MYSTERY_POINTS, PlayerMessage::ICON_PRIZE);
            }
        }
    }

    firstKillOpen = true;
    missileUsedThisWave = false;
    waveStartTime = elapsed;
    maxShipDistance = 0.0;
    for (bool& dropped : bonusDropped) {
        dropped = false;
    }
    // In play or not.
    for (PlayerData* player : players) {
        player->kills = 0;
        player->volleys = 0;
        player->lastPickUpTime = 0.0;
    }

    // Both players have the game's difficulty.
    if (players[0]->difficulty.get() != ROOKIE) {
        return;
    }
    const int needed = system / CHARITY_SYSTEMS;
    for (int p = 0; p < PLAYERS; ++p) {
        const int firepower = players[p]->weapon->firepower;
        if (!players[p]->isInGame() || firepower >= needed) {
            continue;
        }
        PlayerMessage::award(p, "charity", 0, PlayerMessage::ICON_PRIZE);
        for (int i = firepower; i < needed; ++i) {
            // y is drawn before x.
            const double y = -10 - platform::rand() % CHARITY_HEIGHT;
            const double x = platform::rand() % CHARITY_WIDTH + CHARITY_LEFT;
            bonuses->children.append(new BonusAtom(x, y, true));
        }
    }
}

void ContextGame::awardWaveBonuses()
{
    // A missile in the wave spoils it for both players.
    if (missileUsedThisWave) {
        return;
    }
    for (int p = 0; p < PLAYERS; ++p) {
        const PlayerData& player = *players[p];
        if (player.isInGame() && player.kills > 0 && player.kills >= player.volleys) {
            PlayerMessage::award(p, "efficiency", EFFICIENCY_POINTS, PlayerMessage::ICON_SKILL);
        }
    }
    if (countPlayersInPlay() != 2) {
        return;
    }
    // Only for outdoing a partner who killed something too.
    const int k0 = players[0]->kills;
    const int k1 = players[1]->kills;
    if (k0 > k1 && k1 > 0) {
        PlayerMessage::award(0, "destroyer", DESTROYER_POINTS, PlayerMessage::ICON_TEAM);
    } else if (k1 > k0 && k0 > 0) {
        PlayerMessage::award(1, "destroyer", DESTROYER_POINTS, PlayerMessage::ICON_TEAM);
    }
}
