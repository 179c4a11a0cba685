/*
 * Pays a bonus the moment its message is constructed, then draws the message on each update with a
 * slide that dies away. The player's display owns the queued message, sets its position before
 * each update and deletes it once it is marked dead.
 */
#include "game/player/PlayerMessage.h"

#include "Global.h"
#include "engine/Font.h"
#include "engine/Sound.h"
#include "engine/SurfaceChain.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHud.h"

namespace {

// From the icon's centre, pixels: the title toward the screen's edge, the subtitle toward
// the middle; both their tops above the centre.
constexpr int TITLE_X = 38;
constexpr int SUBTITLE_X = 66;
constexpr int TEXT_Y = 4;

}  // namespace

PlayerMessage::PlayerMessage(int player_, const std::string& title_, const std::string& subtitle_, int points_,
                             int icon_)
    : Sprite(0.0, 0.0, global->imgHud->getSurf(icon_)),
      player(player_),
      icon(icon_),
      title(title_),
      subtitle(subtitle_),
      points(points_)
{
    bScreenFixed = true;
    global->game->players[player]->addScore(points);
    // A subtitle given by the caller is kept; 50000 points with an empty one read "50,000".
    if (subtitle.empty() && points > 0) {
        subtitle = formatThousands(points);
    }
    global->sndMouselb->play(false);
}

void PlayerMessage::award(int player, const std::string& title, int points, int icon)
{
    auto* message = new PlayerMessage(player, title, "", points, icon);
    global->game->huds[player]->addMessage(message);
}

void PlayerMessage::update()
{
    const int d = player == 0 ? -1 : 1;
    // The display resets x before each call, so the offsets do not add up: 100, 50, 25, 12, 6, 3,
    // 1, then 0 pixels toward the player's edge.
    x += d * slide;
    Sprite::update();
    Surface* back = vyn->pVynDraw->pBackSurface;
    Font* font = global->fontTiny;
    font->print(back, x + d * TITLE_X, y - TEXT_Y, title, player == 0 ? Font::LEFT : Font::RIGHT);
    font->print(back, x - d * SUBTITLE_X, y - TEXT_Y, subtitle, player == 0 ? Font::RIGHT : Font::LEFT);
    slide /= 2;
}
