// Reads the data archive that the build made back through the game's own directory reader
// and checks the interface pictures, fonts, sounds and music against what the game needs
// of them; and that the builder makes the same bytes every time.
#include "engine/WadDirectory.h"
#include "engine/WavHeader.h"
#include "tests/tools/KeyBorder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The build passes its folder in as a macro, so the tests find its output from whatever directory
// they are started in.
const fs::path BUILD_DIR = PLUCK_BINARY_DIR;

// A file that can't be opened gives an empty vector and no error; parseBmp then turns it down as
// too short.
std::vector<uint8_t> readWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian, and without a bounds check: the caller must know that at + 1 lies inside the
// data. The bytes 0x28 0x01 give 0x128, or 296.
uint32_t u16(const std::vector<uint8_t>& d, size_t at)
{
    return d[at] | (d[at + 1] << 8);
}

uint32_t u32(const std::vector<uint8_t>& d, size_t at)
{
    return u16(d, at) | (u16(d, at + 2) << 16);
}

// A pixel value of 0 is pure black, which the checks below take as the key colour. The coordinates
// given to at() must lie inside the picture, since nothing checks them.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, top row first
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The layout the game's loader reads: "BM", data at 54, a 40-byte header, 24 bits, BI_RGB,
// a positive height (bottom-up) and rows padded to 4 bytes, all within the file.
std::optional<Bitmap> parseBmp(const std::vector<uint8_t>& d, std::string& why)
{
    // The length comes first, because the header fields read below reach up to byte 33 and u16 and
    // u32 don't check. The comma operator sets the reason and returns no value in one statement.
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M')
        return why = "not a BMP", std::nullopt;
    if (u32(d, 10) != 54 || u32(d, 14) != 40 || u16(d, 28) != 24 || u32(d, 30) != 0)
        return why = "not a plain 24-bit BMP with its pixels at 54", std::nullopt;
    const int32_t w = static_cast<int32_t>(u32(d, 18)), h = static_cast<int32_t>(u32(d, 22));
    if (w <= 0 || h <= 0)
        return why = "size not positive (or rows top-down)", std::nullopt;
    // Rounds the row up to a multiple of 4 bytes: a width of 5 takes 15 bytes of colour, and (15 +
    // 3) & ~3 gives 16.
    const size_t row = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
    if (d.size() < 54 + row * h)
        return why = "pixels past the end", std::nullopt;
    Bitmap b;
    b.width = w;
    b.height = h;
    b.pixels.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The file's first row is the bottom one, so in a picture 480 high, row 0 comes from
            // file row 479. Each pixel is stored blue, green, red, hence the swap into 0xRRGGBB.
            const uint8_t* p = &d[54 + row * (h - 1 - y) + x * 3];
            b.pixels[static_cast<size_t>(y) * w + x] = (p[2] << 16) | (p[1] << 8) | p[0];
        }
    return b;
}

// The samples are interleaved, so their count covers all the channels and seconds() divides by
// both: 88200 samples in stereo at 22050 Hz last 2 seconds. Only 16-bit data is decoded; a sound
// of another width keeps an empty list.
struct Wav {
    int channels = 0, rate = 0, blockAlign = 0, bits = 0;
    uint32_t avgBytes = 0;
    std::vector<int16_t> samples;
    double seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
};

std::optional<Wav> parseWav(const std::vector<uint8_t>& d, std::string& why)
{
    // The game's own header check first, then the stricter layout the builder promises.
    WavHeader header;
    // An empty string means that the header was accepted; otherwise it is the reason, and goes to
    // the caller as it is.
    why = readWavHeader(d.data(), d.size(), true, &header);
    if (!why.empty())
        return std::nullopt;
    // With "fmt " at 12, a format size of 16 and "data" at 36, no other chunk can sit between
    // them, which is what makes the fixed offsets below right.
    if (d.size() < 44 || std::memcmp(&d[0], "RIFF", 4) != 0 || std::memcmp(&d[8], "WAVE", 4) != 0 ||
        std::memcmp(&d[12], "fmt ", 4) != 0 || u32(d, 16) != 16 || std::memcmp(&d[36], "data", 4) != 0)
        return why = "not a canonical 44-byte WAV header", std::nullopt;
    Wav w;
    w.channels = static_cast<int>(u16(d, 22));
    w.rate = static_cast<int>(u32(d, 24));
    w.avgBytes = u32(d, 28);
    w.blockAlign = static_cast<int>(u16(d, 32));
    w.bits = static_cast<int>(u16(d, 34));
    const uint32_t size = u32(d, 40);
    // The derived fields must agree with the basic ones: 16-bit stereo at 22050 Hz needs a block
    // of 4 bytes and 88200 bytes a second.
    if (u16(d, 20) != 1 || w.channels < 1 || w.blockAlign != w.channels * w.bits / 8 ||
        w.avgBytes != static_cast<uint32_t>(w.rate * w.blockAlign))
        return why = "inconsistent PCM format", std::nullopt;
    // The data must end where the file ends, so a trailing chunk or a pad byte is refused too. The
    // RIFF size leaves out its own tag and length, 8 bytes, hence 36 instead of 44.
    if (size % w.blockAlign != 0 || d.size() != 44 + size || u32(d, 4) != 36 + size)
        return why = "data not a whole number of frames filling the file", std::nullopt;
    if (w.bits == 16)
        for (size_t i = 44; i + 1 < d.size(); i += 2)
            w.samples.push_back(static_cast<int16_t>(u16(d, i)));
    return w;
}

// The archive is read and split into its members once for the whole suite, and the tests share the
// result and only read it. The loaders image(), chain() and sound() look a member up by its full
// name and parse it on each call.
class DataArchive : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Without an archive the three pointers stay null, which SetUp takes as the sign to skip
        // each test.
        const fs::path path = BUILD_DIR / "Pluckstormbrood2.dat";
        if (!fs::exists(path))
            return;
        archive = new std::vector<uint8_t>(readWhole(path));
        std::vector<wad::DirectoryRecord> records;
        error = new std::string(wad::readDirectory(archive->data(), archive->size(), records));
        members = new std::map<std::string, std::vector<uint8_t>>();
        // Each member is copied out under its name. If two records share a name, the later one
        // replaces the earlier.
        for (const auto& r : records)
            (*members)[r.name] = std::vector<uint8_t>(archive->begin() + r.offset, archive->begin() + r.offset + r.size);
    }

    static void TearDownTestSuite()
    {
        delete archive;
        delete error;
        delete members;
        // Null again, so that a repeated run of the suite in the same process starts from the same
        // state as the first.
        archive = nullptr;
        error = nullptr;
        members = nullptr;
    }

    void SetUp() override
    {
        // The skip returns from SetUp at once, so the error string, which is null as well in that
        // case, isn't read.
        if (!archive)
            GTEST_SKIP() << "the data archive was not built";
        ASSERT_EQ(*error, "");
    }

    static bool has(const std::string& name) { return members->count(name) != 0; }

    // A function that returns a value can't use the ASSERT macros, so a missing or bad picture is
    // recorded as a failure and comes back empty, 0 by 0. Callers that index pixels check the size
    // or the frame count themselves.
    static Bitmap image(const std::string& name)
    {
        std::string why;
        auto it = members->find(name);
        if (it == members->end()) {
            ADD_FAILURE() << name << " is missing";
            return {};
        }
        auto b = parseBmp(it->second, why);
        if (!b) {
            ADD_FAILURE() << name << ": " << why;
            return {};
        }
        return *b;
    }

    // Frames are numbered from 0 and the chain ends at the first gap: with _0, _1 and _3 in the
    // archive it has two frames. An absent chain is empty and records no failure, so the caller
    // has to check the count.
    static std::vector<Bitmap> chain(const std::string& name)
    {
        std::vector<Bitmap> frames;
        for (int i = 0; has(name + "_" + std::to_string(i) + ".bmp"); ++i)
            frames.push_back(image(name + "_" + std::to_string(i) + ".bmp"));
        return frames;
    }

    // Fails in the same way as image(). The empty sound has no channels and no rate, so its
    // seconds() is 0 / 0, not a number, and a limit compared with it fails as well.
    static Wav sound(const std::string& name)
    {
        std::string why;
        auto it = members->find(name);
        if (it == members->end()) {
            ADD_FAILURE() << name << " is missing";
            return {};
        }
        auto w = parseWav(it->second, why);
        if (!w) {
            ADD_FAILURE() << name << ": " << why;
            return {};
        }
        return *w;
    }

    static std::vector<uint8_t>* archive;
    static std::string* error;
    static std::map<std::string, std::vector<uint8_t>>* members;
};

std::vector<uint8_t>* DataArchive::archive = nullptr;
std::string* DataArchive::error = nullptr;
std::map<std::string, std::vector<uint8_t>>* DataArchive::members = nullptr;

// In a keyed picture a pixel is either the key (pure black) or bright enough in every
// channel to survive the 16-bit conversion.
void expectKeyedColours(const Bitmap& b, const std::string& name)
{
    // A 5-bit channel drops the low three bits, so 7 becomes 0 and 8 becomes 1. Bad pixels are
    // counted and reported together, which gives one failure for a picture instead of one for each
    // pixel.
    size_t bad = 0;
    for (uint32_t c : b.pixels)
        if (c != 0 && (((c >> 16) & 255) < 8 || ((c >> 8) & 255) < 8 || (c & 255) < 8))
            ++bad;
    EXPECT_EQ(bad, 0u) << name << " has pixels that the 16-bit key would make transparent";
}

// Cropped to its ink with exactly one pixel of key colour round it: the border rows and
// columns are key, and the ones inside them each hold a visible pixel.
void expectPadded(const Bitmap& b, const std::string& name)
{
    // Two border pixels and one of ink make 3 the smallest size. The check also keeps the rows and
    // columns read below, 1 and size - 2, inside the picture, so it has to stop the function.
    ASSERT_GE(b.width, 3) << name;
    ASSERT_GE(b.height, 3) << name;
    EXPECT_EQ(inkOnBorder(b), 0) << name << " touches its edge";
    bool top = false, bottom = false, left = false, right = false;
    for (int x = 0; x < b.width; ++x) {
        top |= b.at(x, 1) != 0;
        bottom |= b.at(x, b.height - 2) != 0;
    }
    for (int y = 0; y < b.height; ++y) {
        left |= b.at(1, y) != 0;
        right |= b.at(b.width - 2, y) != 0;
    }
    EXPECT_TRUE(top && bottom && left && right) << name << " has more than a pixel of margin";
}

// The limits are inclusive, and an equal minimum and maximum demand an exact size or count. A
// single picture is checked as a chain of one frame, so its row gives 1 and 1.
struct ImageCase {
    const char* name;
    bool isChain;
    int minFrames, maxFrames;  // for chains
    int minW, minH, maxW, maxH;
    bool keyed;
    bool freeStanding;  // keeps a pixel of key colour all round
};

TEST_F(DataArchive, InterfacePicturesHaveTheirFramesSizesAndKey)
{
    // A name without an ending is a chain, to which chain() adds the number and ".bmp"; the others
    // are full member names. The halftone32 tiles and endingEarthPan_0 are keyed but may have ink
    // on their edges, so their last flag is false.
    const ImageCase cases[] = {
        {"gfx/progressbar", true, 2, 2, 1, 1, 640, 480, true, true},
        {"gfx/salmonsky-tile.bmp", false, 1, 1, 640, 480, 640, 480, false, false},
        {"gfx/hud", true, 6, 6, 1, 1, 640, 480, true, true},
        {"gfx/heart_0.bmp", false, 1, 1, 1, 1, 11, 20, true, true},
        {"gfx/iconbomb_0.bmp", false, 1, 1, 1, 1, 11, 22, true, true},
        {"gfx/fork_0.bmp", false, 1, 1, 7, 7, 64, 64, true, true},
        {"gfx/menuitem", true, 4, 4, 150, 20, 210, 30, true, true},
        {"system/halftone32", true, 16, 16, 32, 32, 32, 32, true, false},
        {"gfx/logo2-small_0.bmp", false, 1, 1, 1, 1, 640, 160, true, true},
        {"system/logo2.bmp", false, 1, 1, 640, 480, 640, 480, false, false},
        {"system/logo2-overlay_0.bmp", false, 1, 1, 1, 1, 640, 480, true, true},
        {"system/vynDX.bmp", false, 1, 1, 1, 1, 640, 480, true, true},
        {"system/Glimmerdyne.bmp", false, 1, 1, 1, 1, 640, 480, true, true},
        {"system/Wexmoor.bmp", false, 1, 1, 1, 1, 640, 480, true, true},
        {"system/qwlogo.bmp", false, 1, 1, 640, 480, 640, 480, false, false},
        {"system/qwlogoglint", true, 1, 106, 1, 1, 640, 480, true, true},
        {"system/ending.bmp", false, 1, 1, 640, 480, 640, 480, false, false},
        {"system/endingOverlay_0.bmp", false, 1, 1, 1, 1, 640, 480, true, true},
        {"system/endingEarthPan_0.bmp", false, 1, 1, 1, 1, 640, 480, true, false},
    };
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A missing single picture still counts as one frame, an empty one, so it shows up as
        // missing and too small. A missing chain shows up in the frame count.
        const std::vector<Bitmap> frames = c.isChain ? chain(c.name) : std::vector<Bitmap>{image(c.name)};
        EXPECT_GE(static_cast<int>(frames.size()), c.minFrames);
        EXPECT_LE(static_cast<int>(frames.size()), c.maxFrames);
        for (size_t i = 0; i < frames.size(); ++i) {
            const Bitmap& b = frames[i];
            EXPECT_GE(b.width, c.minW) << "frame " << i;
            EXPECT_GE(b.height, c.minH) << "frame " << i;
            EXPECT_LE(b.width, c.maxW) << "frame " << i;
            EXPECT_LE(b.height, c.maxH) << "frame " << i;
            if (c.keyed)
                expectKeyedColours(b, c.name);
            if (c.freeStanding) {
                EXPECT_EQ(inkOnBorder(b), 0) << "frame " << i << " touches its edge";
            }
        }
    }
}

TEST_F(DataArchive, InterfacePiecesFitWhereTheGameDrawsThem)
{
    const std::vector<Bitmap> bar = chain("gfx/progressbar");
    // The count must hold before the two frames are indexed, so this one is fatal.
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].width, bar[1].width);  // the full bar is clipped with the empty one's size
    EXPECT_EQ(bar[0].height, bar[1].height);

    for (const Bitmap& item : chain("gfx/menuitem"))
        EXPECT_GE(item.width, 2 * item.height);  // a key cap is its two end squares

    const std::vector<Bitmap> hud = chain("gfx/hud");
    ASSERT_GE(hud.size(), 6u);
    // Starts at 1: picture 0 of the chain isn't held to the height of a message row.
    for (size_t i = 1; i < hud.size(); ++i)
        EXPECT_LE(hud[i].height, 20) << "icon " << i;  // message rows are 20 px apart

    // The wipe: the last tile solid black and opaque, the others growing from nothing.
    const std::vector<Bitmap> tiles = chain("system/halftone32");
    ASSERT_EQ(tiles.size(), 16u);
    // The value 0 is the key elsewhere, but this tile must consist of nothing else, since it is
    // the one that covers the screen in black.
    EXPECT_TRUE(std::all_of(tiles[15].pixels.begin(), tiles[15].pixels.end(), [](uint32_t c) { return c == 0; }));
    size_t previous = 0;
    // Each tile from 1 to 14 must cover strictly more pixels than the one before. As the count
    // starts at 0, tile 1 needs at least one covered pixel. Tile 15 is left out because its black
    // would count as nothing covered.
    for (size_t k = 1; k < 15; ++k) {
        const size_t covered = std::count_if(tiles[k].pixels.begin(), tiles[k].pixels.end(), [](uint32_t c) { return c != 0; });
        EXPECT_GT(covered, previous) << "tile " << k;
        previous = covered;
    }

    for (const char* name : {"gfx/heart_0.bmp", "gfx/iconbomb_0.bmp", "system/logo2-overlay_0.bmp"})
        expectPadded(image(name), name);
}

// The relative luminance of an sRGB colour, 0 black to 1 white.
double luminance(uint32_t c)
{
    double sum = 0;
    // The order follows the shifts in the loop: k = 0 takes the low byte, which is blue. The
    // weights add up to 1, so white gives exactly 1 up to rounding.
    const double weights[3] = {0.0722, 0.7152, 0.2126};  // blue, green, red
    for (int k = 0; k < 3; ++k) {
        const double v = ((c >> (8 * k)) & 255) / 255.0;
        // Undoes the sRGB curve before weighting, because luminance adds up in linear light: a
        // straight line near black, a power above it.
        sum += weights[k] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return sum;
}

// Button texts are white (small font) over the button's middle rows, from 10 px above its
// centre: every one of those rows keeps a contrast of at least 4.5 to 1 with white.
TEST_F(DataArchive, MenuButtonsAreDarkEnoughForTheirWhiteText)
{
    const std::vector<Bitmap> items = chain("gfx/menuitem");
    ASSERT_EQ(items.size(), 4u);
    for (size_t i = 0; i < items.size(); ++i) {
        const Bitmap& b = items[i];
        // Fourteen rows round the middle: for a button 24 high, rows 5 to 18.
        for (int y = b.height / 2 - 7; y <= b.height / 2 + 6; ++y) {
            double sum = 0;
            // Leaves out the square at each end, as wide as the button is high. A button of 180 by
            // 24 is averaged over columns 24 to 155, which are the 132 that the division below
            // uses. The width must therefore be more than twice the height.
            for (int x = b.height; x < b.width - b.height; ++x) {
                sum += luminance(b.at(x, y));
            }
            const double row = sum / (b.width - 2 * b.height);
            // White has luminance 1, so the ratio is (1 + 0.05) / (row + 0.05). A ratio of 4.5
            // means that the row's average may be at most about 0.183.
            EXPECT_GE(1.05 / (row + 0.05), 4.5) << "button " << i << " row " << y;
        }
    }
}

// The sky wraps at the screen size: its last column runs on into its first, and its last
// row into its first, about as smoothly as neighbouring columns and rows differ.
TEST_F(DataArchive, SkyTileJoinsItselfBothWays)
{
    const Bitmap sky = image("gfx/salmonsky-tile.bmp");
    ASSERT_EQ(sky.width, 640);
    ASSERT_EQ(sky.height, 480);
    // Adds up the differences of the three channels, so the result runs from 0 for equal colours
    // to 765 for black against white.
    auto diff = [](uint32_t a, uint32_t b) {
        int d = 0;
        for (int s = 0; s <= 16; s += 8)
            d += std::abs(static_cast<int>((a >> s) & 255) - static_cast<int>((b >> s) & 255));
        return d;
    };
    // Each seam is measured against one pair of neighbouring lines in the middle of the picture,
    // over the same number of pixels.
    double seamX = 0, innerX = 0, seamY = 0, innerY = 0;
    for (int y = 0; y < 480; ++y) {
        seamX += diff(sky.at(639, y), sky.at(0, y));
        innerX += diff(sky.at(319, y), sky.at(320, y));
    }
    for (int x = 0; x < 640; ++x) {
        seamY += diff(sky.at(x, 479), sky.at(x, 0));
        innerY += diff(sky.at(x, 239), sky.at(x, 240));
    }
    // Compares averages per pixel. The seam may differ twice as much as the middle plus 2: a
    // middle average of 3 allows 8, and a perfectly flat middle still allows 2.
    EXPECT_LE(seamX / 480, innerX / 480 * 2 + 2);
    EXPECT_LE(seamY / 640, innerY / 640 * 2 + 2);
}

// The prefix and a character's code make up a glyph's member name, and codes lists the characters
// that the font must have. The blank has a width but no picture.
struct FontCase {
    const char* prefix;
    int space;      // the blank's width
    int maxHeight;
    std::string codes;
};

// Width of a printed text: each glyph advances its width + 1, a blank its width + 1.
int textWidth(const std::map<char, Bitmap>& glyphs, int space, const std::string& text)
{
    int w = 0;
    // A character that is neither a blank nor in the font adds nothing, so the width is right only
    // for texts whose glyphs are all loaded.
    for (char c : text) {
        auto it = glyphs.find(c);
        if (c == ' ')
            w += space + 1;
        else if (it != glyphs.end())
            w += it->second.width + 1;
    }
    // The gap after the last character isn't part of the text: glyphs 6 and 7 pixels wide give 7 +
    // 8 - 1 = 14. An empty text stays at 0 instead of going to -1.
    return w > 0 ? w - 1 : 0;
}

TEST_F(DataArchive, FontsHoldEveryGlyphAtOneHeightAndFitTheirLines)
{
    std::string lower;
    for (char c = 'a'; c <= 'z'; ++c)
        lower += c;
    const FontCase cases[] = {
        {"system/alphabet", 8, 40, lower + "0123456789!'-.?,"},
        {"system/alphabet-s", 5, 20, lower + "0123456789!\"#$%&',-.?_"},
        {"system/myriad9pt", 2, 10, lower + "0123456789!\",."},
    };
    // Keeps the glyphs of all three fonts after the loop, for the width checks on whole texts
    // below.
    std::map<std::string, std::map<char, Bitmap>> fonts;
    for (const FontCase& f : cases) {
        SCOPED_TRACE(f.prefix);
        std::map<char, Bitmap>& glyphs = fonts[f.prefix];
        for (char c : f.codes) {
            // The number is the character's code: 'a' in the large font is system/alphabet_97.bmp.
            const std::string name = std::string(f.prefix) + "_" + std::to_string(static_cast<int>(c)) + ".bmp";
            // Fatal, because a missing glyph would count as no width further down and make a text
            // that is too long seem to fit.
            ASSERT_TRUE(has(name)) << "glyph '" << c << "'";
            glyphs[c] = image(name);
            expectKeyedColours(glyphs[c], name);
        }
        EXPECT_FALSE(has(std::string(f.prefix) + "_32.bmp")) << "the blank is never drawn";
        // The first glyph's height stands for the font, and the others must equal it, so checking
        // this one against the limit covers them all.
        const int height = glyphs.begin()->second.height;
        EXPECT_LE(height, f.maxHeight);
        for (const auto& [c, b] : glyphs)
            EXPECT_EQ(b.height, height) << "glyph '" << c << "' breaks the common baseline";
    }
    const auto& big = fonts["system/alphabet"];
    const auto& small = fonts["system/alphabet-s"];
    const auto& tiny = fonts["system/myriad9pt"];
    // The blank widths passed from here on, 8, 5 and 2, must stay the same as those in the table
    // above.
    EXPECT_LE(textWidth(big, 8, "someone will have to clean up this mess"), 640);
    EXPECT_LE(textWidth(big, 8, "the last of the pluckstormbrood"), 640);
    // A key row: the label and the key's name share 150 px.
    EXPECT_LE(textWidth(small, 5, "missile") + textWidth(small, 5, "mousebutton1") + 6, 150);
    EXPECT_LE(textWidth(small, 5, "you have cleaned up every planet in the solar system"), 640);
    // The score from x 2 stays clear of the hearts at x 79.
    EXPECT_LE(2 + textWidth(small, 5, "9,999,999"), 79);
    // A HUD row: title from x 2, points right-aligned at 106.
    EXPECT_LE(2 + textWidth(tiny, 2, "max power!") + 3 + textWidth(tiny, 2, "100,000"), 106);
    EXPECT_LE(textWidth(tiny, 2, "to use a joystick or gamepad, move the stick in the appropriate direction"), 640);
    EXPECT_LE(textWidth(tiny, 2, "click on \"use my mouse\" if you wish to use your mouse to control this player"), 640);
}

TEST_F(DataArchive, EverySoundIsACanonicalWavFitForItsRole)
{
    // The list names sounds that must exist and parse. Since parseWav decodes 16-bit data only,
    // asking for at least one sample also rules out the other widths.
    const char* effects[] = {"tr3_239", "laser", "halflife_0040", "gpbleep", "laserLow", "rdfx31", "rdfx31-16k",
                             "fx39trimmed", "fx39trimmed-16k", "fx39start-11k", "chomp", "toon40", "fx110", "fx11",
                             "gpolice_12", "fx113", "gp82", "cannonfire", "mouselb", "gasengstart", "gasengstop",
                             "bonewah", "fanfare", "fanfar1", "mazemaniaB", "hb12", "dragnet", "coinbnce", "clickXP",
                             "skid", "recordscratch", "crack", "carhorn", "police", "cursing", "hohwin", "melorise"};
    for (const char* name : effects) {
        SCOPED_TRACE(name);
        const Wav w = sound(std::string("sfx/") + name + ".wav");
        EXPECT_GT(w.samples.size(), 0u);
    }
    // Weapon sounds end before the next volley restarts them.
    const std::pair<const char*, double> limits[] = {{"tr3_239", 0.15}, {"laser", 0.11}, {"halflife_0040", 0.19},
                                                     {"laserLow", 0.16}, {"melorise", 8.0}};
    for (const auto& [name, seconds] : limits)
        EXPECT_LE(sound(std::string("sfx/") + name + ".wav").seconds(), seconds) << name;

    // The loops: the step from the last sample back to the first is no bigger than the
    // steps inside the sound.
    for (const char* name : {"sfx/hb12.wav", "sfx/police.wav"}) {
        const Wav w = sound(name);
        // Only in mono are neighbouring entries of the list successive moments of one signal; in
        // stereo the steps would compare left with right.
        ASSERT_EQ(w.channels, 1);
        ASSERT_GT(w.samples.size(), 2u);
        // The biggest step inside the sound is the measure for the seam. Samples are widened to
        // int before the subtraction, so even a step of 65535 doesn't overflow.
        int inner = 0;
        for (size_t i = 1; i < w.samples.size(); ++i)
            inner = std::max(inner, std::abs(w.samples[i] - w.samples[i - 1]));
        EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), inner) << name;
    }
}

TEST_F(DataArchive, MusicMatchesTheFormatSampleAndFitsTheRing)
{
    // The sample file is the reference: its own format is pinned here, and each piece is then
    // compared with it and not with the numbers.
    const Wav format = sound("sfx/modformatsample.wav");
    EXPECT_EQ(format.rate, 22050);
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.bits, 16);
    const char* pieces[] = {"mod0", "mod1", "mod2", "justtofunk0", "justtofunk1", "justtofunk2", "justtofunk3",
                            "justtofunk4", "justtofunk5", "shortage0", "shortage1", "shortage2", "shortage3"};
    for (const char* name : pieces) {
        SCOPED_TRACE(name);
        const Wav w = sound(std::string("sfx/") + name + ".wav");
        EXPECT_EQ(w.rate, format.rate);
        EXPECT_EQ(w.channels, format.channels);
        // With equal channel counts, an equal block also means equal bits, because parseWav
        // accepts only a block of channels * bits / 8.
        EXPECT_EQ(w.blockAlign, format.blockAlign);
        EXPECT_EQ(w.avgBytes, format.avgBytes);
        EXPECT_GT(w.seconds(), 5.0);
        EXPECT_LE(w.seconds(), 30.0);
        // Pieces follow each other directly: each starts and ends near silence.
        ASSERT_GE(w.samples.size(), 4u);
        // In stereo these four values are the left and right of the first frame and of the last. A
        // level of 1000 is about 3% of full scale. The size check before it keeps size() - 2 from
        // wrapping round.
        for (size_t i : {size_t{0}, size_t{1}, w.samples.size() - 2, w.samples.size() - 1})
            EXPECT_LE(std::abs(w.samples[i]), 1000) << "sample " << i;
    }
}

TEST_F(DataArchive, ChannelLogoIsALooseKeyedPictureBesideTheGame)
{
    // The logo is read from the build folder as a file of its own, so it must not be in the
    // archive as well.
    EXPECT_FALSE(has("channelLogo.bmp"));
    std::string why;
    const auto logo = parseBmp(readWhole(BUILD_DIR / "channelLogo.bmp"), why);
    // Fatal, since the lines below dereference the result.
    ASSERT_TRUE(logo) << why;
    EXPECT_LE(logo->width, 640);
    EXPECT_LE(logo->height, 480);
    expectKeyedColours(*logo, "channelLogo.bmp");
    EXPECT_EQ(inkOnBorder(*logo), 0) << "the logo touches its edge";
}

// Runs the builder into a fresh folder; the exit status of the run.
int runBuilder(const fs::path& outputDir, const fs::path& contactSheet = {})
{
    // The strings are made before the fork and outlive it, so the child has nothing to do but hand
    // their pointers to execl.
    const std::string builder = (BUILD_DIR / "tools" / "pluck_datagen").string();
    const std::string out = outputDir.string();
    const std::string sheet = contactSheet.string();
    const pid_t pid = fork();
    if (pid == 0) {
        if (sheet.empty())
            execl(builder.c_str(), builder.c_str(), "--output-dir", out.c_str(), static_cast<char*>(nullptr));
        else
            execl(builder.c_str(), builder.c_str(), "--output-dir", out.c_str(), "--contact-sheet", sheet.c_str(),
                  static_cast<char*>(nullptr));
        // Reached only when execl fails. The child must end here, or it would go on running the
        // tests as a second copy, and _exit skips the exit handlers and buffered output inherited
        // from the parent. 127 is the shell's code for a command that can't be run.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A builder ended by a signal has no exit status and gives -1, so the caller's comparison with
    // 0 catches that too.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DataBuilder, MakesTheSameBytesEveryTime)
{
    if (!fs::exists(BUILD_DIR / "tools" / "pluck_datagen") || !fs::exists(BUILD_DIR / "Pluckstormbrood2.dat"))
        GTEST_SKIP() << "the data builder was not built";
    // The process id keeps test runs going on at the same time out of each other's folders. Ids
    // are reused, so a folder left by an earlier run is removed first.
    const fs::path dir = fs::temp_directory_path() / ("pluck-datagen-" + std::to_string(getpid()));
    fs::remove_all(dir);
    // The contact sheet is asked for in the same run, so the bytes compared below also show that
    // making it doesn't change the other output.
    ASSERT_EQ(runBuilder(dir, dir / "sheet.png"), 0);
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print the contents of both vectors on a
    // mismatch.
    EXPECT_TRUE(readWhole(dir / "Pluckstormbrood2.dat") == readWhole(BUILD_DIR / "Pluckstormbrood2.dat"));
    EXPECT_TRUE(readWhole(dir / "channelLogo.bmp") == readWhole(BUILD_DIR / "channelLogo.bmp"));
    const std::vector<uint8_t> sheet = readWhole(dir / "sheet.png");
    ASSERT_GE(sheet.size(), 8u);
    // Only the first four bytes of the PNG signature are compared; the rest of the sheet isn't
    // checked.
    EXPECT_EQ(std::memcmp(sheet.data(), "\x89PNG", 4), 0);
    fs::remove_all(dir);
}

}  // namespace
