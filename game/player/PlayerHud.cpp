#include "game/player/PlayerHud.h"

#include "Global.h"
#include "engine/Font.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerMessage.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int CENTRE_X = 320;
constexpr int MAX_SLIDE = 150;  // pixels: the column fully out
constexpr int ROW_HEIGHT = 20;  // pixels between message rows
constexpr int SHOWN_MESSAGES = 5;
constexpr double MESSAGE_WAIT = 1.0;  // seconds before the oldest message scrolls away

// Distances from the middle of the screen toward the column's edge, pixels.
constexpr int MESSAGE_X = 280;
constexpr int TOP_PANEL_X = 270;
constexpr int BOTTOM_PANEL_X = 342;
constexpr int HEARTS_X = 235;
constexpr int LIVES_COUNT_X = 223;
constexpr int BOMBS_X = 310;
constexpr int BOMBS_COUNT_X = 295;
constexpr int ICON_STEP = 12;  // between hearts and between bombs
constexpr int MOST_ICONS = 3;  // more are shown as one icon and a number

constexpr double TOP_PANEL_Y = 0.0;
constexpr double BOTTOM_PANEL_Y = 480.0;
constexpr double SCORE_Y = 2.0;
constexpr double HEARTS_Y = 10.0;
constexpr double BOMBS_Y = 469.0;
constexpr double BOMBS_COUNT_Y = 461.0;
constexpr double LEFT_SCORE_X = 2.0;
constexpr double RIGHT_SCORE_X = 637.0;

}  // namespace

PlayerHud::PlayerHud(int player_) : player(player_)
{
}

void PlayerHud::addMessage(PlayerMessage* message)
{
    messages.children.append(message);
}

int PlayerHud::nextShownScore(int shown, int score)
{
    if (std::abs(shown - score) == 1) {
        return score;
    }
    return static_cast<int>((static_cast<long long>(score) + shown) / 2);
}

// Every position is taken from the slide of this frame; the slide moves last.
void PlayerHud::update()
{
    const PlayerData& data = *global->game->players[player];
    if (!data.hasJoined()) {
        return;
    }
    const int d = player == 0 ? -1 : 1;
    const int s = slide;
    const int align = player == 0 ? Font::LEFT : Font::RIGHT;
    Surface* back = vyn->pVynDraw->pBackSurface;
    Surface* panel = global->imgHud->getSurf(0);

    updateMessages(CENTRE_X + d * (s + MESSAGE_X));

    panel->draw(back, CENTRE_X + d * (s + TOP_PANEL_X), TOP_PANEL_Y, nullptr, nullptr, 1.0);
    shownScore = nextShownScore(shownScore, data.score.get());
    const double scoreX = player == 0 ? LEFT_SCORE_X - s : RIGHT_SCORE_X + s;
    global->fontSmall->print(back, scoreX, SCORE_Y, formatThousands(shownScore), align);

    drawCounter(data.lives.get(), global->imgHeart, d * (s + HEARTS_X), HEARTS_Y, d * (s + LIVES_COUNT_X), SCORE_Y);
    panel->draw(back, CENTRE_X + d * (s + BOTTOM_PANEL_X), BOTTOM_PANEL_Y, nullptr, nullptr, 1.0);
    drawCounter(data.missiles.get(), global->imgIconbomb, d * (s + BOMBS_X), BOMBS_Y, d * (s + BOMBS_COUNT_X),
                BOMBS_COUNT_Y);

    if (hidden) {
        slide = slide == 0 ? 1 : std::min(2 * slide, MAX_SLIDE);
    } else {
        slide /= 2;
    }
}

// The oldest message stays about a second; then the queue scrolls up a pixel a frame for
// a row's height and the oldest one is dropped. Five rows show; the rest wait.
void PlayerHud::updateMessages(double x)
{
    double rowY = messageScroll + ROW_HEIGHT;
    if (messages.children.pHead != nullptr) {
        messageTime += vyn->timer.period;
        if (messageTime > MESSAGE_WAIT) {
            --messageScroll;
            if (messageScroll <= 0) {
                messages.children.pHead->bDead = true;
                messageScroll = ROW_HEIGHT;
                messageTime = 0.0;
            }
        }
    }
    ListItem* item = messages.children.pHead;
    for (int row = 0; row < SHOWN_MESSAGES && item != nullptr; ++row) {
        ListItem* next = item->pNext;
        auto* message = static_cast<PlayerMessage*>(item);
        message->x = x;
        message->y = rowY;
        message->update();
        rowY += ROW_HEIGHT;
        if (message->bDead) {
            messages.children.remove(message);
            delete message;
        }
        item = next;
    }
}

// Up to three icons toward the middle, ICON_STEP apart; more as one icon and the number.
// Offsets are from the middle of the screen, signed toward the column's edge.
void PlayerHud::drawCounter(int count, Surface* icon, int iconX, double iconY, int numberX, double numberY)
{
    Surface* back = vyn->pVynDraw->pBackSurface;
    const int towardMiddle = player == 0 ? ICON_STEP : -ICON_STEP;
    if (count > MOST_ICONS) {
        icon->draw(back, CENTRE_X + iconX, iconY, nullptr, nullptr, 1.0);
        global->fontSmall->print(back, CENTRE_X + numberX, numberY, Vyn::format("%d", count),
                                 player == 0 ? Font::LEFT : Font::RIGHT);
        return;
    }
    for (int i = 0; i < count; ++i) {
        icon->draw(back, CENTRE_X + iconX + towardMiddle * i, iconY, nullptr, nullptr, 1.0);
    }
}
