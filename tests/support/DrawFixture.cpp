/*
 * Turns the draw mode of a parameterised test into its name and engine settings, and reads
 * surfaces back as raw values to compare.
 */
#include "tests/support/DrawFixture.h"

std::string drawModeName(const ::testing::TestParamInfo<DrawMode>& info)
{
    return info.param == DrawMode::Window32 ? "Window32" : "FullScreen16";
}

std::string drawModeConfig(DrawMode mode)
{
    return mode == DrawMode::Window32 ? "[VynDraw]\nbFullScreen=No\n" : "[VynDraw]\nbFullScreen=Yes\nbpp=16\n";
}

uint32_t DrawFixture::value(uint32_t rgb)
{
    // 0x123456 splits into 0x12, 0x34 and 0x56. The red part is not masked, so the top byte must
    // be zero.
    return back().dxSurf->mapRgb(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

std::vector<std::vector<uint32_t>> DrawFixture::area(Surface& surface, int x0, int y0, int x1, int y1)
{
    std::vector<std::vector<uint32_t>> rows;
    for (int y = y0; y < y1; ++y) {
        std::vector<uint32_t> row;
        for (int x = x0; x < x1; ++x) row.push_back(at(surface, x, y));
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> DrawFixture::logLinesStartingWith(const std::string& text)
{
    std::vector<std::string> found;
    for (const std::string& line : logLines()) {
        // A search held to position 0 matches only at the start of the line.
        if (line.rfind(text, 0) == 0) found.push_back(line);
    }
    return found;
}
