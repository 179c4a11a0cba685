/*
 * Fills the table of wave announcements once with fillWaveTitles and compares a selection of its
 * entries, from wave 1 to wave 110, with the expected lines, blinking and background speed. It
 * then makes sure that entry 0, which belongs to no wave, is left as constructed.
 */
#include "game/play/WaveTitle.h"

#include <gtest/gtest.h>

namespace {

TEST(WaveTitleTest, TheTableHoldsEachWavesAnnouncement)
{
    // One entry more than there are waves, so that a wave's number is its index.
    static WaveTitle titles[WaveTitle::WAVES + 1];
    fillWaveTitles(titles);
    const struct Row {
        int wave;
        const char* text2;
        const char* text3;
        // The blinking belongs to the wave and not to the words: waves 40 and 70 have the same two
        // lines, but only wave 40's third line blinks.
        int blink2;
        int blink3;
        // In these rows the speed is minus the wave's place in its system, so wave 48 has -8. The
        // tenth wave has -1 instead, except wave 60, which goes on to -10.
        int backgroundSpeed;
    } rows[] = {
        {1, "first contact", "", 0, 0, -1},
        {4, "meteor shower", "watch out!", 0, 2, -4},
        {6, "death from above", "", 0, 0, -6},
        {7, "third time lucky", "", 0, 0, -7},
        {11, "initial approach", "", 0, 0, -1},
        {15, "one on one", "", 0, 0, -5},
        {17, "help!", "hang in there", 2, 0, -7},
        {20, "fight!", "", 0, 0, -1},
        {25, "scramble!", "breakfast time", 0, 0, -5},
        {26, "be quick or be dead", "", 0, 0, -6},
        {27, "sunny side up", "", 0, 0, -7},
        {30, "show'em who's boss!", "", 0, 0, -1},
        {35, "chicken interception", "stay near the center!", 0, 2, -5},
        {36, "incoming!", "", 0, 0, -6},
        {37, "engage!", "", 0, 0, -7},
        {40, "mother-hen ship", "crack that shell!", 0, 1, -1},
        {45, "uh-oh", "terminator chickens", 2, 0, -5},
        {46, "be quick or be dead", "", 0, 0, -6},
        {47, "keep moving!", "", 0, 0, -7},
        {48, "asteroids!", "no,really", 0, 0, -8},
        {51, "heads up!", "incoming asteroids", 0, 2, -1},
        {52, "asteroids", "", 0, 0, -2},
        {53, "more asteroids", "", 0, 0, -3},
        {54, "yet more asteroids", "", 0, 0, -4},
        {55, "halfway there", "", 0, 0, -5},
        {56, "hang in there!", "", 0, 0, -6},
        {57, "are we there yet?", "", 0, 0, -7},
        {58, "almost there", "", 0, 0, -8},
        {59, "just one more!", "", 0, 0, -9},
        {60, "leaving asteroid belt", "bonus?", 0, 0, -10},
        {62, "classic invasion", "", 0, 0, -2},
        {65, "one on one", "", 0, 0, -5},
        {66, "reinforcements", "watch your back!", 0, 2, -6},
        {70, "mother-hen ship", "crack that shell!", 0, 0, -1},
        {75, "berserk chickens!", "don't make them mad!", 0, 0, -5},
        {76, "shh... quiet...", "", 0, 0, -6},
        {77, "speak softly and carry a big pan", "", 0, 0, -7},
        {80, "fight!", "", 0, 0, -1},
        {85, "chicken interception", "stay near the center!", 0, 2, -5},
        {89, "bonus", "", 0, 0, -9},
        {90, "show'em who's boss!", "", 0, 0, -1},
        {96, "be quick or be dead", "", 0, 0, -6},
        {97, "keep moving!", "", 0, 0, -7},
        {103, "one more time", "", 0, 0, -3},
        {105, "paratroopers!", "", 0, 0, -5},
        {106, "death from above", "", 0, 0, -6},
        {107, "third time lucky", "", 0, 0, -7},
        {110, "mother-hen ship", "final showdown!", 0, 1, -1},
    };
    for (const Row& row : rows) {
        const WaveTitle& t = titles[row.wave];
        SCOPED_TRACE(row.wave);
        // The first line is made from the number alone, so it needs no column in the table.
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
    // The default speed equals that of a system's first wave.
    EXPECT_EQ(titles[0].backgroundSpeed, -1);
}

}  // namespace
