// Eggs, the mother-hen ship, the flying saucer and the asteroids.
#include "tools/datagen/world/WorldArt.h"

#include <array>
#include <cmath>
#include <vector>

namespace datagen::world {

namespace {

constexpr uint32_t SHELL = 0xFFF2D8;
constexpr uint32_t SHELL_LINE = 0xB89A70;
constexpr uint32_t YOLK = 0xFFC21E;
constexpr uint32_t WHITE = 0xFFFFF4;

// An egg outline centred on the origin, pointed end up.
void eggPath(cairo_t* cr, double w, double h)
{
    const double rx = w / 2;
    const double ry = h / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -ry);
    cairo_curve_to(cr, rx * 0.55, -ry, rx, -ry * 0.45, rx, ry * 0.2);
    cairo_curve_to(cr, rx, ry * 0.7, rx * 0.6, ry, 0, ry);
    cairo_curve_to(cr, -rx * 0.6, ry, -rx, ry * 0.7, -rx, ry * 0.2);
    cairo_curve_to(cr, -rx, -ry * 0.45, -rx * 0.55, -ry, 0, -ry);
    cairo_close_path(cr);
}

void shellHighlight(cairo_t* cr, double w, double h)
{
    cairo_save(cr);
    cairo_translate(cr, -w * 0.18, -h * 0.18);
    cairo_scale(cr, w * 0.1, h * 0.14);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    setColour(cr, 0xFFFFFF);
    cairo_fill(cr);
}

void splat(cairo_t* cr, double spread, double yolkRadius, uint64_t seed)
{
    Rng rng(seed);
    cairo_new_path(cr);
    const int lobes = 9;
    for (int k = 0; k <= lobes; ++k) {
        const double a = 2 * PI * k / lobes;
        const double r = spread * (k == lobes ? 1.0 : rng.range(0.75, 1.05));
        const double x = r * std::cos(a);
        const double y = r * 0.45 * std::sin(a);
        if (k == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    fillAndOutline(cr, WHITE, 0xC8C0A8, 1.0);
    cairo_save(cr);
    cairo_scale(cr, 1, 0.75);
    circle(cr, 0, -1, yolkRadius);
    cairo_restore(cr);
    fillAndOutline(cr, YOLK, 0xC07808, 0.9);
    setColour(cr, 0xFFF0A0);
    circle(cr, -yolkRadius * 0.35, -yolkRadius * 0.5, yolkRadius * 0.3);
    cairo_fill(cr);
}

void shellBit(cairo_t* cr, double x, double y, double angle, double size)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, -size, 0);
    cairo_line_to(cr, -size * 0.3, -size * 0.8);
    cairo_line_to(cr, size * 0.4, -size * 0.3);
    cairo_line_to(cr, size, -size * 0.7);
    cairo_line_to(cr, size * 0.8, size * 0.3);
    cairo_close_path(cr);
    fillAndOutline(cr, SHELL, SHELL_LINE, 0.8);
    cairo_restore(cr);
}

// Frame 0 falls; the rest break it where it lands, ending on a splat not much bigger
// than the egg, since it stays collidable where the egg came down.
void buildEgg(AssetSink& sink)
{
    constexpr double W = 11, H = 15;
    constexpr int FRAMES = 6;
    addCentredChain(sink, "gfx/egg", FRAMES, 40, [&](cairo_t* cr, int i) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        switch (i) {
        case 0:
            eggPath(cr, W, H);
            fillAndOutline(cr, SHELL, SHELL_LINE, 1.0);
            shellHighlight(cr, W, H);
            break;
        case 1:
            eggPath(cr, W, H);
            fillAndOutline(cr, SHELL, SHELL_LINE, 1.0);
            setColour(cr, 0x806040);
            cairo_set_line_width(cr, 1.0);
            cairo_move_to(cr, -5.5, 0);
            for (int k = 1; k <= 6; ++k)
                cairo_line_to(cr, -5.5 + k * 11.0 / 6, k % 2 ? -2 : 1);
            cairo_stroke(cr);
            break;
        case 2:
            splat(cr, 7, 3.5, 21);
            shellBit(cr, -4, 1, -0.4, 4);
            shellBit(cr, 4, 0, 0.5, 4);
            cairo_save(cr);
            cairo_translate(cr, 0, -4);
            eggPath(cr, W, H * 0.6);
            cairo_restore(cr);
            fillAndOutline(cr, SHELL, SHELL_LINE, 1.0);
            break;
        case 3:
            splat(cr, 9, 4, 22);
            shellBit(cr, -6, -1, -0.9, 3.5);
            shellBit(cr, 5, -2, 0.8, 3.5);
            shellBit(cr, 1, -5, 0.2, 3);
            break;
        case 4:
            splat(cr, 10.5, 4.5, 23);
            shellBit(cr, -9, -2, -1.2, 3);
            shellBit(cr, 8, -1, 1.1, 3);
            break;
        default:
            splat(cr, 11, 4.5, 24);
            break;
        }
    });
}

// Speckled, so that it does not read as a small egg up close.
void buildBigEgg(AssetSink& sink)
{
    constexpr double W = 58, H = 76;
    Canvas canvas(96, 96);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, 48, 48);
    eggPath(cr, W, H);
    fillAndOutline(cr, 0xFFF0F4, 0xC08898, 2.0);
    eggPath(cr, W - 2, H - 2);
    cairo_clip(cr);
    Rng rng(96);
    const uint32_t spots[] = {0x7CD0FF, 0xFF8CC8, 0xFFD23A, 0x8CE07C};
    for (int k = 0; k < 26; ++k) {
        const double x = rng.range(-W / 2, W / 2);
        const double y = rng.range(-H / 2, H / 2);
        const double r = rng.range(2.0, 4.5);
        setColour(cr, spots[k % 4]);
        circle(cr, x, y, r);
        cairo_fill(cr);
    }
    // A zigzag band round the middle.
    setColour(cr, 0xFF6A9A);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, -W / 2, 8);
    for (int k = 1; k <= 10; ++k)
        cairo_line_to(cr, -W / 2 + k * W / 10, k % 2 ? 2 : 8);
    cairo_stroke(cr);
    cairo_reset_clip(cr);
    shellHighlight(cr, W, H);
    addCentred(sink, "gfx/egg96_0.bmp", canvas);
}

// A crack in a shell: a zigzag from the rim inwards, drawn as a dark gap that narrows to
// its tip with a light edge under it, so that it reads as broken shell. Only the first
// `share` of its length is drawn (a crack that has just started).
struct Crack {
    std::vector<std::pair<double, double>> points;
    double width;
};

void drawCrack(cairo_t* cr, const Crack& crack, double share)
{
    const int segments = static_cast<int>(crack.points.size()) - 1;
    const double shown = share * segments;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < segments && k < shown; ++k) {
            const auto [x0, y0] = crack.points[k];
            auto [x1, y1] = crack.points[k + 1];
            const double part = std::min(1.0, shown - k);
            x1 = x0 + (x1 - x0) * part;
            y1 = y0 + (y1 - y0) * part;
            const double width = crack.width * (1.0 - 0.75 * (k + part) / segments);
            if (pass == 0) {
                cairo_move_to(cr, x0 + 1.0, y0 + 1.8);
                cairo_line_to(cr, x1 + 1.0, y1 + 1.8);
                setColour(cr, 0xB8B0D0);
                cairo_set_line_width(cr, width * 0.9);
            } else {
                cairo_move_to(cr, x0, y0);
                cairo_line_to(cr, x1, y1);
                setColour(cr, 0x3A2A38);
                cairo_set_line_width(cr, width);
            }
            cairo_stroke(cr);
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// The mother-hen ship: a giant egg with portholes whose shell cracks a little more at each
// stage (0 whole, 6 broken open with the hen inside). Every stage has the whole egg's size,
// so its collision circle stays the same.
void buildMotherEgg(AssetSink& sink)
{
    constexpr int STAGES = 7;
    constexpr double W = 150, H = 180;
    // In the order they appear, one a stage; each starts outside the rim (the shell's clip
    // cuts it there) and keeps clear of the portholes.
    const std::vector<Crack> cracks = {
        {{{-16, -98}, {-5, -80}, {-17, -68}, {-3, -56}, {-13, -46}}, 6.0},
        {{{86, -24}, {64, -18}, {58, -30}, {44, -20}, {34, -29}, {24, -22}}, 5.5},
        {{{-86, 62}, {-62, 54}, {-55, 67}, {-41, 57}, {-33, 70}, {-20, 62}}, 5.5},
        {{{22, 98}, {13, 80}, {25, 70}, {13, 59}, {22, 48}}, 5.5},
        {{{-86, -34}, {-62, -26}, {-56, -36}, {-44, -27}, {-36, -34}, {-26, -27}}, 5.0},
        {{{-17, -68}, {-30, -62}, {-34, -50}, {-46, -46}}, 3.6},
    };
    // The open shell's cracks run down from its broken rim at the sides, away from the hen.
    const std::vector<Crack> rimCracks = {
        {{{-66, -4}, {-70, 14}, {-63, 24}, {-69, 40}, {-62, 50}}, 5.0},
        {{{68, -2}, {70, 16}, {63, 28}, {68, 42}}, 5.0},
    };
    constexpr double RIM = -7;  // the height of the broken rim's middle, above the portholes

    addCentredChain(sink, "gfx/motherEgg", STAGES, 208, [&](cairo_t* cr, int stage) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        const bool open = stage == STAGES - 1;
        if (open) {
            // The hen, peering out of the lower shell.
            ChickenLook hen;
            hen.body = 0xC8783C;
            hen.comb = 0xE8282C;
            hen.angry = true;
            cairo_save(cr);
            cairo_translate(cr, 0, -14);
            drawChickenFront(cr, hen, 0.0, 2.3);
            cairo_restore(cr);
        }
        cairo_save(cr);
        if (open) {
            // Only the lower half of the shell stays; its broken rim is jagged.
            cairo_new_path(cr);
            cairo_move_to(cr, -W, RIM + 4);
            for (int k = 0; k <= 12; ++k)
                cairo_line_to(cr, -W / 2 + k * W / 12, RIM + (k % 2 ? -6 : 8));
            cairo_line_to(cr, W, RIM + 4);
            cairo_line_to(cr, W, H);
            cairo_line_to(cr, -W, H);
            cairo_close_path(cr);
            cairo_clip(cr);
        }
        eggPath(cr, W, H);
        fillAndOutline(cr, 0xF4F0FF, 0x6A6A90, 2.5);
        // Bands, portholes and rivets make it a ship.
        eggPath(cr, W - 3, H - 3);
        cairo_clip(cr);
        setColour(cr, 0xFF8CC8);
        cairo_rectangle(cr, -W, 28, 2 * W, 12);
        cairo_fill(cr);
        setColour(cr, 0x7CB8FF);
        cairo_rectangle(cr, -W, -44, 2 * W, 8);
        cairo_fill(cr);
        for (int k = -2; k <= 2; ++k) {
            circle(cr, k * 26.0, 8, 8);
            fillAndOutline(cr, 0x50C8F0, 0x3A3A60, 2.0);
            setColour(cr, 0xD8F8FF);
            circle(cr, k * 26.0 - 2.5, 5.5, 2.2);
            cairo_fill(cr);
        }
        setColour(cr, 0xA0A0C0);
        for (int k = -6; k <= 6; ++k) {
            circle(cr, k * 11.0, 34, 1.6);
            cairo_fill(cr);
        }
        if (open) {
            for (const Crack& crack : rimCracks)
                drawCrack(cr, crack, 1.0);
        } else {
            // The shine under the cracks.
            shellHighlight(cr, W, H);
            for (int k = 0; k < stage && k < static_cast<int>(cracks.size()); ++k)
                drawCrack(cr, cracks[k], k == stage - 1 ? 0.6 : 1.0);
            if (stage == STAGES - 2)
                drawCrack(cr, cracks.back(), 1.0);
        }
        cairo_restore(cr);
        if (open) {
            // The broken rim shows the shell's thickness, and the shell's top sits askew on
            // the hen's head like a hat.
            cairo_save(cr);
            eggPath(cr, W, H);
            cairo_clip(cr);
            cairo_new_path(cr);
            for (int k = 0; k <= 12; ++k)
                cairo_line_to(cr, -W / 2 + k * W / 12, RIM + (k % 2 ? -6 : 8));
            setColour(cr, 0xC8C0E0);
            cairo_set_line_width(cr, 3.0);
            cairo_stroke(cr);
            cairo_restore(cr);
            cairo_save(cr);
            cairo_translate(cr, 8, -60);
            cairo_rotate(cr, 0.32);
            cairo_new_path(cr);
            cairo_move_to(cr, -30, 8);
            for (int k = 0; k <= 6; ++k)
                cairo_line_to(cr, -30 + k * 10.0, k % 2 ? 1 : 8);
            cairo_curve_to(cr, 30, -10, 16, -20, 0, -20);
            cairo_curve_to(cr, -16, -20, -30, -10, -30, 8);
            cairo_close_path(cr);
            fillAndOutline(cr, 0xF4F0FF, 0x6A6A90, 2.5);
            setColour(cr, 0x7CB8FF);
            cairo_rectangle(cr, -27, -6, 54, 5);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }, FrameSize::Common);
}

// Lights chase round the rim over the loop.
void buildSaucer(AssetSink& sink)
{
    constexpr int FRAMES = 8;
    addCentredChain(sink, "gfx/flyingsaucer", FRAMES, 64, [](cairo_t* cr, int i) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Glass dome with a tiny chicken pilot.
        cairo_new_path(cr);
        cairo_arc(cr, 0, -3, 12, PI, 2 * PI);
        cairo_close_path(cr);
        fillAndOutline(cr, 0x9AE8FF, 0x3A80A0, 1.0);
        ChickenLook pilot;
        pilot.body = 0xFFE23A;
        cairo_save(cr);
        cairo_translate(cr, 0, -4);
        cairo_rectangle(cr, -12, -20, 24, 17);
        cairo_clip(cr);
        drawChickenFront(cr, pilot, 0.5, 0.5);
        cairo_restore(cr);
        setColour(cr, 0xFFFFFF);
        circle(cr, -6, -9, 1.6);
        cairo_fill(cr);
        // Hull.
        cairo_save(cr);
        cairo_translate(cr, 0, 2);
        cairo_scale(cr, 27, 7.5);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        fillAndOutline(cr, 0xC8CCDC, 0x505870, 1.2);
        cairo_save(cr);
        cairo_translate(cr, 0, 6);
        cairo_scale(cr, 12, 4);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        fillAndOutline(cr, 0x8890A8, 0x505870, 1.0);
        const uint32_t lights[] = {0xFF4040, 0xFFE040, 0x40FF60, 0x40C0FF};
        for (int k = 0; k < 7; ++k) {
            const double x = -21 + k * 7.0;
            const bool lit = (k + i) % 4 == 0;
            setColour(cr, lit ? 0xFFFFFF : lights[(k + i) % 4]);
            circle(cr, x, 2.5, lit ? 2.2 : 1.7);
            cairo_fill(cr);
        }
    });
}

struct Rock {
    std::vector<std::pair<double, double>> outline;  // polar: angle, radius
    std::vector<std::array<double, 3>> craters;      // angle, distance, radius (fractions of r)
};

Rock makeRock(uint64_t seed)
{
    Rng rng(seed);
    Rock rock;
    const int n = 13;
    for (int k = 0; k < n; ++k)
        rock.outline.push_back({2 * PI * (k + rng.range(-0.25, 0.25)) / n, rng.range(0.78, 1.0)});
    for (int k = 0; k < 4; ++k)
        rock.craters.push_back({rng.range(0, 2 * PI), rng.range(0.15, 0.55), rng.range(0.12, 0.22)});
    return rock;
}

void rockPath(cairo_t* cr, const Rock& rock, double radius, double turn)
{
    cairo_new_path(cr);
    for (size_t k = 0; k < rock.outline.size(); ++k) {
        const double a = rock.outline[k].first + turn;
        const double r = rock.outline[k].second * radius;
        if (k == 0)
            cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
}

constexpr int ASTEROID_FRAMES = 16;

// Tumbling: the frames turn the rock through a whole turn.
void buildRockAsteroid(AssetSink& sink, const char* chain, double radius, uint64_t seed)
{
    const Rock rock = makeRock(seed);
    constexpr uint32_t BODY = 0x9A8672;
    const int size = static_cast<int>(radius * 2.8) + 8;
    addCentredChain(sink, chain, ASTEROID_FRAMES, size, [&](cairo_t* cr, int i) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        const double turn = 2 * PI * i / ASTEROID_FRAMES;
        rockPath(cr, rock, radius, turn);
        fillAndOutline(cr, BODY, 0x4A3C30, radius > 20 ? 2.0 : 1.4);
        for (const auto& crater : rock.craters) {
            const double a = crater[0] + turn;
            const double x = crater[1] * radius * std::cos(a);
            const double y = crater[1] * radius * std::sin(a);
            circle(cr, x, y, crater[2] * radius);
            fillAndOutline(cr, 0x75655A, shade(BODY, 0.3), 1.0);
            setColour(cr, tint(BODY, 0.3));
            cairo_arc(cr, x, y, crater[2] * radius, 0.1 * PI, 0.9 * PI);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
        }
    });
}

// A flame hugging the rock's front and streaming up behind it in three tongues; size
// scales it about the rock's centre and flicker shifts the tongues.
void flamePath(cairo_t* cr, double radius, double size, Rng& flicker)
{
    const double r = radius * (0.75 + 0.4 * size);
    const double tall = radius * (1.2 + 1.45 * size);
    const double tips[3][2] = {{-0.62, 0.72}, {0.02, 1.0}, {0.6, 0.8}};
    cairo_new_path(cr);
    // The front: a thin rim below the rock.
    cairo_save(cr);
    cairo_translate(cr, 0, -radius * 0.15 * size);
    cairo_arc(cr, 0, 0, r, 0, PI);
    cairo_restore(cr);
    double x = -r, y = -radius * 0.15 * size;
    for (int k = 0; k < 3; ++k) {
        const double tx = tips[k][0] * r * 0.8 + flicker.range(-0.1, 0.1) * radius;
        const double ty = -tall * tips[k][1] * flicker.range(0.88, 1.06);
        cairo_curve_to(cr, x - 0.05 * r, y - 0.5 * tall, tx - 0.12 * r, ty + 0.3 * tall, tx, ty);
        // Down into the notch between this tongue and the next.
        const double nx = k < 2 ? (tips[k][0] + tips[k + 1][0]) / 2 * r * 0.8 : r;
        const double ny = k < 2 ? -tall * 0.5 : -radius * 0.15 * size;
        cairo_curve_to(cr, tx + 0.06 * r, ty + 0.3 * tall, nx, ny - 0.2 * tall, nx, ny);
        x = nx;
        y = ny;
    }
    cairo_close_path(cr);
}

// A dark rock veined with glowing lava, falling with a red flame streaming up behind it
// (the fire asteroids fall down the screen). Its palette is crimson and red, apart from the
// sun's gold. The rock sits low in the frame so that rock and flame together are centred
// on the image centre, the sprite's position. The rock tumbles and the flame flickers.
void buildFireAsteroid(AssetSink& sink, const char* chain, double radius, uint64_t seed)
{
    const Rock rock = makeRock(seed);
    constexpr uint32_t BODY = 0x54404E;
    const double rockY = radius * 0.82;
    const int size = static_cast<int>(radius * 4.5) + 8;
    // Lava veins across the rock, in fractions of its radius before the turn.
    const double veins[][4][2] = {
        {{-0.6, -0.2}, {-0.25, -0.05}, {-0.1, 0.3}, {0.2, 0.45}},
        {{0.1, -0.6}, {0.25, -0.3}, {0.5, -0.2}, {0.62, 0.1}},
    };
    addCentredChain(sink, chain, ASTEROID_FRAMES, size, [&](cairo_t* cr, int i) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_translate(cr, 0, rockY);
        Rng flicker(seed * 131 + i);
        const struct {
            double size;
            uint32_t colour;
        } layers[] = {{1.0, 0xD81E3C}, {0.72, 0xFF4E2C}, {0.48, 0xFFC0A0}};
        for (const auto& layer : layers) {
            flamePath(cr, radius, layer.size, flicker);
            if (layer.size == 1.0) {
                fillAndOutline(cr, layer.colour, 0x7A0A24, 1.2);
            } else {
                setColour(cr, layer.colour);
                cairo_fill(cr);
            }
        }
        const double turn = 2 * PI * i / ASTEROID_FRAMES;
        rockPath(cr, rock, radius, turn);
        cairo_pattern_t* light = cairo_pattern_create_radial(-radius * 0.3, -radius * 0.45, radius * 0.1, 0, 0,
                                                             radius * 1.1);
        addStop(light, 0, 0x8A6478);
        addStop(light, 0.5, BODY);
        addStop(light, 1, 0x2E2230);
        fillAndOutline(cr, light, 0x200C18, radius > 20 ? 2.0 : 1.4);
        cairo_save(cr);
        cairo_rotate(cr, turn);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (const auto& vein : veins) {
            cairo_move_to(cr, vein[0][0] * radius, vein[0][1] * radius);
            for (int k = 1; k < 4; ++k)
                cairo_line_to(cr, vein[k][0] * radius, vein[k][1] * radius);
        }
        setColour(cr, 0xFF4A24);
        cairo_set_line_width(cr, std::max(1.6, radius * 0.16));
        cairo_stroke_preserve(cr);
        setColour(cr, 0xFFC070);
        cairo_set_line_width(cr, std::max(0.8, radius * 0.06));
        cairo_stroke(cr);
        cairo_restore(cr);
    });
}

}  // namespace

void buildEnemies(AssetSink& sink)
{
    buildEgg(sink);
    buildBigEgg(sink);
    buildMotherEgg(sink);
    buildSaucer(sink);
    buildRockAsteroid(sink, "gfx/asteroid-small-rock", 14, 11);
    buildRockAsteroid(sink, "gfx/asteroid-big-rock", 30, 12);
    buildFireAsteroid(sink, "gfx/asteroid-small-fire", 10, 13);
    buildFireAsteroid(sink, "gfx/asteroid-big-fire", 19, 14);
}

}  // namespace datagen::world
