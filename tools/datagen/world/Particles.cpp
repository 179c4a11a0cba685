// The explosion sparks and the smoke puffs, indexed by age.
#include "tools/datagen/world/WorldArt.h"

#include <algorithm>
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

// A cartoon puff: round lobes lit as one from the upper left, a darker rim round the whole
// and a glint on the top lobes. It swells while young, then shrinks and darkens into the sky
// as it ages; each puff is solid, so that puffs laid over one another stay clean shapes on
// the keyed blit. The frames most seen (8 to 19: trails and engine smoke start there) are
// the biggest ones.
void buildSmoke(AssetSink& sink)
{
    constexpr int SIZE = 40;
    // x, y and radius as fractions of the puff's size.
    const double lobes[][3] = {
        {-0.3, -0.3, 0.6}, {0.4, -0.2, 0.52}, {-0.62, 0.25, 0.5}, {0.62, 0.32, 0.48}, {0.02, 0.36, 0.58},
    };
    addCentredChain(sink, "gfx/smoke", SMOKE_FRAMES, SIZE, [&](cairo_t* cr, int f) {
        const double t = static_cast<double>(f) / (SMOKE_FRAMES - 1);
        const double swell = std::sin(PI / 2 * std::min(1.0, (f + 2) / 12.0));
        const double r = (3.0 + 6.5 * swell) * (1.0 - 0.4 * std::max(0.0, (f - 11) / 8.0));
        const uint32_t base = mixColour(0xF4F2F6, 0x5E5C7C, std::pow(t, 1.2));
        // The lobes roll a little from frame to frame.
        cairo_rotate(cr, 0.12 * f);
        cairo_new_path(cr);
        for (const auto& lobe : lobes)
            circle(cr, lobe[0] * r, lobe[1] * r, lobe[2] * r);
        // The rim first and the fill over it, so that only the outer edge keeps it.
        setColour(cr, shade(base, 0.4));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke_preserve(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_rotate(cr, -0.12 * f);
        cairo_pattern_t* light = cairo_pattern_create_radial(-r * 0.4, -r * 0.45, r * 0.15, 0, 0, r * 1.25);
        addStop(light, 0, tint(base, 0.35));
        addStop(light, 0.5, base);
        addStop(light, 1, shade(base, 0.28));
        cairo_set_source(cr, light);
        cairo_fill(cr);
        cairo_pattern_destroy(light);
        cairo_rotate(cr, 0.12 * f);
        if (r > 5) {
            setColour(cr, tint(base, 0.6));
            for (int k = 0; k < 2; ++k) {
                circle(cr, (lobes[k][0] - 0.22) * r, (lobes[k][1] - 0.2) * r, lobes[k][2] * r * 0.28);
                cairo_fill(cr);
            }
        }
    });
}

}  // namespace

void buildParticles(AssetSink& sink)
{
    buildSparks(sink);
    buildSmoke(sink);
}

}  // namespace datagen::world
