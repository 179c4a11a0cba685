// Every chicken chain: the eight formation colours, the attack chicken's headings, the
// sergeant, the boss, the umbrella chicken, the intro swarm and the boss's feathers.
#include "tools/datagen/world/WorldArt.h"

#include <cmath>

namespace datagen::world {

namespace {

// Played back and forth; the menu chicken shows frames 0 and 8 as the wing extremes.
constexpr int WING_FRAMES = 9;
constexpr int ATTACK_HEADINGS = 32;
constexpr int ATTACK_WING_FRAMES = 8;
constexpr int INTRO_WING_FRAMES = 8;

struct Colour {
    const char* name;
    uint32_t body;
    uint32_t comb;
};

// In the order of the game's colour index.
const Colour COLOURS[] = {
    {"red", 0xEE3B3B, 0xFFD21E},    {"orange", 0xFF9A2E, 0xE8282C}, {"yellow", 0xFFE23A, 0xE8282C},
    {"green", 0x5CD65C, 0xE8282C},  {"cyan", 0x3ED8E0, 0xE8282C},   {"blue", 0x4A78F0, 0xFFD21E},
    {"purple", 0xA65CE0, 0xFFD21E}, {"pink", 0xFF8CC8, 0xE8282C},
};

double wingOf(int frame, int count)
{
    return static_cast<double>(frame) / (count - 1);
}

// A chicken chain: the frames cut as addCentredChain cuts them, with the pinholes that the
// flapping wings leave against the body sealed.
void addChickenChain(AssetSink& sink, const std::string& chain, int count, int size,
                     const std::function<void(cairo_t*, int)>& draw)
{
    addCentredChain(sink, chain, count, size, [&](cairo_t* cr, int i) {
        draw(cr, i);
        sealPinholes(cairo_get_target(cr));
    });
}

void buildFormationChickens(AssetSink& sink)
{
    for (const Colour& colour : COLOURS) {
        ChickenLook look;
        look.body = colour.body;
        look.comb = colour.comb;
        addChickenChain(sink, std::string("gfx/chicken-") + colour.name, WING_FRAMES, 64,
                        [&](cairo_t* cr, int i) { drawChickenFront(cr, look, wingOf(i, WING_FRAMES), 0.9); });
    }
}

// Frame 8 × heading block + wing frame; block 0 flies up and the blocks turn clockwise,
// the chicken's head leading.
void buildAttackChicken(AssetSink& sink)
{
    ChickenLook look;
    look.body = 0xFFFFFF;
    look.angry = true;
    addChickenChain(sink, "gfx/chicken-attack", ATTACK_HEADINGS * ATTACK_WING_FRAMES, 72,
                    [&](cairo_t* cr, int i) {
                        cairo_rotate(cr, frameAngle(i / ATTACK_WING_FRAMES, ATTACK_HEADINGS));
                        drawChickenFront(cr, look, wingOf(i % ATTACK_WING_FRAMES, ATTACK_WING_FRAMES), 0.9);
                    });
}

void buildSergeant(AssetSink& sink)
{
    ChickenLook look;
    look.body = 0xD8B45A;
    look.helmet = true;
    look.angry = true;
    addChickenChain(sink, "gfx/chicken-sarge", WING_FRAMES, 128, [&](cairo_t* cr, int i) {
        drawChickenFront(cr, look, wingOf(i, WING_FRAMES), 1.8);
        // Sergeant's stripes on the chest.
        setColour(cr, 0xFFE040);
        cairo_set_line_width(cr, 2.2);
        for (int k = 0; k < 3; ++k) {
            const double y = 10 + k * 5.0;
            cairo_move_to(cr, -8, y + 4);
            cairo_line_to(cr, 0, y);
            cairo_line_to(cr, 8, y + 4);
        }
        cairo_stroke(cr);
    });
}

void buildBoss(AssetSink& sink)
{
    ChickenLook look;
    look.body = 0xB04AD0;
    look.comb = 0xE8282C;
    look.crown = true;
    look.angry = true;
    addChickenChain(sink, "gfx/chicken-boss", WING_FRAMES, 200,
                    [&](cairo_t* cr, int i) { drawChickenFront(cr, look, wingOf(i, WING_FRAMES), 2.4); });
}

// The cyan chicken hangs under the umbrella with its centre 12 px below the image centre,
// where the game releases it.
void buildUmbrella(AssetSink& sink)
{
    constexpr int FRAMES = 6;
    ChickenLook look;
    look.body = COLOURS[4].body;
    look.comb = COLOURS[4].comb;
    addChickenChain(sink, "gfx/umbrella", FRAMES, 96, [&](cairo_t* cr, int i) {
        const double t = static_cast<double>(i) / (FRAMES - 1);
        cairo_save(cr);
        cairo_rotate(cr, (t - 0.5) * 0.22);
        // Handle.
        setColour(cr, 0x8A5A2A);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, 0, -30);
        cairo_line_to(cr, 0, -4);
        cairo_stroke(cr);
        // Canopy: a dome of alternating red and white panels with a scalloped rim.
        const double radius = 27, rim = -22, top = -37;
        auto dome = [&] {
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, 0, rim);
            cairo_scale(cr, radius, rim - top);
            cairo_arc(cr, 0, 0, 1, PI, 2 * PI);
            cairo_restore(cr);
            const int scallops = 6;
            for (int p = scallops - 1; p >= 0; --p) {
                const double cx = -radius + (2 * radius) * (p + 0.5) / scallops;
                cairo_arc(cr, cx, rim, radius / scallops, 0, PI);
            }
            cairo_close_path(cr);
        };
        cairo_save(cr);
        dome();
        cairo_clip(cr);
        setColour(cr, 0xF03C4C);
        cairo_paint(cr);
        setColour(cr, 0xFFFFFF);
        for (int p = 1; p < 6; p += 2) {
            const double a = -radius + 2 * radius * p / 6.0;
            const double b = -radius + 2 * radius * (p + 1) / 6.0;
            cairo_move_to(cr, 0, top);
            cairo_line_to(cr, a * 1.15, rim + 6);
            cairo_line_to(cr, b * 1.15, rim + 6);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
        cairo_restore(cr);
        dome();
        setColour(cr, 0x8A1C28);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        circle(cr, 0, top, 1.8);
        setColour(cr, 0xFFD21E);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 0, 12);
        drawChickenFront(cr, look, 0.1 + 0.2 * t, 0.8);
        cairo_restore(cr);
    });
}

void buildIntroChickens(AssetSink& sink)
{
    struct Intro {
        const char* chain;
        int width;
        uint32_t body;
        bool left;
    };
    const Intro intros[] = {
        {"gfx/chicken-intro40", 40, 0xFFE23A, false},
        {"gfx/chicken-intro40Left", 40, 0xFFE23A, true},
        {"gfx/chicken-intro80", 80, 0xFF9A2E, false},
        {"gfx/chicken-intro160", 160, 0xEE3B3B, false},
    };
    for (const Intro& intro : intros) {
        ChickenLook look;
        look.body = intro.body;
        look.comb = intro.body == 0xEE3B3B ? 0xFFD21E : 0xE8282C;
        // The drawing spans about 49 px from tail to beak at scale 1.
        const double scale = intro.width / 49.0;
        const int size = intro.width * 2;
        addChickenChain(sink, intro.chain, INTRO_WING_FRAMES, size, [&](cairo_t* cr, int i) {
            if (intro.left)
                cairo_scale(cr, -1, 1);
            drawChickenSide(cr, look, wingOf(i, INTRO_WING_FRAMES), scale);
        });
    }
}

// Spins through half a turn over the frames; played back and forth.
void buildFeather(AssetSink& sink)
{
    constexpr int FRAMES = 8;
    addCentredChain(sink, "gfx/feather", FRAMES, 32, [](cairo_t* cr, int i) {
        cairo_rotate(cr, i * PI / FRAMES - PI / 6);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -9);
        cairo_curve_to(cr, 4.5, -5, 4, 4, 0.5, 8);
        cairo_curve_to(cr, -3.5, 4, -4.5, -5, 0, -9);
        cairo_close_path(cr);
        fillAndOutline(cr, 0xFFFFFF, 0xB8B8C8, 0.9);
        setColour(cr, 0xA0A0B0);
        cairo_set_line_width(cr, 0.9);
        cairo_move_to(cr, 0, -7);
        cairo_line_to(cr, 0.5, 10);
        cairo_stroke(cr);
    });
}

}  // namespace

void buildChickens(AssetSink& sink)
{
    buildFormationChickens(sink);
    buildAttackChicken(sink);
    buildSergeant(sink);
    buildBoss(sink);
    buildUmbrella(sink);
    buildIntroChickens(sink);
    buildFeather(sink);
}

}  // namespace datagen::world
