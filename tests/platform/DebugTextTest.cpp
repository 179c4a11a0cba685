/*
 * Draws text, ellipses and lines through a device context on a small headless surface and inspects
 * the pixels afterwards. The fixture fills the surface with one background colour, and drawn()
 * finds what was painted by comparing every pixel with it. Drawing tests close their context in an
 * inner block before they read the surface.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/DebugText.h"
#include "platform/Video.h"
#include "platform/headless/HeadlessVideo.h"

namespace {

class DebugTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = platform::backend();
        platform::setBackend(platform::BackendKind::Headless);
        platform::HeadlessVideo::reset();
        ASSERT_EQ(platform::VideoDevice::create({"test", 4, 4, false}, &device), DD_OK);
        device->setCooperativeLevel(false);
        device->createSurface(24, 16, &surface);
        background = surface->mapRgb(0, 0, 80);
        surface->colorFill(nullptr, background);
    }
    void TearDown() override
    {
        // The surface is released before the device that created it, and both before the backend
        // changes.
        surface.reset();
        device.reset();
        platform::setBackend(previous);
    }
    // The pixels that differ from the background, as "x,y" texts.
    std::vector<std::pair<int, int>> drawn() const
    {
        // Points come out row by row and left to right within a row; the line test relies on this
        // order.
        std::vector<std::pair<int, int>> points;
        for (int y = 0; y < surface->height(); ++y) {
            for (int x = 0; x < surface->width(); ++x) {
                if (surface->pixel(x, y) != background) points.emplace_back(x, y);
            }
        }
        return points;
    }
    platform::BackendKind previous = platform::BackendKind::Sdl;
    std::unique_ptr<platform::VideoDevice> device;
    std::unique_ptr<platform::VideoSurface> surface;
    uint32_t background = 0;
};

TEST_F(DebugTextTest, TextKeepsToItsCellsOverATransparentBackground)
{
    {
        std::unique_ptr<platform::DeviceContext> dc;
        ASSERT_EQ(platform::getDC(*surface, &dc), DD_OK);
        dc->setTextColor(0x0000FF);  // red, in the low byte
        dc->textOut(2, 1, "Ig");
    }
    auto points = drawn();
    ASSERT_FALSE(points.empty());
    for (auto [x, y] : points) {
        EXPECT_GE(x, 2);
        // Two cells of 6 pixels starting at x = 2 cover columns 2 to 13, which agrees with the
        // width of 12 expected below.
        EXPECT_LT(x, 2 + 2 * platform::DEBUG_FONT_ADVANCE);
        EXPECT_GE(y, 1);
        EXPECT_LT(y, 1 + platform::DEBUG_FONT_HEIGHT);
        EXPECT_EQ(surface->pixel(x, y), surface->mapRgb(255, 0, 0));
    }
    // The descender of g reaches below the I.
    int lowestI = 0, lowestG = 0;
    for (auto [x, y] : points) (x < 8 ? lowestI : lowestG) = std::max(x < 8 ? lowestI : lowestG, y);
    EXPECT_GT(lowestG, lowestI);
    EXPECT_EQ(platform::debugTextWidth("Ig"), 12);
}

TEST_F(DebugTextTest, EllipseOutlineFillsItsBoxEdgesAndNothingInside)
{
    {
        std::unique_ptr<platform::DeviceContext> dc;
        platform::getDC(*surface, &dc);
        dc->setPenColor(0xFFFFFF);
        dc->ellipse(2, 3, 13, 12);
    }
    // Starting values lie outside the 24 by 16 surface, so the first point replaces them all.
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (auto [x, y] : drawn()) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    EXPECT_EQ(minX, 2);
    // Right and bottom are exclusive: the box 2, 3, 13, 12 covers columns 2 to 12 and rows 3 to
    // 11, with its centre at (7, 7). Mirroring a point therefore takes each coordinate from 14.
    EXPECT_EQ(maxX, 12);
    EXPECT_EQ(minY, 3);
    EXPECT_EQ(maxY, 11);
    EXPECT_EQ(surface->pixel(7, 7), background);
    // Symmetric about the box's centre.
    for (auto [x, y] : drawn()) EXPECT_NE(surface->pixel(14 - x, 14 - y), background) << x << "," << y;
}

TEST_F(DebugTextTest, LinesLeaveOutTheirEndPointAndClipAtTheEdges)
{
    {
        std::unique_ptr<platform::DeviceContext> dc;
        platform::getDC(*surface, &dc);
        dc->setPenColor(0xFFFFFF);
        dc->moveTo(1, 1);
        // Each lineTo starts where the last one ended, so (5, 1), left out here, is painted as the
        // start of the next line.
        dc->lineTo(5, 1);
        dc->lineTo(5, 4);
        dc->moveTo(20, 14);
        // Runs off the right and bottom edges. It starts at row 14, so its points come after the
        // seven of the first two lines.
        dc->lineTo(40, 30);
    }
    std::vector<std::pair<int, int>> expected = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 2}, {5, 3}};
    std::vector<std::pair<int, int>> points = drawn();
    // Must stop the test here, since taking seven points from a shorter list would read past its
    // end.
    ASSERT_GE(points.size(), 7u);
    std::vector<std::pair<int, int>> start(points.begin(), points.begin() + 7);
    EXPECT_EQ(start, expected);
    EXPECT_EQ(surface->pixel(5, 4), background);
    EXPECT_NE(surface->pixel(21, 15), background);
}

TEST_F(DebugTextTest, NoContextOnALostSurface)
{
    surface->markLost();
    std::unique_ptr<platform::DeviceContext> dc;
    EXPECT_EQ(platform::getDC(*surface, &dc), DDERR_SURFACELOST);
    EXPECT_EQ(dc, nullptr);
}

}  // namespace
