// The players' shots (crystals, zigzags, laser, missile) and the chickens' shot.
#include "tools/datagen/world/WorldArt.h"

#include <cmath>

namespace datagen::world {

namespace {

// Frames turn clockwise from up, so frame 24 of 32 is three quarters of a turn, which is left.
constexpr int CRYSTAL_FRAMES = 32;  // the intro shows frame 24 flying left
constexpr int ENEMY_SHOT_FRAMES = 16;
constexpr int MISSILE_FRAMES = 32;

// A faceted gem pointing up, centred on the origin.
void crystal(cairo_t* cr, double x, double length, double width)
{
    // Cairo's y axis runs down, so -h is the tip. For length 14 and width 7 the tip is at y -7,
    // the widest points at y -1.4 and the base, 2.1 wide, at y 7.
    const double h = length / 2;
    const double w = width / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x, -h);
    cairo_line_to(cr, x + w, -h * 0.2);
    cairo_line_to(cr, x + w * 0.3, h);
    cairo_line_to(cr, x - w * 0.3, h);
    cairo_line_to(cr, x - w, -h * 0.2);
    cairo_close_path(cr);
    fillAndOutline(cr, 0xFF5A8C, 0xA01848, 1.0);
    cairo_new_path(cr);
    cairo_move_to(cr, x, -h + 1.5);
    cairo_line_to(cr, x + w * 0.45, -h * 0.15);
    cairo_line_to(cr, x, h - 1.5);
    cairo_line_to(cr, x - w * 0.45, -h * 0.15);
    cairo_close_path(cr);
    setColour(cr, 0xFFC8DC);
    cairo_fill(cr);
    setColour(cr, 0xFFFFFF);
    circle(cr, x - w * 0.25, -h * 0.3, 1.0);
    cairo_fill(cr);
}

void buildCrystals(AssetSink& sink)
{
    addCentredRotation(sink, "gfx/crystal2", CRYSTAL_FRAMES, 24, [](cairo_t* cr) { crystal(cr, 0, 14, 7); });
    // The 32 is only the side of the working canvas, as each frame is cut to its ink afterwards.
    // It must leave room at every angle, because ink on the canvas edge ends the program: the base
    // corners lie about 9.7 from the centre, within the 16 available.
    addCentredRotation(sink, "gfx/crystal-double", CRYSTAL_FRAMES, 32, [](cairo_t* cr) {
        crystal(cr, -4.5, 16, 7);
        crystal(cr, 4.5, 16, 7);
    });
}

// A lightning bolt pointing up.
void bolt(cairo_t* cr, double length, double width, uint32_t colour, uint32_t core)
{
    const double h = length / 2;
    const double w = width / 2;
    const int zigs = 4;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is stroked wide in the outer colour, then narrow in the core colour on top: 5.5 and
    // 2.2 for width 10. It is built anew each time because cairo_stroke clears it.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -h);
        // Corners alternate right and left, and the last returns to the axis. Length 20 and width
        // 10 give (0, -10), (5, -5), (-5, 0), (5, 5) and (0, 10).
        for (int k = 1; k <= zigs; ++k)
            cairo_line_to(cr, k == zigs ? 0 : (k % 2 ? w : -w), -h + 2 * h * k / zigs);
        setColour(cr, pass == 0 ? colour : core);
        cairo_set_line_width(cr, pass == 0 ? width * 0.55 : width * 0.22);
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// The name reaches the sink as given, so callers include the frame number and extension. Keep size
// even: inkReach halves it in integers, so an odd one would measure from half a pixel off the
// origin.
void addSingle(AssetSink& sink, const std::string& name, int size, const std::function<void(cairo_t*)>& draw)
{
    Canvas canvas(size, size);
    cairo_translate(canvas.cr(), size / 2.0, size / 2.0);
    draw(canvas.cr());
    addCentred(sink, name, canvas);
}

void buildZigzags(AssetSink& sink)
{
    addSingle(sink, "gfx/zigzag-small_0.bmp", 32, [](cairo_t* cr) { bolt(cr, 14, 7, 0x40E060, 0xE0FFE0); });
    addSingle(sink, "gfx/zigzag_0.bmp", 40, [](cairo_t* cr) { bolt(cr, 20, 10, 0x30D050, 0xF0FFF0); });
    addSingle(sink, "gfx/zigzag-big_0.bmp", 48, [](cairo_t* cr) { bolt(cr, 28, 14, 0x20C040, 0xFFFFFF); });
    // The chickens' shot: a purple spark, turned along its flight.
    addCentredRotation(sink, "gfx/zigzag-purple", ENEMY_SHOT_FRAMES, 24, [](cairo_t* cr) {
        bolt(cr, 13, 7, 0xB040F0, 0xFFD8FF);
    });
}

// Each piece depends only on x, so the pieces join seamlessly top to bottom.
void buildLaser(AssetSink& sink)
{
    const double widths[] = {5, 9, 14};
    const uint32_t glows[] = {0xFFD21E, 0xFF9A1E, 0xFF4A3C};
    for (int level = 0; level < 3; ++level) {
        const double w = widths[level];
        // Two extra columns leave one of key colour on each side: level 0 is 7 wide with its beam
        // on columns 1 to 5. addCentred is not used because it stops the program on ink in the top
        // or bottom row.
        Canvas canvas(static_cast<int>(w) + 2, 16);
        cairo_t* cr = canvas.cr();
        const double cx = canvas.width() / 2.0;
        setColour(cr, glows[level]);
        cairo_rectangle(cr, cx - w / 2, 0, w, 16);
        cairo_fill(cr);
        setColour(cr, 0xFFF8C0);
        cairo_rectangle(cr, cx - w / 4, 0, w / 2, 16);
        cairo_fill(cr);
        setColour(cr, 0xFFFFFF);
        cairo_rectangle(cr, cx - w / 8 - 0.5, 0, w / 4 + 1, 16);
        cairo_fill(cr);
        // Kept whole: the pieces run to their top and bottom rows, where they join.
        sink.addImage(frameName("gfx/laser", level), canvas.surface(), Keying::Keyed, false);
    }
}

// About 20 px long: smoke trails 10 px behind its centre.
void buildMissile(AssetSink& sink)
{
    addCentredRotation(sink, "gfx/missile", MISSILE_FRAMES, 32, [](cairo_t* cr) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Fins.
        cairo_new_path(cr);
        // Drawn first so that the body covers their inner part. The outer corners are about 11.7
        // from the centre, inside the canvas at every angle.
        cairo_move_to(cr, -2, 4);
        cairo_line_to(cr, -6, 10);
        cairo_line_to(cr, 6, 10);
        cairo_line_to(cr, 2, 4);
        cairo_close_path(cr);
        fillAndOutline(cr, 0xE8363C, 0x701418, 1.0);
        // Body and nose cone.
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -10);
        cairo_curve_to(cr, 2.5, -8, 3, -5, 3, -3);
        cairo_line_to(cr, 3, 9);
        cairo_line_to(cr, -3, 9);
        cairo_line_to(cr, -3, -3);
        cairo_curve_to(cr, -3, -5, -2.5, -8, 0, -10);
        cairo_close_path(cr);
        fillAndOutline(cr, 0xF0F0F4, 0x505868, 1.0);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -10);
        cairo_curve_to(cr, 2.5, -8, 3, -5, 3, -4);
        cairo_line_to(cr, -3, -4);
        cairo_curve_to(cr, -3, -5, -2.5, -8, 0, -10);
        cairo_close_path(cr);
        setColour(cr, 0xE8363C);
        cairo_fill(cr);
        setColour(cr, 0xFFD21E);
        cairo_rectangle(cr, -3, 2, 6, 1.5);
        cairo_fill(cr);
    });
}

}  // namespace

void buildShots(AssetSink& sink)
{
    buildCrystals(sink);
    buildZigzags(sink);
    buildLaser(sink);
    buildMissile(sink);
}

}  // namespace datagen::world
