/*
 * Reads a player's bound controls once per frame and turns hits into lost lives. The ship class
 * built on it calls this update before steering and firing, which use the controls stored here.
 */
#include "game/player/PlayerSprite.h"

#include "Global.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/enemies/Enemy.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"

PlayerSprite::PlayerSprite(int player_)
    : Sprite(0.0, 0.0, nullptr),
      player(player_),
      mouseMode(!vyn->pVynInput->bClassicMouseControl &&
                global->saveData.controlCode(SaveRecord::CONTROL_UP, player_) == VynInput::MOUSE_UP),
      shield(0, 10, 0, 0)
{
}

void PlayerSprite::update()
{
    Sprite::update();
    const VynInput& input = *vyn->pVynInput;
    // Relies on the four directions having indices below CONTROL_FIRE.
    for (int k = 0; k < SaveRecord::CONTROLS_PER_PLAYER; ++k) {
        const int code = global->saveData.controlCode(k, player);
        // The directions count while held, fire and missile only when newly pressed.
        controls[k] = k < SaveRecord::CONTROL_FIRE ? input.keyHeld(code) : input.keyPressed(code);
    }
}

void PlayerSprite::respawn()
{
}

void PlayerSprite::hitByShot(EnemyProjectile* projectile)
{
    // The shield is not checked here: PlayerShip runs its collisions only when invulnerableFrames
    // is 0.
    global->game->players[player]->loseLife();
}

void PlayerSprite::hitByEnemy(Enemy* enemy)
{
    if (!enemy->harmless) {
        global->game->players[player]->loseLife();
    }
}

// PlayerShip keeps this empty version, so a bonus takes effect through its own collect call.
void PlayerSprite::pickUp(Bonus* bonus)
{
}

void PlayerSprite::setEngineSmoke(bool on)
{
}
