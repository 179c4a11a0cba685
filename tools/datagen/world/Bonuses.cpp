// The bonuses: food, the coin, the atom, the gift boxes and the pick-up sparkle.
#include "tools/datagen/world/WorldArt.h"

#include <algorithm>
#include <cmath>

namespace datagen::world {

namespace {

constexpr int LEG_FRAMES = 16;
constexpr int COIN_FRAMES = 8;
constexpr int ATOM_FRAMES = 8;
constexpr int GIFT_FRAMES = 8;
constexpr int SPARKLE_FRAMES = 10;

constexpr uint32_t ROAST = 0xC8702C;
constexpr uint32_t ROAST_LINE = 0x6A3410;

// Drumstick pointing up: meat at the top, the bone below.
void drumstick(cairo_t* cr)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Bone and its knob.
    roundedRectangle(cr, -1.8, 1, 3.6, 9, 1.5);
    fillAndOutline(cr, 0xFFF8E8, 0x988870, 0.9);
    circle(cr, -2, 11, 2.3);
    circle(cr, 2, 11, 2.3);
    fillAndOutline(cr, 0xFFF8E8, 0x988870, 0.9);
    roundedRectangle(cr, -1.2, 2, 2.4, 8, 1);
    setColour(cr, 0xFFF8E8);
    cairo_fill(cr);
    // Meat.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -12);
    cairo_curve_to(cr, 7, -12, 8, -4, 5, 0);
    cairo_curve_to(cr, 3, 3, -3, 3, -5, 0);
    cairo_curve_to(cr, -8, -4, -7, -12, 0, -12);
    cairo_close_path(cr);
    fillAndOutline(cr, ROAST, ROAST_LINE, 1.0);
    setColour(cr, 0xF0A050);
    cairo_save(cr);
    cairo_translate(cr, -2, -7);
    cairo_scale(cr, 1.6, 3);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    cairo_fill(cr);
}

void buildFood(AssetSink& sink)
{
    addCentredRotation(sink, "gfx/chickenLegB", LEG_FRAMES, 36, drumstick);

    // The roast: a glazed bird on a plate, its drumsticks raised at both ends with the bone
    // tips sticking out above it, so that it reads as a chicken and not as a bun.
    Canvas canvas(64, 56);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, 32, 28);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Plate, with a rim and a sprig of parsley.
    cairo_save(cr);
    cairo_translate(cr, 0, 10);
    cairo_scale(cr, 22, 6);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    fillAndOutline(cr, 0xF4F4FF, 0x7880A0, 1.2);
    cairo_save(cr);
    cairo_translate(cr, 0, 10);
    cairo_scale(cr, 17, 4);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    setColour(cr, 0xD8DCF0);
    cairo_fill(cr);
    for (const double x : {-17.0, 15.0}) {
        cairo_new_path(cr);
        circle(cr, x, 8.5, 2.4);
        circle(cr, x + 2.6, 7.0, 2.2);
        circle(cr, x + 3.2, 9.6, 2.0);
        fillAndOutline(cr, 0x4CC040, 0x1E6A1C, 0.9);
    }
    // The body, glossy and browned, lit from the upper left.
    cairo_new_path(cr);
    cairo_move_to(cr, -15, 7);
    cairo_curve_to(cr, -18, -2, -10, -9, 0, -9);
    cairo_curve_to(cr, 10, -9, 18, -2, 15, 7);
    cairo_curve_to(cr, 8, 10, -8, 10, -15, 7);
    cairo_close_path(cr);
    cairo_pattern_t* glaze = cairo_pattern_create_radial(-5, -5, 1, 0, 0, 17);
    addStop(glaze, 0, 0xFFC870);
    addStop(glaze, 0.5, 0xD88034);
    addStop(glaze, 1, 0x9A4A1A);
    fillAndOutline(cr, glaze, ROAST_LINE, 1.3);
    // Crisp lines on the skin and a shine.
    setColour(cr, 0xA85420);
    cairo_set_line_width(cr, 1.0);
    for (const double x : {-3.0, 3.0}) {
        cairo_move_to(cr, x - 1.5, 1);
        cairo_curve_to(cr, x - 0.5, 3, x + 0.5, 4, x + 1.5, 5.5);
    }
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, -5, -5);
    cairo_rotate(cr, -0.3);
    cairo_scale(cr, 5, 1.8);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    setColour(cr, 0xFFF0C8);
    cairo_fill(cr);
    // The drumsticks: meat against the body's sides, bones raised up and out.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * 13, -1);
        cairo_rotate(cr, side * (PI + 0.7));
        cairo_scale(cr, 0.72, 0.72);
        drumstick(cr);
        cairo_restore(cr);
    }
    addCentred(sink, "gfx/roastchicken_0.bmp", canvas);
}

// Spinning about its vertical axis: the face narrows to its rim and widens again.
void buildCoin(AssetSink& sink)
{
    addCentredChain(sink, "gfx/coin", COIN_FRAMES, 32, [](cairo_t* cr, int i) {
        const double c = std::cos(PI * i / COIN_FRAMES);
        const double squeeze = std::max(0.18, std::fabs(c));
        cairo_save(cr);
        cairo_scale(cr, squeeze, 1);
        circle(cr, 0, 0, 9.5);
        cairo_restore(cr);
        fillAndOutline(cr, 0xFFC81E, 0xA06A08, 1.2);
        if (squeeze > 0.4) {
            cairo_save(cr);
            cairo_scale(cr, squeeze, 1);
            circle(cr, 0, 0, 6.5);
            cairo_restore(cr);
            setColour(cr, 0xE8A010);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
            // A star on the face.
            cairo_save(cr);
            cairo_scale(cr, squeeze, 1);
            cairo_move_to(cr, 0, -4.5);
            for (int k = 1; k <= 10; ++k) {
                const double r = k % 2 ? 2.0 : 4.5;
                const double a = -PI / 2 + k * PI / 5;
                cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
            }
            cairo_close_path(cr);
            cairo_restore(cr);
            setColour(cr, 0xFFF0A0);
            cairo_fill(cr);
        }
        setColour(cr, 0xFFFFFF);
        circle(cr, -3.5 * squeeze, -5, 1.2);
        cairo_fill(cr);
    });
}

// Three orbits round a nucleus; each electron goes once round its orbit over the loop.
void buildAtom(AssetSink& sink)
{
    addCentredChain(sink, "gfx/atom", ATOM_FRAMES, 40, [](cairo_t* cr, int i) {
        const double phase = 2 * PI * i / ATOM_FRAMES;
        for (int k = 0; k < 3; ++k) {
            cairo_save(cr);
            cairo_rotate(cr, k * PI / 3);
            cairo_save(cr);
            cairo_scale(cr, 14, 5);
            circle(cr, 0, 0, 1);
            cairo_restore(cr);
            setColour(cr, 0x60D0FF);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            const double a = phase + k * 2 * PI / 3;
            setColour(cr, 0xFFFFFF);
            circle(cr, 14 * std::cos(a), 5 * std::sin(a), 2.0);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        circle(cr, 0, 0, 4.5);
        fillAndOutline(cr, 0xFF5A3C, 0x902010, 1.0);
        setColour(cr, 0xFFC0A0);
        circle(cr, -1.3, -1.3, 1.3);
        cairo_fill(cr);
    });
}

// A wrapped box bobbing gently with a glint sweeping over it.
void buildGiftBoxes(AssetSink& sink)
{
    const struct {
        const char* chain;
        uint32_t paper;
        uint32_t ribbon;
    } boxes[] = {
        {"gfx/giftbox-red", 0xEE3B3B, 0xFFE040},
        {"gfx/giftbox-green", 0x3CC850, 0xFF5AA0},
        {"gfx/giftbox-yellow", 0xFFD21E, 0x3C78F0},
    };
    for (const auto& box : boxes)
        addCentredChain(sink, box.chain, GIFT_FRAMES, 40, [&](cairo_t* cr, int i) {
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            const double t = static_cast<double>(i) / GIFT_FRAMES;
            cairo_translate(cr, 0, 1.5 * std::sin(2 * PI * t));
            // Bow.
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, 0, -8);
                cairo_curve_to(cr, side * 3, -16, side * 10, -14, side * 7, -8);
                cairo_close_path(cr);
                fillAndOutline(cr, box.ribbon, shade(box.ribbon), 1.0);
            }
            // Box and lid.
            cairo_rectangle(cr, -10, -4, 20, 15);
            fillAndOutline(cr, box.paper, shade(box.paper), 1.2);
            cairo_rectangle(cr, -11.5, -8, 23, 5);
            fillAndOutline(cr, tint(box.paper, 0.15), shade(box.paper), 1.2);
            setColour(cr, box.ribbon);
            cairo_rectangle(cr, -2, -8, 4, 19);
            cairo_fill(cr);
            // The glint crosses the front.
            cairo_save(cr);
            cairo_rectangle(cr, -10, -4, 20, 15);
            cairo_clip(cr);
            setColour(cr, 0xFFFFFF);
            const double x = -16 + 32 * t;
            cairo_move_to(cr, x, 11);
            cairo_line_to(cr, x + 3, 11);
            cairo_line_to(cr, x + 9, -4);
            cairo_line_to(cr, x + 6, -4);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_restore(cr);
        });
}

// A burst of little stars that spreads and thins out; played once.
void buildSparkle(AssetSink& sink)
{
    constexpr int SIZE = 64;
    for (int i = 0; i < SPARKLE_FRAMES; ++i) {
        const double t = static_cast<double>(i) / (SPARKLE_FRAMES - 1);
        Canvas canvas(SIZE, SIZE);
        cairo_t* cr = canvas.cr();
        cairo_translate(cr, SIZE / 2.0, SIZE / 2.0);
        const double r = 5 + 20 * t;
        const double s = 3.5 * (1 - t) + 2.5;
        const uint32_t colours[] = {0xFFFFFF, 0xFFE040, 0x80E8FF, 0xFF9AD8};
        for (int k = 0; k < 8; ++k) {
            const double a = k * PI / 4 + t * 0.6;
            const double x = r * std::cos(a);
            const double y = r * std::sin(a);
            setColour(cr, mixColour(colours[k % 4], 0xA0A0C0, t * 0.5));
            cairo_move_to(cr, x - s, y);
            cairo_line_to(cr, x, y - s * 0.3);
            cairo_line_to(cr, x + s, y);
            cairo_line_to(cr, x, y + s * 0.3);
            cairo_close_path(cr);
            cairo_move_to(cr, x, y - s);
            cairo_line_to(cr, x + s * 0.3, y);
            cairo_line_to(cr, x, y + s);
            cairo_line_to(cr, x - s * 0.3, y);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        // A solid flash at the heart of the burst that shrinks away in the first frames.
        const double flash = 7 * (1 - t * 2);
        if (flash > 1.5) {
            circle(cr, 0, 0, flash);
            setColour(cr, 0xFFE070);
            cairo_fill(cr);
            circle(cr, 0, 0, flash * 0.6);
            setColour(cr, 0xFFFFF0);
            cairo_fill(cr);
        }
        addCentred(sink, frameName("gfx/smokeBubble", i), canvas);
    }
}

}  // namespace

void buildBonuses(AssetSink& sink)
{
    buildFood(sink);
    buildCoin(sink);
    buildAtom(sink);
    buildGiftBoxes(sink);
    buildSparkle(sink);
}

}  // namespace datagen::world
