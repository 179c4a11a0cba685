#include "game/play/WaveTitle.h"

#include <gtest/gtest.h>

namespace {

TEST(WaveTitleTest, TheTableHoldsEachWavesAnnouncement)
{
    static WaveTitle titles[WaveTitle::WAVES + 1];
    fillWaveTitles(titles);
    const struct Row {
        int wave;
        const char* text2;
        const char* text3;
        int blink2;
        int blink3;
        int backgroundSpeed;
    } rows[] = {
        {1, "first contact", "", 0, 0, -1},
        {4, "meteor shower", "watch out!", 0, 2, -4},
        {11, "initial approach", "", 0, 0, -1},
        {17, "help!", "hang in there", 2, 0, -7},
        {20, "fight!", "", 0, 0, -1},
        {25, "scramble!", "breakfast time", 0, 0, -5},
        {30, "show'em who's boss!", "", 0, 0, -1},
        {40, "mother-hen ship", "crack that shell!", 0, 1, -1},
        {45, "uh-oh", "terminator chickens", 2, 0, -5},
        {48, "asteroids!", "no,really", 0, 0, -8},
        {51, "heads up!", "incoming asteroids", 0, 2, -1},
        {56, "hang in there!", "", 0, 0, -6},
        {60, "leaving asteroid belt", "bonus?", 0, 0, -10},
        {62, "classic invasion", "", 0, 0, -2},
        {66, "reinforcements", "watch your back!", 0, 2, -6},
        {70, "mother-hen ship", "crack that shell!", 0, 0, -1},
        {75, "berserk chickens!", "don't make them mad!", 0, 0, -5},
        {76, "shh... quiet...", "", 0, 0, -6},
        {77, "speak softly and carry a big pan", "", 0, 0, -7},
        {89, "bonus", "", 0, 0, -9},
        {103, "one more time", "", 0, 0, -3},
        {105, "paratroopers!", "", 0, 0, -5},
        {110, "mother-hen ship", "final showdown!", 0, 1, -1},
    };
    for (const Row& row : rows) {
        const WaveTitle& t = titles[row.wave];
        SCOPED_TRACE(row.wave);
        EXPECT_EQ(t.text1, "wave " + std::to_string(row.wave));
        EXPECT_EQ(t.text2, row.text2);
        EXPECT_EQ(t.text3, row.text3);
        EXPECT_EQ(t.blink1, 0);
        EXPECT_EQ(t.blink2, row.blink2);
        EXPECT_EQ(t.blink3, row.blink3);
        EXPECT_EQ(t.backgroundSpeed, row.backgroundSpeed);
    }
    // Entry 0 keeps its defaults.
    EXPECT_EQ(titles[0].text1, "");
    EXPECT_EQ(titles[0].text2, "");
    EXPECT_EQ(titles[0].backgroundSpeed, -1);
}

}  // namespace
