#pragma once
// An engine on the headless backend whose draw service runs in a window (32-bit surfaces)
// or full screen at 16 bits, chosen by the test's parameter, with helpers to read and
// write pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Surface.h"
#include "engine/VynDraw.h"
#include "platform/headless/HeadlessVideo.h"
#include "tests/support/BmpFixture.h"
#include "tests/support/EngineFixture.h"

enum class DrawMode { Window32, FullScreen16 };

std::string drawModeName(const ::testing::TestParamInfo<DrawMode>& info);
std::string drawModeConfig(DrawMode mode);

class DrawFixture : public EngineFixture, public ::testing::WithParamInterface<DrawMode> {
protected:
    std::string configText() const override { return drawModeConfig(GetParam()) + extraConfig(); }
    virtual std::string extraConfig() const { return ""; }

    VynDraw& draw() { return *engine().pVynDraw; }
    Surface& back() { return *draw().pBackSurface; }
    // The raw value of a colour (0xRRGGBB) in the surfaces' format.
    uint32_t value(uint32_t rgb);
    uint32_t at(Surface& surface, int x, int y) { return surface.dxSurf->pixel(x, y); }
    // The rows y0..y1-1 and columns x0..x1-1 of a surface as raw values.
    std::vector<std::vector<uint32_t>> area(Surface& surface, int x0, int y0, int x1, int y1);
    // Lines of the log that begin with the text.
    std::vector<std::string> logLinesStartingWith(const std::string& text);
};
