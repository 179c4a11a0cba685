/*
 * Checks two free functions from Global.h: angleToFrame, which turns a heading in radians into the
 * index of a sprite frame, and formatThousands, which writes a number with commas. Frames count
 * clockwise from up, which is -PI / 2, because y grows downward on the screen.
 */
#include "Global.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;

struct FrameCase {
    double angle;
    int frames;
    int expected;
};

class AngleToFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(AngleToFrame, GivesTheNearestClockwiseFrameFromUp)
{
    const FrameCase& c = GetParam();
    EXPECT_EQ(angleToFrame(c.angle, c.frames), c.expected) << "angle " << c.angle;
}

// With 16 frames each covers PI / 8, so heading 0 (right), a quarter turn from up, is frame 4. The
// border between frames 0 and 15 lies PI / 16 before up; the two cases 0.001 to either side of it
// check the rounding. 1000 * PI is 500 whole turns, so it equals heading 0: frame 8 of 32.
INSTANTIATE_TEST_SUITE_P(Headings, AngleToFrame,
                         ::testing::Values(FrameCase{-PI / 2, 1, 0}, FrameCase{-PI / 2, 16, 0}, FrameCase{-PI / 2, 32, 0},
                                           FrameCase{0.0, 16, 4}, FrameCase{PI / 2, 16, 8}, FrameCase{PI, 16, 12},
                                           FrameCase{-PI / 2 - PI / 16 + 0.001, 16, 0},
                                           FrameCase{-PI / 2 - PI / 16 - 0.001, 16, 15},
                                           // Outside one turn: the same frame as the equivalent inside.
                                           FrameCase{2 * PI, 16, 4}, FrameCase{-4 * PI + PI / 2, 16, 8},
                                           FrameCase{1000 * PI, 32, 8}, FrameCase{1e12, 32, angleToFrame(std::fmod(1e12, 2 * PI), 32)}));

TEST(AngleToFrameEdges, NonFiniteHeadingsGiveFrameZero)
{
    EXPECT_EQ(angleToFrame(std::numeric_limits<double>::quiet_NaN(), 16), 0);
    EXPECT_EQ(angleToFrame(std::numeric_limits<double>::infinity(), 16), 0);
    EXPECT_EQ(angleToFrame(-std::numeric_limits<double>::infinity(), 16), 0);
}

TEST(FormatThousands, PutsACommaBeforeEveryFullGroupOfThree)
{
    // The last case is the largest 32-bit int.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {12345, "12,345"}, {200000, "200,000"},
        {1000000, "1,000,000"}, {1234567, "1,234,567"}, {2147483647, "2,147,483,647"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatThousands(value), text);
    }
}

}  // namespace
