#include "game/player/PlayerMessage.h"

#include "Global.h"
#include "engine/Sound.h"
#include "engine/SurfaceChain.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHud.h"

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
