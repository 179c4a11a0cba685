// Reads the game-world pictures back from the data archive that the build made and checks
// what the game relies on: frame counts and sizes, the colour key, and the layouts that
// are game logic (rotations clockwise from up, ageing sparks and smoke that stay visible,
// a laser that tiles, a billboard that hides the police car).
#include "engine/WadDirectory.h"
#include "tests/tools/KeyBorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, top row first
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool ink(int x, int y) const { return at(x, y) != 0; }
};

uint32_t le32(const std::vector<uint8_t>& d, size_t at)
{
    return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}

// Only the layout the builder writes: 24-bit, pixels at 54, rows bottom-up.
bool decode(const std::vector<uint8_t>& d, Picture& out)
{
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M' || le32(d, 10) != 54 || d[28] != 24)
        return false;
    const int w = static_cast<int>(le32(d, 18));
    const int h = static_cast<int>(le32(d, 22));
    const size_t row = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
    if (w <= 0 || h <= 0 || d.size() < 54 + row * h)
        return false;
    out.width = w;
    out.height = h;
    out.pixels.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &d[54 + row * (h - 1 - y) + x * 3];
            out.pixels[static_cast<size_t>(y) * w + x] = (p[2] << 16) | (p[1] << 8) | p[0];
        }
    return true;
}

class WorldArt : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const fs::path path = fs::path(PLUCK_BINARY_DIR) / "Pluckstormbrood2.dat";
        if (!fs::exists(path))
            return;
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> archive{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<wad::DirectoryRecord> records;
        if (!wad::readDirectory(archive.data(), archive.size(), records).empty())
            return;
        members = new std::map<std::string, std::vector<uint8_t>>();
        for (const auto& r : records)
            (*members)[r.name].assign(archive.begin() + r.offset, archive.begin() + r.offset + r.size);
    }

    static void TearDownTestSuite()
    {
        delete members;
        members = nullptr;
    }

    void SetUp() override
    {
        if (!members)
            GTEST_SKIP() << "the data archive was not built";
    }

    static Picture image(const std::string& name)
    {
        Picture p;
        const auto it = members->find(name);
        if (it == members->end())
            ADD_FAILURE() << name << " is missing";
        else if (!decode(it->second, p))
            ADD_FAILURE() << name << " is not a 24-bit BMP";
        return p;
    }

    // The frames the game's chain loader finds: from _0 up to the first missing index.
    static std::vector<Picture> chain(const std::string& name)
    {
        std::vector<Picture> frames;
        for (int i = 0; members->count(name + "_" + std::to_string(i) + ".bmp"); ++i)
            frames.push_back(image(name + "_" + std::to_string(i) + ".bmp"));
        return frames;
    }

    static std::map<std::string, std::vector<uint8_t>>* members;
};

std::map<std::string, std::vector<uint8_t>>* WorldArt::members = nullptr;

struct Limits {
    const char* name;  // a chain, or a single image ending in ".bmp"
    int minFrames, maxFrames;
    int maxW, maxH;
    // Every other sprite keeps a pixel of key colour all round; the laser's pieces tile.
    bool runsToEdges = false;
};

TEST_F(WorldArt, EveryAssetHasItsFramesSizesAndKey)
{
    constexpr int ANY = 1000;
    const Limits cases[] = {
        {"gfx/fighter-2", 9, ANY, 40, 60},
        {"gfx/fighter", 9, ANY, 40, 60},
        {"gfx/engine", 7, ANY, 40, 40},
        {"gfx/chicken-red", 9, ANY, 60, 40},
        {"gfx/chicken-orange", 9, ANY, 60, 40},
        {"gfx/chicken-yellow", 9, ANY, 60, 40},
        {"gfx/chicken-green", 9, ANY, 60, 40},
        {"gfx/chicken-cyan", 9, ANY, 60, 40},
        {"gfx/chicken-blue", 9, ANY, 60, 40},
        {"gfx/chicken-purple", 9, ANY, 60, 40},
        {"gfx/chicken-pink", 9, ANY, 60, 40},
        {"gfx/chicken-attack", 256, 256, 64, 64},
        {"gfx/chicken-sarge", 2, ANY, 128, 120},
        {"gfx/flyingsaucer", 1, ANY, 60, 60},
        {"gfx/smoke", 20, ANY, 80, 80},
        {"gfx/egg", 2, ANY, 40, 40},
        {"gfx/sparc", 128, 128, 40, 40},
        {"gfx/crystal2", 32, 32, 40, 40},
        {"gfx/crystal-double", 1, ANY, 40, 40},
        {"gfx/laser", 3, ANY, 40, 80, true},
        {"gfx/zigzag_0.bmp", 1, 1, 40, 60},
        {"gfx/zigzag-small_0.bmp", 1, 1, 40, 60},
        {"gfx/zigzag-big_0.bmp", 1, 1, 40, 60},
        {"gfx/zigzag-purple", 1, ANY, 40, 40},
        {"gfx/chickenLegB", 1, ANY, 40, 40},
        {"gfx/roastchicken_0.bmp", 1, 1, 80, 40},
        {"gfx/asteroid-small-rock", 1, ANY, 80, 80},
        {"gfx/asteroid-big-rock", 1, ANY, 80, 80},
        {"gfx/asteroid-small-fire", 1, ANY, 80, 80},
        {"gfx/asteroid-big-fire", 1, ANY, 80, 80},
        {"gfx/chicken-boss", 2, ANY, 160, 200},
        {"gfx/umbrella", 2, ANY, 80, 80},
        {"gfx/egg96_0.bmp", 1, 1, 96, 96},
        {"gfx/motherEgg", 7, ANY, 200, 200},
        {"gfx/smokeBubble", 1, ANY, 80, 80},
        {"gfx/shield2", 11, ANY, 80, 80},
        {"gfx/coin", 1, ANY, 40, 40},
        {"gfx/giftbox-red", 1, ANY, 40, 40},
        {"gfx/giftbox-green", 1, ANY, 40, 40},
        {"gfx/giftbox-yellow", 1, ANY, 40, 40},
        {"gfx/atom", 1, ANY, 40, 40},
        {"gfx/missile", 1, ANY, 32, 32},
        {"gfx/burgerjoint", 1, ANY, 640, 480},
        {"gfx/fighter360", 32, 32, 60, 60},
        {"gfx/feather", 8, ANY, 40, 40},
        {"gfx/planet", 11, ANY, 639, 480},
        {"gfx/fighter-sideview", 2, ANY, 60, 40},
        {"gfx/chicken-intro40", 8, ANY, 60, 60},
        {"gfx/chicken-intro40Left", 8, ANY, 60, 60},
        {"gfx/chicken-intro80", 8, ANY, 120, 120},
        {"gfx/chicken-intro160", 8, ANY, 240, 240},
        {"gfx/cutscene_signattention_0.bmp", 1, 1, 640, 480},
        {"gfx/cutscene_trafficlight", 2, ANY, 640, 480},
        {"gfx/pig-falling", 1, ANY, 80, 80},
        {"gfx/cutscene_gaspump_0.bmp", 1, 1, 640, 480},
        {"gfx/cutscene_signstop_0.bmp", 1, 1, 640, 480},
        {"gfx/cutscene_signarrow_0.bmp", 1, 1, 640, 480},
        {"gfx/cutscene_signspeedlimit_0.bmp", 1, 1, 640, 480},
        {"gfx/copcar", 1, ANY, 40, 60},
        {"gfx/cutscene_billboard_0.bmp", 1, 1, 640, 480},
        {"gfx/cutscene_signbelt_0.bmp", 1, 1, 640, 480},
    };
    for (const Limits& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        const bool single = name.size() > 4 && name.compare(name.size() - 4, 4, ".bmp") == 0;
        const std::vector<Picture> frames = single ? std::vector<Picture>{image(name)} : chain(name);
        EXPECT_GE(static_cast<int>(frames.size()), c.minFrames);
        EXPECT_LE(static_cast<int>(frames.size()), c.maxFrames);
        for (size_t i = 0; i < frames.size(); ++i) {
            const Picture& p = frames[i];
            EXPECT_LE(p.width, c.maxW) << "frame " << i;
            EXPECT_LE(p.height, c.maxH) << "frame " << i;
            size_t visible = 0, doomed = 0;
            for (uint32_t px : p.pixels) {
                if (px == 0)
                    continue;
                ++visible;
                if (((px >> 16) & 255) < 8 || ((px >> 8) & 255) < 8 || (px & 255) < 8)
                    ++doomed;
            }
            EXPECT_GT(visible, 0u) << "frame " << i << " is empty";
            if (!c.runsToEdges) {
                EXPECT_EQ(inkOnBorder(p), 0) << "frame " << i << " touches its edge";
            }
            EXPECT_EQ(doomed, 0u) << "frame " << i << " has pixels the 16-bit key turns transparent";
        }
    }
}

// The wing range of every colour is taken from the red chicken's count.
TEST_F(WorldArt, ChickenColoursShareTheRedChickensFrameCount)
{
    const size_t red = chain("gfx/chicken-red").size();
    for (const char* colour : {"orange", "yellow", "green", "cyan", "blue", "purple", "pink"})
        EXPECT_EQ(chain(std::string("gfx/chicken-") + colour).size(), red) << colour;
}

// Key pixels that the drawing encloses: pockets of the background that no path from the
// picture's border reaches.
int enclosedKeyPixels(const Picture& p)
{
    std::vector<uint8_t> outside(p.pixels.size(), 0);
    std::vector<std::pair<int, int>> stack;
    for (int x = 0; x < p.width; ++x) {
        stack.push_back({x, 0});
        stack.push_back({x, p.height - 1});
    }
    for (int y = 0; y < p.height; ++y) {
        stack.push_back({0, y});
        stack.push_back({p.width - 1, y});
    }
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        if (x < 0 || y < 0 || x >= p.width || y >= p.height || p.ink(x, y)) {
            continue;
        }
        uint8_t& seen = outside[static_cast<size_t>(y) * p.width + x];
        if (seen) {
            continue;
        }
        seen = 1;
        stack.insert(stack.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    int enclosed = 0;
    for (size_t i = 0; i < p.pixels.size(); ++i) {
        enclosed += p.pixels[i] == 0 && !outside[i];
    }
    return enclosed;
}

// A chicken is one solid shape: where a flapping wing meets the body no pinhole of the
// sky shows through.
TEST_F(WorldArt, ChickensShowNoSkyThroughTheirBodies)
{
    for (const char* name : {"gfx/chicken-red", "gfx/chicken-pink", "gfx/chicken-attack", "gfx/chicken-sarge",
                             "gfx/chicken-boss", "gfx/chicken-intro40", "gfx/chicken-intro40Left",
                             "gfx/chicken-intro80", "gfx/chicken-intro160"}) {
        const std::vector<Picture> frames = chain(name);
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(enclosedKeyPixels(frames[i]), 0) << name << " frame " << i;
        }
    }
}

// The rows or columns of key colour between the ink and the nearest edge of each axis.
std::pair<int, int> nearestMargins(const Picture& p)
{
    int left = p.width, right = p.width, top = p.height, bottom = p.height;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (p.ink(x, y)) {
                left = std::min(left, x);
                right = std::min(right, p.width - 1 - x);
                top = std::min(top, y);
                bottom = std::min(bottom, p.height - 1 - y);
            }
        }
    }
    return {std::min(left, right), std::min(top, bottom)};
}

// The mother-hen ship's collision circle follows its image: every stage keeps the size of
// the whole egg, cut close round it, however the shell cracks and opens.
TEST_F(WorldArt, MotherHenShipKeepsTheWholeEggsSizeAsItCracks)
{
    const std::vector<Picture> stages = chain("gfx/motherEgg");
    ASSERT_GE(stages.size(), 7u);
    EXPECT_EQ(nearestMargins(stages[0]), std::make_pair(1, 1));
    for (size_t i = 1; i < stages.size(); ++i) {
        EXPECT_EQ(stages[i].width, stages[0].width) << "stage " << i;
        EXPECT_EQ(stages[i].height, stages[0].height) << "stage " << i;
    }
}

// The game draws the two flames at (x ± d, y + 15) under the ship with d = 10 − |4 − tilt|
// (at y + 18 and ± 10 behind the rotating fighter), and the ship's position is its image
// centre: the nozzles must sit there in every frame.
struct Nozzles {
    double leftX = 0, rightX = 0, y = 0;
    int count = 0;
};

Nozzles findNozzles(const Picture& p)
{
    double lx = 0, rx = 0, sy = 0;
    int nl = 0, nr = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const uint32_t c = p.at(x, y);
            const int r = c >> 16, g = (c >> 8) & 255, b = c & 255;
            if (r < 0xF0 || g < 0x90 || g > 0xA4 || b < 0x20 || b > 0x3C)
                continue;
            const double dx = x + 0.5 - p.width / 2.0;
            (dx < 0 ? lx : rx) += dx;
            ++(dx < 0 ? nl : nr);
            sy += y + 0.5 - p.height / 2.0;
        }
    Nozzles n;
    n.count = nl + nr;
    if (nl && nr) {
        n.leftX = lx / nl;
        n.rightX = rx / nr;
        n.y = sy / n.count;
    }
    return n;
}

TEST_F(WorldArt, FighterNozzlesSitWhereTheFlamesAreDrawn)
{
    for (const char* ship : {"gfx/fighter-2", "gfx/fighter"}) {
        const std::vector<Picture> frames = chain(ship);
        ASSERT_GE(frames.size(), 9u);
        for (int tilt = 0; tilt < 9; ++tilt) {
            SCOPED_TRACE(std::string(ship) + " tilt " + std::to_string(tilt));
            const Nozzles n = findNozzles(frames[tilt]);
            ASSERT_GT(n.count, 1);
            const double d = 10 - std::abs(4 - tilt);
            EXPECT_NEAR(n.leftX, -d, 1.0);
            EXPECT_NEAR(n.rightX, d, 1.0);
            EXPECT_NEAR(n.y, 14, 1.5);
        }
    }
    const Nozzles up = findNozzles(chain("gfx/fighter360")[0]);
    ASSERT_GT(up.count, 1);
    EXPECT_NEAR(up.leftX, -10, 1.0);
    EXPECT_NEAR(up.rightX, 10, 1.0);
    EXPECT_NEAR(up.y, 17, 1.5);
}

// The beam is a stack of pieces, the last one cut: the top and bottom rows must match.
TEST_F(WorldArt, LaserPiecesTileTopToBottom)
{
    for (const Picture& piece : chain("gfx/laser")) {
        ASSERT_GT(piece.height, 1);
        for (int x = 0; x < piece.width; ++x)
            EXPECT_EQ(piece.at(x, 0), piece.at(x, piece.height - 1)) << "column " << x;
    }
}

// The centre of the pure white pixels (a spark's head, a sheen) relative to the frame centre.
std::pair<double, double> whiteCentre(const Picture& p)
{
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.at(x, y) == 0xFFFFFF) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
    if (n == 0)
        return {0, 0};
    return {sx / n - p.width / 2.0, sy / n - p.height / 2.0};
}

// Column 0 flies up and the columns turn clockwise; the late rows stay visible.
TEST_F(WorldArt, SparksStreakClockwiseFromUpAndStayVisibleWhenOld)
{
    const std::vector<Picture> sparks = chain("gfx/sparc");
    ASSERT_EQ(sparks.size(), 128u);
    const struct {
        int column;
        int dx, dy;  // the sign the head's offset must have on each axis (0: near the middle)
    } headings[] = {{0, 0, -1}, {8, 1, 0}, {16, 0, 1}, {24, -1, 0}, {4, 1, -1}, {20, -1, 1}};
    for (const auto& h : headings) {
        const auto [dx, dy] = whiteCentre(sparks[h.column]);
        SCOPED_TRACE("column " + std::to_string(h.column));
        if (h.dx == 0)
            EXPECT_LT(std::abs(dx), 1.0);
        else
            EXPECT_GT(dx * h.dx, 1.0);
        if (h.dy == 0)
            EXPECT_LT(std::abs(dy), 1.0);
        else
            EXPECT_GT(dy * h.dy, 1.0);
    }
    for (size_t i = 96; i < sparks.size(); ++i) {
        const auto lit = std::count_if(sparks[i].pixels.begin(), sparks[i].pixels.end(), [](uint32_t c) { return c; });
        EXPECT_GE(lit, 8) << "oldest row, frame " << i;
    }
}

// The respawn shield is drawn over the ship: its middle stays clear so that the ship shows
// through, and its sheen (the white) slides from the left over to the right as it pulses.
TEST_F(WorldArt, ShieldIsAClearBubbleWithAMovingSheen)
{
    const std::vector<Picture> shield = chain("gfx/shield2");
    ASSERT_GE(shield.size(), 11u);
    for (size_t i = 0; i < shield.size(); ++i) {
        const Picture& p = shield[i];
        int covered = 0;
        for (int y = p.height / 2 - 12; y < p.height / 2 + 12; ++y) {
            for (int x = p.width / 2 - 12; x < p.width / 2 + 12; ++x) {
                covered += p.ink(x, y);
            }
        }
        EXPECT_EQ(covered, 0) << "frame " << i << " hides the ship";
    }
    EXPECT_LT(whiteCentre(shield.front()).first, -5.0);
    EXPECT_GT(whiteCentre(shield[10]).first, 5.0);
}

// Frame 24 of the crystal flies left in the intro; frame 0 points up.
TEST_F(WorldArt, CrystalPointsUpAtFrameZeroAndLeftAtTwentyFour)
{
    const std::vector<Picture> crystal = chain("gfx/crystal2");
    ASSERT_EQ(crystal.size(), 32u);
    EXPECT_GT(crystal[0].height, crystal[0].width);
    EXPECT_GT(crystal[24].width, crystal[24].height);
}

// A puff is one solid shape (a dither would mesh against the puffs over it), and the late
// frames that trails and engine smoke show stay big enough to see.
TEST_F(WorldArt, SmokePuffsAreSolidAndStayVisibleWhenOld)
{
    const std::vector<Picture> smoke = chain("gfx/smoke");
    ASSERT_GE(smoke.size(), 20u);
    for (size_t i = 0; i < smoke.size(); ++i) {
        EXPECT_EQ(enclosedKeyPixels(smoke[i]), 0) << "frame " << i;
        if (i >= 12) {
            const auto lit = std::count_if(smoke[i].pixels.begin(), smoke[i].pixels.end(), [](uint32_t c) { return c; });
            EXPECT_GE(lit, 40) << "frame " << i;
        }
    }
}

// Both are centred at (320, 240): every pixel over the car and its two flames near
// (315..325, 255) must be coloured, since black would show the car through.
TEST_F(WorldArt, BillboardHidesThePoliceCarAndItsFlames)
{
    const Picture board = image("gfx/cutscene_billboard_0.bmp");
    int carW = 0, carH = 0;
    for (const Picture& car : chain("gfx/copcar")) {
        carW = std::max(carW, car.width);
        carH = std::max(carH, car.height);
    }
    ASSERT_GT(carW, 0);
    const int left = 320 - board.width / 2;
    const int top = 240 - board.height / 2;
    auto covered = [&](int sx, int sy) {
        const int x = sx - left, y = sy - top;
        return x >= 0 && y >= 0 && x < board.width && y < board.height && board.ink(x, y);
    };
    int holes = 0;
    for (int y = 240 - carH / 2; y < 240 + carH / 2; ++y)
        for (int x = 320 - carW / 2; x < 320 + carW / 2; ++x)
            holes += !covered(x, y);
    // Flames of the largest size the scene uses, around each nozzle.
    for (int y = 245; y <= 265; ++y)
        for (int x = 305; x <= 335; ++x)
            holes += !covered(x, y);
    EXPECT_EQ(holes, 0);
}

// The inner bodies sit about 90 px apart on the map; the map ship rests under each body
// (at h/2 + 240) and must stay on screen; the sun must be off-screen when the intro starts.
TEST_F(WorldArt, PlanetsFitTheMap)
{
    const std::vector<Picture> planets = chain("gfx/planet");
    ASSERT_GE(planets.size(), 11u);
    int shipH = 0;
    for (const Picture& ship : chain("gfx/fighter-sideview"))
        shipH = std::max(shipH, ship.height);
    for (size_t i = 0; i < planets.size(); ++i)
        EXPECT_LE(planets[i].height + shipH, 480) << "body " << i;
    for (size_t i = 5; i <= 9; ++i)
        EXPECT_LE(planets[i].width, 90) << "body " << i;
    EXPECT_LT(planets[10].width, 640);
    EXPECT_GT(planets[10].width, planets[4].width) << "the sun should be the biggest";
}

}  // namespace
