// The explosion sparks and the smoke puffs, indexed by age.
#include "tools/datagen/world/WorldArt.h"

#include <cmath>

namespace datagen::world {

namespace {

constexpr int SPARK_AGES = 4;       // row 0 newest, row 3 oldest
constexpr int SPARK_HEADINGS = 32;  // column 0 flies up, clockwise
constexpr int SMOKE_FRAMES = 20;    // 0 newest, 19 oldest

// Frame = age row × 32 + heading: a streak along the flight with its bright head in front.
// Older sparks are shorter and redder but never fade out of sight.
void buildSparks(AssetSink& sink)
{
    const double lengths[SPARK_AGES] = {12, 10, 8, 6};
    const double widths[SPARK_AGES] = {3.2, 2.8, 2.4, 2.2};
    const uint32_t tails[SPARK_AGES] = {0xFFD040, 0xFFA020, 0xFF6A1C, 0xE8402C};
    const uint32_t heads[SPARK_AGES] = {0xFFFFFF, 0xFFF4A0, 0xFFD040, 0xFFA040};
    addCentredChain(sink, "gfx/sparc", SPARK_AGES * SPARK_HEADINGS, 20, [&](cairo_t* cr, int i) {
        const int age = i / SPARK_HEADINGS;
        cairo_rotate(cr, frameAngle(i % SPARK_HEADINGS, SPARK_HEADINGS));
        const double half = lengths[age] / 2;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, tails[age]);
        cairo_set_line_width(cr, widths[age]);
        cairo_move_to(cr, 0, -half);
        cairo_line_to(cr, 0, half);
        cairo_stroke(cr);
        setColour(cr, heads[age]);
        cairo_set_line_width(cr, widths[age] * 0.7);
        cairo_move_to(cr, 0, -half);
        cairo_line_to(cr, 0, -half + lengths[age] * 0.35);
        cairo_stroke(cr);
    });
}

// A puff that grows, greys and thins with age. Thinning is dithered, since every blit is
// keyed; the oldest frames keep a good share of their pixels so that trails stay visible.
void buildSmoke(AssetSink& sink)
{
    constexpr int SIZE = 40;
    for (int f = 0; f < SMOKE_FRAMES; ++f) {
        const double t = static_cast<double>(f) / (SMOKE_FRAMES - 1);
        Canvas canvas(SIZE, SIZE);
        const double c = SIZE / 2.0;
        const double r = 3.0 + 9.0 * t;
        const uint32_t colour = mixColour(0xF0F0F0, 0x787884, t);
        const double density = 1.0 - 0.6 * t;
        ditheredDisc(canvas.surface(), c, c, r, colour, density);
        ditheredDisc(canvas.surface(), c - r * 0.55, c + r * 0.2, r * 0.6, mixColour(colour, 0xFFFFFF, 0.15),
                     density);
        ditheredDisc(canvas.surface(), c + r * 0.5, c - r * 0.3, r * 0.55, mixColour(colour, 0x505060, 0.15),
                     density);
        addCentred(sink, frameName("gfx/smoke", f), canvas);
    }
}

}  // namespace

void buildParticles(AssetSink& sink)
{
    buildSparks(sink);
    buildSmoke(sink);
}

}  // namespace datagen::world
