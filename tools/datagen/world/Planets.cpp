// The solar system of the map and the intro pan: frame i is body i, pluto to the sun.
#include "tools/datagen/world/WorldArt.h"

#include <cmath>

namespace datagen::world {

namespace {

// A sphere lit from the upper left: a radial gradient from a light tint to a dark shade.
void shadedBall(cairo_t* cr, double r, uint32_t colour)
{
    // The gradient runs from a small circle up and to the left out to one slightly larger than the
    // ball, so the rim gets nearly, but not quite, the darkest stop.
    cairo_pattern_t* light = cairo_pattern_create_radial(-r * 0.35, -r * 0.35, r * 0.1, 0, 0, r * 1.05);
    auto stop = [&](double at, uint32_t c) {
        cairo_pattern_add_color_stop_rgb(light, at, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                         (c & 0xFF) / 255.0);
    };
    stop(0, tint(colour, 0.35));
    stop(0.6, colour);
    stop(1, shade(colour, 0.45));
    circle(cr, 0, 0, r);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    // The context holds its own reference to the pattern while it is the source, so this only
    // gives up ours.
    cairo_pattern_destroy(light);
}

// Darkens the night side over whatever has been drawn inside the disc.
void nightSide(cairo_t* cr, double r)
{
    cairo_save(cr);
    circle(cr, 0, 0, r);
    cairo_clip(cr);
    // Inside the first circle the shade is fully clear. At the lower right edge it reaches an
    // alpha of about 0.37, while the upper left edge keeps its colour.
    cairo_pattern_t* dark = cairo_pattern_create_radial(-r * 0.4, -r * 0.4, r * 0.6, -r * 0.2, -r * 0.2, r * 1.5);
    cairo_pattern_add_color_stop_rgba(dark, 0, 0, 0, 0.05, 0);
    cairo_pattern_add_color_stop_rgba(dark, 1, 0, 0, 0.05, 0.45);
    cairo_set_source(cr, dark);
    cairo_paint(cr);
    cairo_pattern_destroy(dark);
    cairo_restore(cr);
}

// Paints count equal stripes from top to bottom through a disc-shaped clip, then shades them.
// count must not exceed the length of bands.
void bandedBall(cairo_t* cr, double r, const uint32_t* bands, int count)
{
    cairo_save(cr);
    circle(cr, 0, 0, r);
    cairo_clip(cr);
    for (int k = 0; k < count; ++k) {
        setColour(cr, bands[k]);
        const double y0 = -r + 2 * r * k / count;
        // The extra half pixel runs under the next stripe, which paints over it, so no antialiased
        // seam shows between them. With r 27 and 7 bands, a stripe is about 7.7 high and the
        // second starts near -19.3.
        cairo_rectangle(cr, -r, y0, 2 * r, 2 * r / count + 0.5);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    nightSide(cr, r);
}

// Scatters flat discs over a ball that is already drawn. Callers run nightSide afterwards so that
// the craters are darkened along with the surface.
void craters(cairo_t* cr, double r, uint32_t colour, uint64_t seed, int count)
{
    Rng rng(seed);
    cairo_save(cr);
    circle(cr, 0, 0, r);
    cairo_clip(cr);
    for (int k = 0; k < count; ++k) {
        const double a = rng.range(0, 2 * PI);
        // The farthest centre, 0.8 r, plus the largest radius, 0.2 r, just reaches the rim.
        const double d = rng.range(0, r * 0.8);
        circle(cr, d * std::cos(a), d * std::sin(a), rng.range(r * 0.08, r * 0.2));
        setColour(cr, colour);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// One ellipse ring in two halves: the back half first, the front half over the body.
void ring(cairo_t* cr, double rx, double ry, double tilt, double width, uint32_t colour, bool front)
{
    cairo_save(cr);
    // Rotating before scaling makes the ellipse stretch along its own tilted axes; the other way
    // round would skew it.
    cairo_rotate(cr, tilt);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    // Cairo's y axis points down, so angles 0 to PI trace the lower half, which is the near side
    // before the tilt.
    if (front)
        cairo_arc(cr, 0, 0, 1, 0, PI);
    else
        cairo_arc(cr, 0, 0, 1, PI, 2 * PI);
    // The path survives the restore but the scale does not, so the stroke keeps an even width
    // instead of being stretched by rx and ry.
    cairo_restore(cr);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void pluto(cairo_t* cr)
{
    shadedBall(cr, 10, 0xD8C4A8);
    setColour(cr, 0xF4ECDC);
    circle(cr, 2, 2, 4);
    cairo_fill(cr);
    nightSide(cr, 10);
}

void neptune(cairo_t* cr)
{
    const uint32_t bands[] = {0x3050D8, 0x3C64F0, 0x3050D8, 0x4A70F4, 0x3C64F0, 0x2C48C8, 0x3C64F0};
    bandedBall(cr, 27, bands, 7);
    // The dark spot goes on after bandedBall has applied its night side, so it keeps its full
    // colour.
    setColour(cr, 0x20308C);
    cairo_save(cr);
    cairo_translate(cr, -6, 6);
    cairo_scale(cr, 6, 3);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    cairo_fill(cr);
}

void uranus(cairo_t* cr)
{
    // A tilt of 1.35 radians, about 77 degrees, stands the ring almost upright and turns its front
    // half to the left of the body.
    ring(cr, 38, 9, 1.35, 1.5, 0xC8F0F0, false);
    shadedBall(cr, 26, 0x8CE4E8);
    ring(cr, 38, 9, 1.35, 1.5, 0xC8F0F0, true);
}

void saturn(cairo_t* cr)
{
    const double tilt = -0.32;
    // Along the long axis the outer ring covers 66.5 to 73.5 and the inner one 57 to 63, leaving a
    // gap. Along the short axis they overlap, so the inner ring is drawn second in both halves.
    ring(cr, 70, 19, tilt, 7, 0xC8A468, false);
    ring(cr, 60, 16, tilt, 6, 0xE8D49C, false);
    const uint32_t bands[] = {0xE8C880, 0xF0D898, 0xDCB870, 0xF0D898, 0xE4C078, 0xF0D898, 0xDCB870};
    bandedBall(cr, 34, bands, 7);
    ring(cr, 70, 19, tilt, 7, 0xC8A468, true);
    ring(cr, 60, 16, tilt, 6, 0xE8D49C, true);
}

void jupiter(cairo_t* cr)
{
    const uint32_t bands[] = {0xE8D4B0, 0xC88A5A, 0xF4E4C8, 0xB8704A, 0xF0DCC0,
                              0xD49A6A, 0xF4E4C8, 0xC07A50, 0xE8D4B0};
    bandedBall(cr, 55, bands, 9);
    // The great red spot.
    cairo_save(cr);
    cairo_translate(cr, 18, 16);
    cairo_scale(cr, 11, 6);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    fillAndOutline(cr, 0xD8503C, 0x983020, 1.5);
}

// A band of rocks: the belt reads as a column of tumbling stones on the map.
void asteroidBelt(cairo_t* cr)
{
    // Each rock makes eleven calls to rng: position, size, seven corner distances and a colour
    // mix. Adding or reordering one changes the rocks that follow.
    Rng rng(5);
    for (int k = 0; k < 34; ++k) {
        const double x = rng.range(-32, 32);
        const double y = rng.range(-115, 115);
        const double r = rng.range(3, 8);
        cairo_new_path(cr);
        const int n = 7;
        for (int v = 0; v < n; ++v) {
            const double a = 2 * PI * v / n;
            const double d = r * rng.range(0.7, 1.0);
            if (v == 0)
                cairo_move_to(cr, x + d * std::cos(a), y + d * std::sin(a));
            else
                cairo_line_to(cr, x + d * std::cos(a), y + d * std::sin(a));
        }
        cairo_close_path(cr);
        fillAndOutline(cr, mixColour(0xA08C78, 0xC8B49C, rng.uniform()), 0x5A4A3C, 1.0);
    }
}

void mars(cairo_t* cr)
{
    shadedBall(cr, 20, 0xE0603C);
    craters(cr, 20, 0xB84828, 6, 5);
    // The source colour is set before the save, so it is still in force for the fill after the
    // restore.
    setColour(cr, 0xFFFFFF);
    cairo_save(cr);
    cairo_translate(cr, 0, -18);
    cairo_scale(cr, 8, 3);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    cairo_fill(cr);
    nightSide(cr, 20);
}

void earth(cairo_t* cr)
{
    const double r = 28;
    shadedBall(cr, r, 0x2C78E8);
    cairo_save(cr);
    // This clip holds for the land, desert and clouds, so shapes that cross the rim are cut off
    // there.
    circle(cr, 0, 0, r);
    cairo_clip(cr);
    // Continents: blobs of green with a little desert.
    const double land[][4] = {{-12, -10, 11, 8}, {-8, 8, 6, 12}, {12, -6, 9, 6}, {14, 10, 7, 9}, {0, -24, 14, 4}};
    for (const auto& blob : land) {
        cairo_save(cr);
        cairo_translate(cr, blob[0], blob[1]);
        cairo_scale(cr, blob[2], blob[3]);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        // The colour is set after the inner restore, which would otherwise bring back the previous
        // one. Only the blob at y -24 passes the test and becomes the white polar cap.
        setColour(cr, blob[1] < -20 ? 0xFFFFFF : 0x3CB83C);
        cairo_fill(cr);
    }
    setColour(cr, 0xC8B060);
    circle(cr, 13, -5, 3.5);
    cairo_fill(cr);
    // Clouds.
    setColour(cr, 0xF4F8FF);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -20, 2);
    cairo_curve_to(cr, -12, -2, -4, 4, 4, 0);
    cairo_move_to(cr, 2, 20);
    cairo_curve_to(cr, 8, 16, 14, 20, 20, 17);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The clip must be gone by now, because the atmosphere's stroke lies outside the disc, from
    // 28.25 to 29.75. Drawing it after the shading keeps it bright all round.
    nightSide(cr, r);
    // A thin atmosphere.
    circle(cr, 0, 0, r + 1);
    setColour(cr, 0x9CD8FF);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void venus(cairo_t* cr)
{
    shadedBall(cr, 26, 0xF0D890);
    setColour(cr, 0xFFF0C0);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -18, -6);
    cairo_curve_to(cr, -6, -14, 6, -2, 18, -10);
    cairo_move_to(cr, -16, 8);
    cairo_curve_to(cr, -4, 2, 8, 14, 16, 6);
    cairo_stroke(cr);
    // The streaks lie wholly inside the disc, so they need no clip; shading comes last to darken
    // their right ends too.
    nightSide(cr, 26);
}

void mercury(cairo_t* cr)
{
    shadedBall(cr, 14, 0xB0A8A0);
    craters(cr, 14, 0x8C847C, 9, 7);
    nightSide(cr, 14);
}

// Bright and big: a glowing disc with a corona of rays.
void sun(cairo_t* cr)
{
    const double r = 150;
    cairo_new_path(cr);
    const int rays = 28;
    for (int k = 0; k < rays * 2; ++k) {
        const double a = PI * k / rays;
        // Odd corners are ray tips at 177 and even ones are valleys at 153, just outside the disc
        // of 150, so the 56 corners give 28 rays.
        const double d = k % 2 ? r * 1.18 : r * 1.02;
        if (k == 0)
            cairo_move_to(cr, d * std::cos(a), d * std::sin(a));
        else
            cairo_line_to(cr, d * std::cos(a), d * std::sin(a));
    }
    cairo_close_path(cr);
    setColour(cr, 0xFFB21E);
    cairo_fill(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(-r * 0.2, -r * 0.2, r * 0.05, 0, 0, r);
    cairo_pattern_add_color_stop_rgb(glow, 0, 1, 1, 0.92);
    cairo_pattern_add_color_stop_rgb(glow, 0.5, 1, 0.95, 0.45);
    // The last stop nearly matches the ray colour, so the disc's edge melts into the corona.
    cairo_pattern_add_color_stop_rgb(glow, 1, 1, 0.72, 0.12);
    circle(cr, 0, 0, r);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // A smiling face: this is a cheerful solar system.
    setColour(cr, 0xE87A10);
    circle(cr, -45, -30, 12);
    circle(cr, 45, -30, 12);
    cairo_fill(cr);
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // With y pointing down, these angles run through the bottom of the circle, which makes the arc
    // a smile.
    cairo_arc(cr, 0, 10, 70, 0.2 * PI, 0.8 * PI);
    cairo_stroke(cr);
}

}  // namespace

void buildPlanets(AssetSink& sink)
{
    void (*const bodies[])(cairo_t*) = {pluto, neptune, uranus, saturn, jupiter, asteroidBelt,
                                        mars,  earth,   venus,  mercury, sun};
    constexpr int COUNT = sizeof(bodies) / sizeof(bodies[0]);
    // The sun's ray tips, 177 from the centre, are the farthest reach of these drawings and stay
    // within half of 400.
    addCentredChain(sink, "gfx/planet", COUNT, 400, [&](cairo_t* cr, int i) { bodies[i](cr); });
}

}  // namespace datagen::world
