// The cut-scene props: the burger joint, road signs, the traffic light, the gas pump, the
// billboard, the police car and the falling pig. Each scene picture is drawn in screen
// coordinates for the place the scene shows it at, so that it lines up with where the
// ship waits or parks.
#include "tools/datagen/world/WorldArt.h"

#include <cmath>

namespace datagen::world {

namespace {

constexpr uint32_t POLE = 0xA8B0C0;
constexpr uint32_t POLE_LINE = 0x505868;
constexpr uint32_t SIGN_RED = 0xE8283C;
constexpr uint32_t INK = 0x202038;  // dark, yet visible on the keyed blit

// A 640 × 480 canvas whose coordinates are the screen's while the picture is shown
// centred at (320, centreY).
struct ScenePicture {
    Canvas canvas{640, 480};
    explicit ScenePicture(double centreY) { cairo_translate(canvas.cr(), 0, 240 - centreY); }
    cairo_t* cr() const { return canvas.cr(); }
};

void pole(cairo_t* cr, double x, double top, double bottom, double width = 6)
{
    cairo_rectangle(cr, x - width / 2, top, width, bottom - top);
    fillAndOutline(cr, POLE, POLE_LINE, 1.2);
    setColour(cr, 0xE0E4F0);
    cairo_rectangle(cr, x - width / 2 + 1.2, top, 1.2, bottom - top);
    cairo_fill(cr);
}

void centredText(cairo_t* cr, const std::string& text, Face face, double size, double cx, double baseline,
                 uint32_t colour)
{
    setFont(cr, face, size);
    cairo_new_path(cr);
    textPathCentred(cr, text, cx, baseline);
    setColour(cr, colour);
    cairo_fill(cr);
}

void burger(cairo_t* cr, double x, double y, double w)
{
    const double h = w * 0.7;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Bottom bun, patty, cheese, lettuce, top bun.
    roundedRectangle(cr, x - w / 2, y + h * 0.25, w, h * 0.25, h * 0.1);
    fillAndOutline(cr, 0xE8A050, 0x8A5020, 1.5);
    roundedRectangle(cr, x - w * 0.52, y + h * 0.08, w * 1.04, h * 0.2, h * 0.08);
    fillAndOutline(cr, 0x8A4A24, 0x4A2410, 1.5);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w * 0.5, y + h * 0.06);
    cairo_line_to(cr, x + w * 0.5, y + h * 0.06);
    cairo_line_to(cr, x + w * 0.2, y + h * 0.2);
    cairo_close_path(cr);
    setColour(cr, 0xFFD21E);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w * 0.54, y);
    for (int k = 0; k <= 8; ++k)
        cairo_line_to(cr, x - w * 0.54 + k * w * 1.08 / 8, y + (k % 2 ? h * 0.1 : 0));
    cairo_line_to(cr, x + w * 0.54, y - h * 0.02);
    cairo_line_to(cr, x - w * 0.54, y - h * 0.02);
    cairo_close_path(cr);
    setColour(cr, 0x5CD65C);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 2, y - h * 0.7, x + w / 2, y - h * 0.7, x + w / 2, y);
    cairo_close_path(cr);
    fillAndOutline(cr, 0xF0A850, 0x8A5020, 1.5);
    setColour(cr, 0xFFF4D8);
    for (int k = 0; k < 5; ++k) {
        cairo_save(cr);
        cairo_translate(cr, x - w * 0.25 + k * w * 0.12, y - h * (0.3 + 0.06 * (k % 2)));
        cairo_scale(cr, w * 0.025, w * 0.012);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        cairo_fill(cr);
    }
}

// The start and game-over scene, shown at (320, 240): the joint with its parking lot,
// where the launch ships park at (214, 300) and (427, 300). The neon sign flashes.
void buildBurgerJoint(AssetSink& sink)
{
    for (int frame = 0; frame < 2; ++frame) {
        ScenePicture picture(240);
        cairo_t* cr = picture.cr();
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Parking lot with two bays.
        roundedRectangle(cr, 110, 262, 420, 80, 10);
        fillAndOutline(cr, 0x707888, 0x404858, 2);
        setColour(cr, 0xFFFFFF);
        for (double x : {160.0, 268.0, 374.0, 480.0}) {
            cairo_rectangle(cr, x - 2, 268, 4, 66);
            cairo_fill(cr);
        }
        setColour(cr, 0xFFE040);
        for (double x : {214.0, 427.0}) {
            cairo_rectangle(cr, x - 14, 326, 28, 4);
            cairo_fill(cr);
        }
        // The building.
        cairo_rectangle(cr, 150, 180, 340, 84);
        fillAndOutline(cr, 0xFFF0D8, 0x8A6A50, 2);
        setColour(cr, 0xE8283C);
        for (int k = 0; k < 17; ++k) {
            cairo_rectangle(cr, 150 + k * 20, 180, 10, 10);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, 136, 182);
        cairo_line_to(cr, 504, 182);
        cairo_line_to(cr, 490, 164);
        cairo_line_to(cr, 150, 164);
        cairo_close_path(cr);
        fillAndOutline(cr, 0xE8283C, 0x801020, 2);
        // Windows glowing warm, a door in the middle.
        for (double x : {168.0, 232.0, 368.0, 432.0}) {
            roundedRectangle(cr, x, 202, 44, 34, 4);
            fillAndOutline(cr, frame ? 0xFFF0A0 : 0xFFE070, 0x8A6A50, 1.5);
            setColour(cr, 0xFFFFFF);
            cairo_move_to(cr, x + 6, 230);
            cairo_line_to(cr, x + 16, 208);
            cairo_line_to(cr, x + 22, 208);
            cairo_line_to(cr, x + 12, 230);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        roundedRectangle(cr, 298, 206, 44, 58, 4);
        fillAndOutline(cr, 0x8CC8F0, 0x3A5A7A, 1.5);
        // The sign on the roof: a giant burger and flashing neon.
        burger(cr, 320, 132, 84);
        roundedRectangle(cr, 190, 112, 50, 40, 8);
        roundedRectangle(cr, 400, 112, 50, 40, 8);
        fillAndOutline(cr, 0x3C78F0, 0x203C80, 2);
        const uint32_t neon = frame ? 0xFF5AC8 : 0x5AF0FF;
        centredText(cr, "space", Face::SansBold, 15, 215, 137, neon);
        centredText(cr, "burger", Face::SansBold, 14, 425, 137, neon);
        setColour(cr, neon);
        for (int k = 0; k < 12; ++k) {
            const double x = 164 + k * 28;
            circle(cr, x + (frame ? 14 : 0), 172, 2.5);
            cairo_fill(cr);
        }
        addOnScreen(sink, frameName("gfx/burgerjoint", frame), picture.canvas);
    }
}

// The system 1 scene at (320, 300). The ship stops beside it at (270, 320) while it is
// red. Frame 0 green, frame 1 red (the scene holds these 4 s and 6 s), frame 2 red and
// amber, frame 3 green again (held).
void buildTrafficLight(AssetSink& sink)
{
    const bool lamps[4][3] = {{false, false, true}, {true, false, false}, {true, true, false}, {false, false, true}};
    const uint32_t on[3] = {0xFF3030, 0xFFB020, 0x30F060};
    const uint32_t off[3] = {0x502028, 0x504020, 0x204830};
    for (int frame = 0; frame < 4; ++frame) {
        ScenePicture picture(300);
        cairo_t* cr = picture.cr();
        pole(cr, 345, 240, 520, 8);
        roundedRectangle(cr, 323, 130, 44, 116, 10);
        fillAndOutline(cr, 0x383C48, 0x18181C, 2);
        for (int k = 0; k < 3; ++k) {
            const double y = 150 + k * 38;
            // Visor over each lamp.
            cairo_new_path(cr);
            cairo_arc(cr, 345, y, 16, PI, 2 * PI);
            cairo_close_path(cr);
            setColour(cr, 0x282830);
            cairo_fill(cr);
            circle(cr, 345, y + 2, 13);
            fillAndOutline(cr, lamps[frame][k] ? on[k] : off[k], 0x18181C, 1.5);
            if (lamps[frame][k]) {
                setColour(cr, 0xFFFFFF);
                circle(cr, 340, y - 3, 3.5);
                cairo_fill(cr);
            }
        }
        addOnScreen(sink, frameName("gfx/cutscene_trafficlight", frame), picture.canvas);
    }
}

void warningTriangle(cairo_t* cr, double cx, double cy, double size)
{
    const double h = size * 0.87;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - h * 0.62);
    cairo_line_to(cr, cx + size / 2, cy + h * 0.38);
    cairo_line_to(cr, cx - size / 2, cy + h * 0.38);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, SIGN_RED);
    cairo_set_line_width(cr, size * 0.16);
    cairo_stroke_preserve(cr);
    setColour(cr, 0xFFFFFF);
    cairo_fill(cr);
}

// The road signs, each on its pole beside the ship's track.
void buildSigns(AssetSink& sink)
{
    {  // Attention, at (320, 300): the ship rises at x 270 and a pig falls in.
        ScenePicture picture(300);
        cairo_t* cr = picture.cr();
        pole(cr, 380, 200, 520);
        warningTriangle(cr, 380, 190, 96);
        setColour(cr, INK);
        roundedRectangle(cr, 374, 160, 12, 34, 5);
        cairo_fill(cr);
        circle(cr, 380, 206, 6.5);
        cairo_fill(cr);
        addOnScreen(sink, "gfx/cutscene_signattention_0.bmp", picture.canvas);
    }
    {  // Stop, at (320, 300).
        ScenePicture picture(300);
        cairo_t* cr = picture.cr();
        pole(cr, 380, 200, 520);
        cairo_new_path(cr);
        for (int k = 0; k < 8; ++k) {
            const double a = PI / 8 + k * PI / 4;
            cairo_line_to(cr, 380 + 48 * std::cos(a), 190 + 48 * std::sin(a));
        }
        cairo_close_path(cr);
        fillAndOutline(cr, 0xFFFFFF, 0x801020, 2);
        cairo_new_path(cr);
        for (int k = 0; k < 8; ++k) {
            const double a = PI / 8 + k * PI / 4;
            cairo_line_to(cr, 380 + 42 * std::cos(a), 190 + 42 * std::sin(a));
        }
        cairo_close_path(cr);
        setColour(cr, SIGN_RED);
        cairo_fill(cr);
        centredText(cr, "stop", Face::SansBold, 30, 380, 201, 0xFFFFFF);
        addOnScreen(sink, "gfx/cutscene_signstop_0.bmp", picture.canvas);
    }
    {  // Arrow, at (320, 240): the ship comes back to (380, 180) and leaves to the right.
        ScenePicture picture(240);
        cairo_t* cr = picture.cr();
        pole(cr, 470, 200, 480);
        roundedRectangle(cr, 420, 130, 100, 64, 10);
        fillAndOutline(cr, 0x2C6CE0, 0xFFFFFF, 4);
        setColour(cr, 0xFFFFFF);
        cairo_new_path(cr);
        cairo_move_to(cr, 436, 154);
        cairo_line_to(cr, 476, 154);
        cairo_line_to(cr, 476, 142);
        cairo_line_to(cr, 506, 162);
        cairo_line_to(cr, 476, 182);
        cairo_line_to(cr, 476, 170);
        cairo_line_to(cr, 436, 170);
        cairo_close_path(cr);
        cairo_fill(cr);
        addOnScreen(sink, "gfx/cutscene_signarrow_0.bmp", picture.canvas);
    }
    {  // Speed limit, at (320, 240): the ship climbs past it at x 270, much too fast.
        ScenePicture picture(240);
        cairo_t* cr = picture.cr();
        pole(cr, 380, 200, 480);
        circle(cr, 380, 180, 46);
        fillAndOutline(cr, 0xFFFFFF, 0x808898, 1.5);
        circle(cr, 380, 180, 39);
        setColour(cr, SIGN_RED);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
        centredText(cr, "30", Face::SansBold, 34, 380, 192, INK);
        addOnScreen(sink, "gfx/cutscene_signspeedlimit_0.bmp", picture.canvas);
    }
    {  // Seat belt, at (320, 240): the ship stops beside it at (250, 260).
        ScenePicture picture(240);
        cairo_t* cr = picture.cr();
        pole(cr, 360, 220, 480);
        roundedRectangle(cr, 310, 130, 100, 100, 12);
        fillAndOutline(cr, 0x2C6CE0, 0xFFFFFF, 4);
        // A seated figure with the belt across its chest.
        setColour(cr, 0xFFFFFF);
        circle(cr, 352, 152, 9);
        cairo_fill(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 13);
        cairo_move_to(cr, 350, 170);
        cairo_line_to(cr, 346, 196);
        cairo_line_to(cr, 372, 198);
        cairo_line_to(cr, 374, 216);
        cairo_stroke(cr);
        // The seat.
        cairo_set_line_width(cr, 5);
        cairo_move_to(cr, 330, 150);
        cairo_line_to(cr, 334, 206);
        cairo_line_to(cr, 364, 210);
        cairo_stroke(cr);
        setColour(cr, SIGN_RED);
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, 338, 172);
        cairo_line_to(cr, 362, 198);
        cairo_stroke(cr);
        addOnScreen(sink, "gfx/cutscene_signbelt_0.bmp", picture.canvas);
    }
}

// The system 3 scene at (320, 240): the ship parks at (260, 240) beside the pump.
void buildGasPump(AssetSink& sink)
{
    ScenePicture picture(240);
    cairo_t* cr = picture.cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The island it stands on.
    roundedRectangle(cr, 296, 316, 110, 16, 6);
    fillAndOutline(cr, 0xC8CCD8, 0x606878, 1.5);
    // Body, display and price, a lamp on top.
    roundedRectangle(cr, 312, 168, 78, 150, 10);
    fillAndOutline(cr, 0xE8283C, 0x801020, 2);
    roundedRectangle(cr, 322, 180, 58, 34, 4);
    fillAndOutline(cr, 0x203048, 0xFFFFFF, 2);
    centredText(cr, "8.88", Face::SansMonoBold, 16, 351, 203, 0x5AF0FF);
    roundedRectangle(cr, 322, 224, 58, 20, 4);
    fillAndOutline(cr, 0xFFFFFF, 0x801020, 1.5);
    centredText(cr, "gas", Face::SansBold, 14, 351, 239, SIGN_RED);
    circle(cr, 351, 156, 14);
    fillAndOutline(cr, 0xFFF0A0, 0x806020, 2);
    centredText(cr, "g", Face::SansBold, 16, 351, 161, SIGN_RED);
    // The hose hangs from the side and the nozzle rests in its holder.
    setColour(cr, 0x303440);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, 314, 256);
    cairo_curve_to(cr, 286, 270, 290, 300, 306, 296);
    cairo_stroke(cr);
    roundedRectangle(cr, 298, 252, 14, 26, 3);
    fillAndOutline(cr, 0xFFD21E, 0x806020, 1.5);
    addOnScreen(sink, "gfx/cutscene_gaspump_0.bmp", picture.canvas);
}

// The system 8 scene at (320, 240), drawn over the police car waiting behind it: the
// board covers the car and its flames (about 320 ± 14, 240 ± 20, flames near y 255) with
// colour everywhere, since black would let them show through.
void buildBillboard(AssetSink& sink)
{
    ScenePicture picture(240);
    cairo_t* cr = picture.cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (double x : {220.0, 420.0})
        pole(cr, x, 300, 400, 12);
    roundedRectangle(cr, 150, 150, 340, 160, 8);
    fillAndOutline(cr, 0xFFF4D8, 0x6A4A30, 6);
    roundedRectangle(cr, 160, 160, 320, 140, 4);
    setColour(cr, 0x7CD0FF);
    cairo_fill(cr);
    burger(cr, 230, 238, 90);
    centredText(cr, "eggs-tra", Face::SansBold, 34, 380, 208, SIGN_RED);
    centredText(cr, "tasty!", Face::SansBold, 34, 380, 248, SIGN_RED);
    centredText(cr, "burger joint, next exit", Face::SansBold, 15, 380, 282, INK);
    // A few lamps along the top edge.
    for (double x = 190; x <= 450; x += 65) {
        setColour(cr, 0x505868);
        cairo_rectangle(cr, x - 2, 136, 4, 14);
        cairo_fill(cr);
        circle(cr, x, 136, 5);
        fillAndOutline(cr, 0xFFF0A0, 0x505868, 1);
    }
    addOnScreen(sink, "gfx/cutscene_billboard_0.bmp", picture.canvas);
}

// Seen from above, pointing up, with its flames at (∓5, +15) at the tail; the light bar
// flashes red and blue. White with bright blue panels and a light rim, so that it stands
// out on the dark sky.
void buildCopCar(AssetSink& sink)
{
    addCentredChain(sink, "gfx/copcar", 2, 48, [](cairo_t* cr, int frame) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        constexpr uint32_t BLUE = 0x3C80F8;
        constexpr uint32_t RIM = 0xB8C8F0;
        // Wheels peeking out at the four corners.
        for (int side : {-1, 1})
            for (double y : {-12.0, 8.0}) {
                roundedRectangle(cr, side * 12.5 - 2.5, y, 5, 7, 1.5);
                fillAndOutline(cr, 0x585E74, RIM, 1.0);
            }
        // Body, lit from the left.
        roundedRectangle(cr, -12, -18, 24, 34, 7);
        cairo_pattern_t* light = cairo_pattern_create_linear(-12, 0, 12, 0);
        addStop(light, 0, 0xFFFFFF);
        addStop(light, 1, 0xC8D4F0);
        fillAndOutline(cr, light, RIM, 1.4);
        // Bright blue doors and a blue stripe over the bonnet, the police colours.
        cairo_save(cr);
        roundedRectangle(cr, -12, -18, 24, 34, 7);
        cairo_clip(cr);
        setColour(cr, BLUE);
        cairo_rectangle(cr, -12, -4, 24, 9);
        cairo_rectangle(cr, -2, -18, 4, 8);
        cairo_fill(cr);
        cairo_restore(cr);
        // Windscreen and rear window.
        roundedRectangle(cr, -9, -9.5, 18, 6, 2);
        roundedRectangle(cr, -9, 4.5, 18, 4.5, 2);
        fillAndOutline(cr, 0x7CD0FF, 0x2A5A9A, 0.8);
        // Light bar.
        roundedRectangle(cr, -10, -2.5, 20, 5.5, 2);
        fillAndOutline(cr, 0xE0E4F0, 0x5A6480, 0.8);
        const bool redLeft = frame == 0;
        for (int side : {-1, 1}) {
            const bool red = (side < 0) == redLeft;
            circle(cr, side * 5, 0.25, 3.2);
            setColour(cr, red ? 0xFF3030 : 0x3060FF);
            cairo_fill(cr);
        }
        // The lit lamp flares.
        const double lit = redLeft ? -5 : 5;
        circle(cr, lit, 0.25, 1.6);
        setColour(cr, 0xFFFFFF);
        cairo_fill(cr);
        // Headlights and the engine nozzles at the tail.
        setColour(cr, 0xFFF4A0);
        circle(cr, -7, -16.5, 2);
        circle(cr, 7, -16.5, 2);
        cairo_fill(cr);
        for (int side : {-1, 1}) {
            roundedRectangle(cr, side * 5 - 2.5, 13, 5, 4, 1);
            fillAndOutline(cr, 0x9098A8, 0x404858, 1);
        }
    });
}

// Tumbling end over end as it falls, with tiny useless wings.
void buildPig(AssetSink& sink)
{
    constexpr int FRAMES = 8;
    addCentredChain(sink, "gfx/pig-falling", FRAMES, 64, [](cairo_t* cr, int i) {
        cairo_rotate(cr, 2 * PI * i / FRAMES);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        const uint32_t pink = 0xFFA0B8;
        const uint32_t line = 0xB04868;
        // Legs, tail, wing.
        for (double x : {-10.0, -4.0, 6.0, 12.0}) {
            roundedRectangle(cr, x - 2.5, 6, 5, 9, 2);
            fillAndOutline(cr, pink, line, 1.2);
        }
        setColour(cr, line);
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, -17, -2);
        cairo_curve_to(cr, -23, -6, -20, -11, -17, -8);
        cairo_curve_to(cr, -15, -6, -19, -4, -21, -6);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, -2, -9);
        cairo_curve_to(cr, -8, -20, 2, -22, 4, -12);
        cairo_close_path(cr);
        fillAndOutline(cr, 0xFFFFFF, 0xA0A0B8, 1.0);
        // Body and head.
        cairo_save(cr);
        cairo_scale(cr, 17, 11);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        fillAndOutline(cr, pink, line, 1.4);
        circle(cr, 15, -3, 8);
        fillAndOutline(cr, pink, line, 1.4);
        cairo_new_path(cr);
        cairo_move_to(cr, 12, -10);
        cairo_line_to(cr, 14, -16);
        cairo_line_to(cr, 18, -10);
        cairo_close_path(cr);
        fillAndOutline(cr, pink, line, 1.2);
        cairo_save(cr);
        cairo_translate(cr, 22, -1);
        cairo_scale(cr, 3, 4);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        fillAndOutline(cr, 0xFF80A0, line, 1.0);
        setColour(cr, line);
        circle(cr, 21.5, -2.5, 0.8);
        circle(cr, 22.5, 0.5, 0.8);
        cairo_fill(cr);
        // A worried eye.
        circle(cr, 16, -6, 2.5);
        fillAndOutline(cr, 0xFFFFFF, 0x303038, 0.7);
        setColour(cr, 0x181820);
        circle(cr, 16.5, -6.5, 1.2);
        cairo_fill(cr);
    });
}

}  // namespace

void buildScenery(AssetSink& sink)
{
    buildBurgerJoint(sink);
    buildTrafficLight(sink);
    buildSigns(sink);
    buildGasPump(sink);
    buildBillboard(sink);
    buildCopCar(sink);
    buildPig(sink);
}

}  // namespace datagen::world
