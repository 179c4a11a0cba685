// The players' fighters and everything drawn with them: bank frames, the respawn shield,
// the cut-scene fighter's rotation, the side view and the engine flames.
#include "tools/datagen/world/WorldArt.h"

#include <cmath>
#include <cstdlib>

namespace datagen::world {

namespace {

constexpr int BANK_FRAMES = 9;  // 0 hard left, 4 level, 8 hard right
constexpr int ROTATION_FRAMES = 32;
constexpr int SHIELD_FRAMES = 11;
constexpr int ENGINE_FRAMES = 7;

struct Paint {
    uint32_t hull;
    uint32_t accent;
};

const Paint PLAYER0 = {0xF4F6FF, 0x3C78F0};  // "gfx/fighter-2", the left player
const Paint PLAYER1 = {0xFFF6F0, 0xE8363C};  // "gfx/fighter", the right player

// The fighter pointing up, level, nose at y −18 and the two nozzles at (±10, +15), where
// the game draws the flames. bank runs from −1 (hard left) to 1 (hard right): the ship
// narrows so that the nozzles sit at ±(10 − 4|bank|), and the lowered wing darkens.
void drawFighter(cairo_t* cr, const Paint& paint, double bank)
{
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double squeeze = 1.0 - 0.4 * std::fabs(bank);
    const uint32_t outline = shade(paint.accent, 0.6);
    for (int side : {-1, 1}) {
        // Banking right lowers the right wing.
        const double lit = 0.5 - 0.5 * bank * side;
        cairo_save(cr);
        cairo_scale(cr, squeeze * side, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, 3, -5);
        cairo_line_to(cr, 17, 8);
        cairo_line_to(cr, 17, 12);
        cairo_line_to(cr, 3, 10);
        cairo_close_path(cr);
        fillAndOutline(cr, mixColour(shade(paint.accent, 0.35), tint(paint.accent, 0.25), lit), outline, 1.2);
        // Engine pod with its nozzle at the bottom.
        roundedRectangle(cr, 7.5, 3, 5, 11, 2);
        fillAndOutline(cr, mixColour(0x9098A8, 0xD8DCE8, lit), 0x40444C, 1.0);
        setColour(cr, 0xFF9A2E);
        cairo_rectangle(cr, 8.5, 13, 3, 2);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Fuselage, shifted a little toward the raised side.
    cairo_save(cr);
    cairo_translate(cr, -bank * 1.2, 0);
    cairo_scale(cr, squeeze * 0.6 + 0.4, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -18);
    cairo_curve_to(cr, 3, -14, 5, -8, 5, -2);
    cairo_line_to(cr, 5, 12);
    cairo_line_to(cr, -5, 12);
    cairo_line_to(cr, -5, -2);
    cairo_curve_to(cr, -5, -8, -3, -14, 0, -18);
    cairo_close_path(cr);
    fillAndOutline(cr, paint.hull, outline, 1.2);
    // A stripe and the canopy.
    setColour(cr, paint.accent);
    cairo_rectangle(cr, -1.2, 2, 2.4, 9);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, bank * 0.8, -7);
    cairo_scale(cr, 2.6, 5);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    fillAndOutline(cr, 0x6CD8FF, 0x205078, 0.8);
    setColour(cr, 0xE8FAFF);
    circle(cr, bank * 0.8 - 0.8, -9, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_restore(cr);
}

void buildFighters(AssetSink& sink)
{
    const struct {
        const char* chain;
        const Paint* paint;
    } ships[] = {{"gfx/fighter-2", &PLAYER0}, {"gfx/fighter", &PLAYER1}};
    for (const auto& ship : ships)
        addCentredChain(sink, ship.chain, BANK_FRAMES, 48, [&](cairo_t* cr, int tilt) {
            drawFighter(cr, *ship.paint, (tilt - 4) / 4.0);
        });
    // The cut-scene fighter has its nozzles 18 px behind its centre.
    addCentredRotation(sink, "gfx/fighter360", ROTATION_FRAMES, 56, [](cairo_t* cr) {
        cairo_translate(cr, 0, 3);
        drawFighter(cr, PLAYER1, 0);
    });
}

// The hero's ship seen from the side, big enough to read as the hero next to the intro's
// chickens: frame 0 faces left, frame 1 right. The game hangs its flame 16 px behind the
// centre and 5 below, so a thruster under the tail points down there.
void buildSideView(AssetSink& sink)
{
    addCentredChain(sink, "gfx/fighter-sideview", 2, 80, [](cairo_t* cr, int i) {
        if (i == 0)
            cairo_scale(cr, -1, 1);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        const uint32_t outline = shade(PLAYER1.accent, 0.6);
        // The thruster under the tail, its mouth at (−16, 5).
        cairo_new_path(cr);
        cairo_move_to(cr, -19.5, 2);
        cairo_line_to(cr, -12.5, 2);
        cairo_line_to(cr, -12, 4.5);
        cairo_line_to(cr, -20, 4.5);
        cairo_close_path(cr);
        fillAndOutline(cr, 0xA0A8B8, 0x40444C, 1.0);
        setColour(cr, 0xFF9A2E);
        cairo_rectangle(cr, -18.5, 3.8, 5, 1.2);
        cairo_fill(cr);
        // Tail fin.
        cairo_new_path(cr);
        cairo_move_to(cr, -13, -6);
        cairo_line_to(cr, -23, -16.5);
        cairo_line_to(cr, -16.5, -16.5);
        cairo_line_to(cr, -4, -6);
        cairo_close_path(cr);
        fillAndOutline(cr, PLAYER1.accent, outline, 1.2);
        // Fuselage, lit from above.
        const auto fuselage = [cr] {
            cairo_new_path(cr);
            cairo_move_to(cr, 28.5, 1);
            cairo_curve_to(cr, 24, -5, 12, -8, -4, -7.5);
            cairo_line_to(cr, -21, -6.5);
            cairo_curve_to(cr, -28, -6, -28, 4, -21, 4.5);
            cairo_line_to(cr, -6, 6.5);
            cairo_curve_to(cr, 8, 7.5, 22, 6, 28.5, 1);
            cairo_close_path(cr);
        };
        fuselage();
        cairo_pattern_t* light = cairo_pattern_create_linear(0, -8, 0, 7);
        addStop(light, 0, 0xFFFFFF);
        addStop(light, 1, 0xC0C8DC);
        fillAndOutline(cr, light, outline, 1.3);
        // A red nose and a stripe along the side.
        cairo_save(cr);
        fuselage();
        cairo_clip(cr);
        setColour(cr, PLAYER1.accent);
        cairo_rectangle(cr, 21, -8, 10, 16);
        cairo_rectangle(cr, -24, 0, 40, 2.2);
        cairo_fill(cr);
        cairo_restore(cr);
        // Canopy with its glint.
        cairo_new_path(cr);
        cairo_move_to(cr, 17, -5.6);
        cairo_curve_to(cr, 13, -13, 3, -13, 0, -7.2);
        cairo_close_path(cr);
        fillAndOutline(cr, 0x6CD8FF, 0x205078, 1.0);
        setColour(cr, 0xE8FAFF);
        cairo_move_to(cr, 5, -9);
        cairo_curve_to(cr, 7, -11, 10, -11, 12, -10);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        // The swept wing along the side.
        cairo_new_path(cr);
        cairo_move_to(cr, 8, 3);
        cairo_line_to(cr, -9, 3);
        cairo_line_to(cr, -15, 10);
        cairo_line_to(cr, -6, 10);
        cairo_close_path(cr);
        fillAndOutline(cr, shade(PLAYER1.accent, 0.15), outline, 1.1);
    });
}

// An exhaust plume hanging from the nozzle at the image centre, pointing down as it does
// under the ships and the police car, which all point up: a rounded head at the nozzle and
// a tapering tail, hot white inside. Frame k is flame size k; the game flickers between
// neighbouring sizes, so each frame also wavers a little.
void buildEngine(AssetSink& sink)
{
    addCentredChain(sink, "gfx/engine", ENGINE_FRAMES, 48, [](cairo_t* cr, int k) {
        const double length = 3.5 + 2.4 * k;
        const double width = 3.4 + 0.45 * k;
        const double sway = (k % 2 ? 0.6 : -0.6) * (k > 1);
        const struct {
            double scale;
            uint32_t colour;
        } layers[] = {{1.0, 0xFF5A1C}, {0.72, 0xFFB02E}, {0.45, 0xFFF6D8}};
        for (const auto& layer : layers) {
            const double w = width / 2 * (0.45 + 0.55 * layer.scale);
            const double l = length * layer.scale;
            const double top = -w * 0.7;
            cairo_new_path(cr);
            cairo_move_to(cr, -w, 0);
            cairo_curve_to(cr, -w, top * 1.3, w, top * 1.3, w, 0);
            cairo_curve_to(cr, w, l * 0.4, sway + w * 0.25, l * 0.75, sway, l);
            cairo_curve_to(cr, sway - w * 0.25, l * 0.75, -w, l * 0.4, -w, 0);
            cairo_close_path(cr);
            setColour(cr, layer.colour);
            cairo_fill(cr);
        }
    });
}

// A soap bubble round the ship, its middle left black so that the ship shows through: a
// rim that brightens towards its edge with a pink shimmer, and a sheen that slides over the
// top from the left to the right across the frames (played back and forth, it sways).
void buildShield(AssetSink& sink)
{
    addCentredChain(sink, "gfx/shield2", SHIELD_FRAMES, 72, [](cairo_t* cr, int i) {
        const double p = static_cast<double>(i) / (SHIELD_FRAMES - 1);
        const double r = 26 + 0.8 * p;
        constexpr double RIM = 4.5;
        // The rim, from deep blue inside to pale cyan at its edge.
        cairo_new_path(cr);
        circle(cr, 0, 0, r - RIM / 2);
        cairo_pattern_t* rim = cairo_pattern_create_radial(0, 0, r - RIM, 0, 0, r);
        addStop(rim, 0, 0x3060E0);
        addStop(rim, 0.55, 0x50C0FF);
        addStop(rim, 1, 0xD8FAFF);
        cairo_set_source(cr, rim);
        cairo_set_line_width(cr, RIM);
        cairo_stroke_preserve(cr);
        cairo_pattern_destroy(rim);
        // The shimmer: pink washing over the lower right, turning a little with the sheen.
        const double a = -0.3 + 0.5 * p;
        cairo_pattern_t* shimmer = cairo_pattern_create_linear(-r * std::cos(a), -r * std::sin(a),
                                                               r * std::cos(a), r * std::sin(a));
        cairo_pattern_add_color_stop_rgba(shimmer, 0.35, 1, 0.55, 0.9, 0);
        cairo_pattern_add_color_stop_rgba(shimmer, 1, 1, 0.55, 0.9, 0.6);
        cairo_set_source(cr, shimmer);
        cairo_stroke(cr);
        cairo_pattern_destroy(shimmer);
        // The sheen: a white crescent just inside the rim and a glint beside it.
        const double sheen = -PI * 5 / 6 + PI * 2 / 3 * p;
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r - RIM - 1.5, sheen - 0.42, sheen + 0.42);
        setColour(cr, 0xFFFFFF);
        cairo_set_line_width(cr, 2.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        circle(cr, (r - RIM - 1.5) * std::cos(sheen + 0.75), (r - RIM - 1.5) * std::sin(sheen + 0.75), 1.5);
        cairo_fill(cr);
        // A faint second reflection across the bubble.
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r - RIM - 1.5, sheen + PI - 0.25, sheen + PI + 0.25);
        setColour(cr, 0xA8E8FF);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    });
}

}  // namespace

void buildShips(AssetSink& sink)
{
    buildFighters(sink);
    buildSideView(sink);
    buildEngine(sink);
    buildShield(sink);
}

}  // namespace datagen::world
