// The interface pieces: loading bar, menu button, mouse cursor, head-up display, the
// wipe's halftone tiles and the sky.
#include "tools/datagen/Bitmap.h"
#include "tools/datagen/Draw.h"
#include "tools/datagen/Parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace datagen {

namespace {

constexpr uint32_t INK = 0x1C1038;  // the dark outline of the interface

// Both frames share the frame and its size; the full one is lit from left to right.
void addLoadingBar(AssetSink& sink)
{
    constexpr int W = 320, H = 28;
    for (int full = 0; full < 2; ++full) {
        PaddedCanvas canvas(W, H, KEY_MARGIN);
        cairo_t* cr = canvas.cr();
        roundedRectangle(cr, 0, 0, W, H, H / 2.0);
        setColour(cr, 0xFFFFFF);
        cairo_fill(cr);
        roundedRectangle(cr, 3, 3, W - 6, H - 6, (H - 6) / 2.0);
        if (full) {
            setVerticalGradient(cr, 3, H - 3, 0xFFF27A, 0xFF6A1E);
            cairo_fill(cr);
            // Candy stripes.
            cairo_save(cr);
            roundedRectangle(cr, 3, 3, W - 6, H - 6, (H - 6) / 2.0);
            cairo_clip(cr);
            setColour(cr, 0xFFB03A);
            for (int x = -H; x < W; x += 20) {
                cairo_move_to(cr, x, H);
                cairo_line_to(cr, x + 8, H);
                cairo_line_to(cr, x + 8 + H, 0);
                cairo_line_to(cr, x + H, 0);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            cairo_restore(cr);
            roundedRectangle(cr, 8, 5, W - 16, 5, 2.5);
            setColour(cr, 0xFFFFE0, 0.8);
            cairo_fill(cr);
        } else {
            setColour(cr, 0x2A2060);
            cairo_fill(cr);
        }
        sink.addImage(frameName("gfx/progressbar", full), canvas.surface(), Keying::Keyed, false);
    }
}

// 0 plain, 1 selected, 2 under the mouse, 3 both. The white small-font text is printed over
// the middle rows, so the face is dark enough there for it to read, and the gloss is a thin
// line above the text.
void addMenuItem(AssetSink& sink)
{
    constexpr int W = 200, H = 25;
    const uint32_t tops[4] = {0x4A6CE0, 0xC040B8, 0xD0560F, 0xD8303A};
    const uint32_t bottoms[4] = {0x22307A, 0x5A1468, 0x8A2A06, 0x7A1024};
    const uint32_t rims[4] = {0xA8C0FF, 0xFFB0F0, 0xFFE070, 0xFFD070};
    for (int i = 0; i < 4; ++i) {
        PaddedCanvas canvas(W, H, KEY_MARGIN);
        cairo_t* cr = canvas.cr();
        roundedRectangle(cr, 0.5, 0.5, W - 1, H - 1, (H - 1) / 2.0);
        setColour(cr, rims[i]);
        cairo_fill(cr);
        roundedRectangle(cr, 2.5, 2.5, W - 5, H - 5, (H - 5) / 2.0);
        setVerticalGradient(cr, 2, H - 2, tops[i], bottoms[i]);
        cairo_fill(cr);
        roundedRectangle(cr, 12, 3, W - 24, 2, 1);
        setColour(cr, mixColour(tops[i], 0xFFFFFF, 0.55));
        cairo_fill(cr);
        sink.addImage(frameName("gfx/menuitem", i), canvas.surface(), Keying::Keyed, false);
    }
}

// A fork pointing up-left; the tip of its middle prong is the cursor's point at (6, 6).
void addFork(AssetSink& sink)
{
    Canvas canvas(34, 34);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, 6, 6);
    cairo_rotate(cr, -PI / 4);  // the fork's axis along the diagonal, tip at the origin
    cairo_new_path(cr);
    // Drawn pointing up (negative y) with the middle prong's tip at the origin.
    for (int prong = -1; prong <= 1; ++prong) {
        const double x = prong * 4.0;
        const double tip = prong == 0 ? 0 : 1.5;
        cairo_rectangle(cr, x - 1.2, tip, 2.4, 10 - tip);
    }
    roundedRectangle(cr, -5.5, 8, 11, 5, 2.5);
    cairo_move_to(cr, -2.2, 12);
    cairo_line_to(cr, 2.2, 12);
    cairo_line_to(cr, 2.8, 32);
    cairo_arc(cr, 0, 32, 2.8, 0, PI);
    cairo_close_path(cr);
    fillAndOutline(cr, 0xE8ECF8, INK, 1.6);
    // Draw the fill again over the inner outlines so the prongs join the head cleanly.
    for (int prong = -1; prong <= 1; ++prong) {
        const double x = prong * 4.0;
        cairo_rectangle(cr, x - 0.6, 7, 1.2, 4);
    }
    setColour(cr, 0xE8ECF8);
    cairo_fill(cr);
    sink.addImage("gfx/fork_0.bmp", canvas.surface(), Keying::Keyed, false);
}

// Frame 0 the panel (symmetric both ways: it is shown cut in half at the top and by a
// corner at the bottom); frames 1-5 the ribbons behind the message rows.
void addHud(AssetSink& sink)
{
    {
        constexpr int W = 140, H = 48;
        PaddedCanvas canvas(W, H, KEY_MARGIN);
        cairo_t* cr = canvas.cr();
        roundedRectangle(cr, 0.5, 0.5, W - 1, H - 1, 12);
        setColour(cr, 0x9AB8FF);
        cairo_fill(cr);
        roundedRectangle(cr, 2.5, 2.5, W - 5, H - 5, 10);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
        cairo_pattern_add_color_stop_rgb(p, 0.0, 0x1A / 255.0, 0x20 / 255.0, 0x58 / 255.0);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0x36 / 255.0, 0x40 / 255.0, 0x98 / 255.0);
        cairo_pattern_add_color_stop_rgb(p, 1.0, 0x1A / 255.0, 0x20 / 255.0, 0x58 / 255.0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // Rivets in the four corners.
        for (double x : {8.0, W - 8.0})
            for (double y : {8.0, H - 8.0}) {
                circle(cr, x, y, 2);
                setColour(cr, 0xC8D8FF);
                cairo_fill(cr);
            }
        sink.addImage(frameName("gfx/hud", 0), canvas.surface(), Keying::Keyed, false);
    }
    // 1 multi kill, efficiency; 2 firepower, weapon; 3 extra life; 4 the small bonuses;
    // 5 first kill, teamplay, destroyer.
    const uint32_t colours[5] = {0xC8283C, 0xE0701A, 0x2A9A3A, 0x3A58C8, 0x9A3AC0};
    for (int i = 0; i < 5; ++i) {
        constexpr int W = 80, H = 18;
        PaddedCanvas canvas(W, H, KEY_MARGIN);
        cairo_t* cr = canvas.cr();
        roundedRectangle(cr, 0.5, 0.5, W - 1, H - 1, 8);
        setColour(cr, mixColour(colours[i], 0xFFFFFF, 0.5));
        cairo_fill(cr);
        roundedRectangle(cr, 1.5, 1.5, W - 3, H - 3, 7);
        setVerticalGradient(cr, 1, H - 1, mixColour(colours[i], 0xFFFFFF, 0.15),
                            mixColour(colours[i], 0x000000, 0.45));
        cairo_fill(cr);
        // A little star at the inner end marks the row.
        for (double cx : {72.0, 8.0}) {
            cairo_save(cr);
            cairo_translate(cr, cx, H / 2.0);
            for (int k = 0; k < 10; ++k) {
                const double r = (k % 2) ? 2.0 : 5.0;
                const double a = -PI / 2 + k * PI / 5;
                if (k == 0)
                    cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
                else
                    cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
            }
            cairo_close_path(cr);
            setColour(cr, mixColour(colours[i], 0xFFFFFF, 0.3));
            cairo_fill(cr);
            cairo_restore(cr);
        }
        sink.addImage(frameName("gfx/hud", i + 1), canvas.surface(), Keying::Keyed, false);
    }
}

void addHeart(AssetSink& sink)
{
    PaddedCanvas canvas(11, 11, KEY_MARGIN);
    cairo_t* cr = canvas.cr();
    cairo_move_to(cr, 5.5, 10.5);
    cairo_curve_to(cr, -1.5, 5, 1.0, -1.5, 5.5, 2.5);
    cairo_curve_to(cr, 10, -1.5, 12.5, 5, 5.5, 10.5);
    cairo_close_path(cr);
    setColour(cr, 0xFF2A4A);
    cairo_fill_preserve(cr);
    setColour(cr, 0x600818);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    circle(cr, 3.4, 4.0, 1.1);
    setColour(cr, 0xFFC0C8);
    cairo_fill(cr);
    sink.addImage("gfx/heart_0.bmp", canvas.surface());
}

// A round cartoon bomb with a lit fuse: a dark body lit from the upper left, ringed in a
// light outline so that it reads on the dark panel, a brass cap and a spark.
void addBombIcon(AssetSink& sink)
{
    Canvas canvas(13, 21);
    cairo_t* cr = canvas.cr();
    const double cx = 5.5, cy = 15.5, r = 3.9;
    circle(cr, cx, cy, r);
    cairo_pattern_t* light = cairo_pattern_create_radial(cx - 1.6, cy - 1.7, 0.4, cx, cy, r + 0.5);
    addStop(light, 0, 0xA8B0DC);
    addStop(light, 0.45, 0x4C507A);
    addStop(light, 1, 0x222238);
    fillAndOutline(cr, light, 0xD8DEFF, 1.0);
    // The cap and the fuse curling up from it.
    cairo_rectangle(cr, cx - 1.3, cy - r - 1.6, 2.6, 1.8);
    setColour(cr, 0xE8B83A);
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy - r - 1.6);
    cairo_curve_to(cr, cx, cy - r - 3.5, cx + 2.2, cy - r - 3.2, cx + 1.8, cy - r - 5.4);
    setColour(cr, 0xF0E0B8);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // The spark at the fuse's end.
    const double sx = cx + 2.0, sy = cy - r - 7.0;
    cairo_new_path(cr);
    for (int k = 0; k < 16; ++k) {
        const double d = k % 2 ? 1.0 : (k % 4 ? 2.2 : 3.0);
        const double a = -PI / 2 + k * PI / 8;
        cairo_line_to(cr, sx + d * std::cos(a), sy + d * std::sin(a));
    }
    cairo_close_path(cr);
    setColour(cr, 0xFFC020);
    cairo_fill(cr);
    circle(cr, sx, sy, 0.9);
    setColour(cr, 0xFFFFE0);
    cairo_fill(cr);
    sink.addImage("gfx/iconbomb_0.bmp", canvas.surface());
}

// Tile k covers ever more of its square as k grows: 15 is solid black (opaque), 0 empty.
// The keyed dots cannot be pure black, so they are the darkest grey that stays visible.
void addHalftone(AssetSink& sink)
{
    constexpr int N = 16, S = 32;
    for (int k = 0; k < N; ++k) {
        Canvas canvas(S, S);
        cairo_t* cr = canvas.cr();
        if (k == N - 1) {
            setColour(cr, 0x000000);
            cairo_paint(cr);
            sink.addImage(frameName("system/halftone32", k), canvas.surface(), Keying::Opaque, false);
            continue;
        }
        if (k > 0) {
            const double radius = 22.7 * k / (N - 1);
            circle(cr, S / 2.0, S / 2.0, radius);
            setColour(cr, 0x080808);
            cairo_fill(cr);
        }
        sink.addImage(frameName("system/halftone32", k), canvas.surface(), Keying::Keyed, false);
    }
}

}  // namespace

// Soft salmon and violet clouds over deep blue, with stars; every term repeats over the
// tile in both directions so that copies join without a seam.
void paintSky(cairo_surface_t* surface)
{
    constexpr int W = 640, H = 480;
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    struct Wave {
        int kx, ky;
        double phase, weight;
    };
    Rng rng(0x5A1A05u);
    Wave waves[14];
    for (Wave& w : waves) {
        w.kx = rng.below(5) - 2;
        w.ky = rng.below(5) - 2;
        if (w.kx == 0 && w.ky == 0)
            w.kx = 1;
        w.phase = rng.range(0, 2 * PI);
        w.weight = rng.range(0.4, 1.0) / (std::abs(w.kx) + std::abs(w.ky));
    }
    Wave tint[6];
    for (Wave& w : tint) {
        w.kx = rng.below(3) - 1;
        w.ky = rng.below(3) - 1;
        if (w.kx == 0 && w.ky == 0)
            w.ky = 1;
        w.phase = rng.range(0, 2 * PI);
        w.weight = rng.range(0.5, 1.0);
    }
    // sin(kx·u + ky·v + phase) split into per-column and per-row tables.
    auto tables = [](const Wave* set, int count, std::vector<double>& colSin, std::vector<double>& colCos,
                     std::vector<double>& rowSin, std::vector<double>& rowCos) {
        colSin.resize(count * W);
        colCos.resize(count * W);
        rowSin.resize(count * H);
        rowCos.resize(count * H);
        for (int k = 0; k < count; ++k) {
            for (int x = 0; x < W; ++x) {
                colSin[k * W + x] = set[k].weight * std::sin(set[k].kx * 2 * PI * x / W);
                colCos[k * W + x] = set[k].weight * std::cos(set[k].kx * 2 * PI * x / W);
            }
            for (int y = 0; y < H; ++y) {
                rowSin[k * H + y] = std::sin(set[k].ky * 2 * PI * y / H + set[k].phase);
                rowCos[k * H + y] = std::cos(set[k].ky * 2 * PI * y / H + set[k].phase);
            }
        }
    };
    std::vector<double> wcs, wcc, wrs, wrc, tcs, tcc, trs, trc;
    tables(waves, 14, wcs, wcc, wrs, wrc);
    tables(tint, 6, tcs, tcc, trs, trc);
    for (int y = 0; y < H; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < W; ++x) {
            double cloud = 0, hue = 0;
            for (int k = 0; k < 14; ++k)
                cloud += wcs[k * W + x] * wrc[k * H + y] + wcc[k * W + x] * wrs[k * H + y];
            for (int k = 0; k < 6; ++k)
                hue += tcs[k * W + x] * trc[k * H + y] + tcc[k * W + x] * trs[k * H + y];
            cloud = std::clamp(0.5 + cloud * 0.28, 0.0, 1.0);
            cloud = cloud * cloud;
            const double t = std::clamp(0.5 + hue * 0.3, 0.0, 1.0);
            const uint32_t base = 0x121440;
            const uint32_t glow = mixColour(0xE0786A, 0x9050C8, t);  // salmon to violet
            const uint32_t c = mixColour(base, glow, cloud * 0.55);
            row[x] = 0xFF000000u | c;
        }
    }
    cairo_surface_mark_dirty(surface);

    cairo_t* cr = cairo_create(surface);
    for (int i = 0; i < 260; ++i) {
        const double x = rng.range(0, W), y = rng.range(0, H);
        const double r = rng.uniform() < 0.9 ? rng.range(0.5, 1.2) : rng.range(1.4, 2.2);
        const uint32_t colour = mixColour(0xFFFFFF, rng.uniform() < 0.5 ? 0xFFD8A0 : 0xA8C8FF, rng.uniform());
        // Each star also drawn at its wrapped places, so stars on an edge continue on the other.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                circle(cr, x + dx * W, y + dy * H, r);
                setColour(cr, colour, r > 1.3 ? 1.0 : 0.85);
                cairo_fill(cr);
                if (r > 1.3) {
                    // A twinkle cross on the bright ones.
                    setColour(cr, colour, 0.6);
                    cairo_set_line_width(cr, 0.8);
                    cairo_move_to(cr, x + dx * W - r * 2.5, y + dy * H);
                    cairo_line_to(cr, x + dx * W + r * 2.5, y + dy * H);
                    cairo_move_to(cr, x + dx * W, y + dy * H - r * 2.5);
                    cairo_line_to(cr, x + dx * W, y + dy * H + r * 2.5);
                    cairo_stroke(cr);
                }
            }
    }
    cairo_destroy(cr);
}

void buildMenuArt(AssetSink& sink)
{
    addLoadingBar(sink);
    {
        Canvas sky(640, 480);
        paintSky(sky.surface());
        sink.addImage("gfx/salmonsky-tile.bmp", sky.surface(), Keying::Opaque, false);
    }
    addHud(sink);
    addHeart(sink);
    addBombIcon(sink);
    addFork(sink);
    addMenuItem(sink);
    addHalftone(sink);
}

}  // namespace datagen
