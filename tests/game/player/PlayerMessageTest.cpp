#include "Global.h"
#include "engine/SurfaceChain.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHud.h"
#include "game/player/PlayerMessage.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using PlayerMessageTest = WorldFixture;

TEST_F(PlayerMessageTest, MakingAMessagePaysItsPointsAndShowsThemAsTheSubtitle)
{
    const struct Case {
        int points;
        const char* subtitle;
        const char* shown;
    } cases[] = {
        {50000, "", "50,000"}, {123456, "", "123,456"}, {999, "", "999"}, {0, "", ""}, {5000, "given", "given"},
    };
    int paid = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        frame();  // no sound events left over
        auto message = std::make_unique<PlayerMessage>(1, "title", c.subtitle, c.points, PlayerMessage::ICON_TEAM);
        paid += c.points;
        EXPECT_EQ(player(1).score.get(), paid);
        EXPECT_EQ(message->subtitle, c.shown);
        EXPECT_EQ(message->pFrame, global->imgHud->getSurf(PlayerMessage::ICON_TEAM));
        EXPECT_TRUE(message->bScreenFixed);
        EXPECT_EQ(message->slide, 100);
        EXPECT_TRUE(hasEvent(frame(), "play sfx/mouselb.wav"));
    }
    EXPECT_EQ(player(0).score.get(), 0);
}

TEST_F(PlayerMessageTest, AnAwardGoesToThePlayersDisplayInOrder)
{
    PlayerMessage::award(0, "first", 10, PlayerMessage::ICON_SKILL);
    PlayerMessage::award(0, "second", 20, PlayerMessage::ICON_PRIZE);
    EXPECT_EQ(messageTitles(0), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(messageTitles(1), std::vector<std::string>{});
    EXPECT_EQ(player(0).score.get(), 30);
    EXPECT_TRUE(game().huds[0]->hidden);
    EXPECT_EQ(game().huds[0]->slide, 150);
}

}  // namespace
