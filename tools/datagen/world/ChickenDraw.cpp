// The chicken drawings shared by every chicken chain.
#include "tools/datagen/world/WorldArt.h"

#include <cmath>

namespace datagen::world {

namespace {

constexpr uint32_t BEAK = 0xFFA41C;
constexpr uint32_t FEET = 0xF39A1E;
constexpr uint32_t EYE_WHITE = 0xFFFFFF;
constexpr uint32_t PUPIL = 0x181820;
// Outline width in drawing units, before the scale the callers pass.
constexpr double LINE = 1.3;

// One wing pointing along +x from its root at the origin, with three feather tips.
void wingPath(cairo_t* cr)
{
    // Only adds the outline to the current path, without clearing or painting, so the caller
    // starts with an empty path and fills it afterwards.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -4.5);
    cairo_curve_to(cr, 7, -8, 16, -7, 21, -4);
    cairo_curve_to(cr, 24, -2, 23, 0, 21, 0.5);
    cairo_curve_to(cr, 23, 2, 22, 4, 19, 4);
    cairo_curve_to(cr, 20, 6, 17, 7.5, 14, 6);
    cairo_curve_to(cr, 9, 8, 3, 6, 0, 4.5);
    cairo_close_path(cr);
}

// Draws one front-view wing, on the right for side 1 and on the left for side -1.
void drawWing(cairo_t* cr, const ChickenLook& look, double angle, double side)
{
    cairo_save(cr);
    cairo_translate(cr, side * 9, 0);
    // The mirroring comes before the rotation in the code, so it applies to the already rotated
    // wing; the same angle therefore raises or lowers both wings together.
    cairo_scale(cr, side, 1);
    cairo_rotate(cr, angle);
    wingPath(cr);
    fillAndOutline(cr, mixColour(look.body, 0xE0E0E0, 0.15), shade(look.body), LINE);
    // A feather line along the wing.
    setColour(cr, shade(look.body, 0.25));
    cairo_set_line_width(cr, 0.9);
    cairo_move_to(cr, 5, 0.5);
    cairo_curve_to(cr, 10, 1.5, 15, 1, 19, 0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawFoot(cairo_t* cr, double x)
{
    setColour(cr, FEET);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The leg starts at 14, inside the body that is painted later, which hides its upper end. The
    // three toes meet at 17.5.
    cairo_move_to(cr, x, 14);
    cairo_line_to(cr, x, 17.5);
    cairo_move_to(cr, x - 3, 19.3);
    cairo_line_to(cr, x, 17.5);
    cairo_line_to(cr, x + 3, 19.3);
    cairo_move_to(cr, x, 17.5);
    cairo_line_to(cr, x, 19.8);
    cairo_stroke(cr);
    // There is no save and restore here, so the cap is put back by hand for later strokes such as
    // the angry brow.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// The middle bump is larger and higher than its neighbours. Both views draw the comb before the
// head, which then covers its lower part.
void drawComb(cairo_t* cr, const ChickenLook& look, double x, double y)
{
    cairo_new_path(cr);
    circle(cr, x - 3.2, y + 1.2, 2.6);
    circle(cr, x, y - 0.6, 3.0);
    circle(cr, x + 3.2, y + 1.2, 2.6);
    fillAndOutline(cr, look.comb, shade(look.comb), 1.0);
}

void drawHelmet(cairo_t* cr, double y)
{
    cairo_new_path(cr);
    // With y pointing down, going from PI to 2 * PI passes over the top, giving a dome; closing
    // the path draws its flat base.
    cairo_arc(cr, 0, y + 2, 9.5, PI, 2 * PI);
    cairo_close_path(cr);
    fillAndOutline(cr, 0x5E7A2E, 0x2E3E14, 1.1);
    // The brim.
    roundedRectangle(cr, -11.5, y + 1, 23, 3, 1.5);
    fillAndOutline(cr, 0x4A6224, 0x2E3E14, 0.9);
    // A star on the front.
    setColour(cr, 0xFFE040);
    cairo_move_to(cr, 0, y - 5.5);
    // Steps of 36 degrees alternate between the inner radius for odd k and the outer one for even
    // k, making five points: k = 1 is a notch at -54 degrees, k = 2 a tip at -18.
    for (int k = 1; k <= 10; ++k) {
        const double r = k % 2 ? 1.3 : 3.2;
        const double a = -PI / 2 + k * PI / 5;
        cairo_line_to(cr, r * std::cos(a), y - 2.5 + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

void drawCrown(cairo_t* cr, double y)
{
    cairo_new_path(cr);
    // The base lies 3 below y and the middle tip 8 above it. At y = -17 the base is at -14, inside
    // the head whose top is at -18.2, so the crown sits on the head without a gap.
    cairo_move_to(cr, -8, y + 3);
    cairo_line_to(cr, -9, y - 6);
    cairo_line_to(cr, -4.5, y - 1.5);
    cairo_line_to(cr, 0, y - 8);
    cairo_line_to(cr, 4.5, y - 1.5);
    cairo_line_to(cr, 9, y - 6);
    cairo_line_to(cr, 8, y + 3);
    cairo_close_path(cr);
    fillAndOutline(cr, 0xFFD21E, 0xA06A08, 1.0);
    setColour(cr, 0xE8283C);
    circle(cr, 0, y - 0.5, 1.6);
    cairo_fill(cr);
    setColour(cr, 0x40C8FF);
    circle(cr, -5, y + 0.8, 1.1);
    circle(cr, 5, y + 0.8, 1.1);
    cairo_fill(cr);
}

void drawEye(cairo_t* cr, double x, double y, double r, bool angry, double side)
{
    circle(cr, x, y, r);
    fillAndOutline(cr, EYE_WHITE, 0x303038, 0.7);
    setColour(cr, PUPIL);
    circle(cr, x + side * 0.3, y + 0.4, r * 0.5);
    cairo_fill(cr);
    if (angry) {
        setColour(cr, 0x282020);
        cairo_set_line_width(cr, 1.5);
        // For side 1 the brow falls from left to right, for side -1 from right to left. The front
        // view passes 1 for the left eye and -1 for the right, so both brows slope down towards
        // the beak.
        cairo_move_to(cr, x - side * r * 1.1, y - r * 1.5);
        cairo_line_to(cr, x + side * r * 1.0, y - r * 0.6);
        cairo_stroke(cr);
    }
}

}  // namespace

// Paints from back to front, each part covering the roots of those before it: wings and feet,
// body, head, headgear, eyes, then beak. Changing the order exposes the hidden joins.
void drawChickenFront(cairo_t* cr, const ChickenLook& look, double wing, double scale)
{
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Negative angles point upwards: wing 0 raises the wings to -55 degrees, 0.5 gives -10 and 1
    // lowers them to 35.
    const double angle = (-55 + 90 * wing) * PI / 180;
    drawWing(cr, look, angle, 1);
    drawWing(cr, look, angle, -1);
    drawFoot(cr, -5);
    drawFoot(cr, 5);

    cairo_new_path(cr);
    // The scale turns a unit circle into the ellipse. Restoring before painting keeps the path's
    // shape but not the scale, so the outline has an even width.
    cairo_save(cr);
    cairo_translate(cr, 0, 4);
    cairo_scale(cr, 12, 12.5);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    fillAndOutline(cr, look.body, shade(look.body), LINE);
    // A paler belly patch, without an outline, inside the body ellipse.
    cairo_save(cr);
    cairo_translate(cr, 0, 7.5);
    cairo_scale(cr, 7, 7.5);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    setColour(cr, tint(look.body, 0.5));
    cairo_fill(cr);

    // The comb gives way to a helmet or crown, which are drawn after the head so that they sit on
    // top of it.
    if (!look.helmet && !look.crown)
        drawComb(cr, look, 0, -17);
    circle(cr, 0, -10, 8.2);
    fillAndOutline(cr, look.body, shade(look.body), LINE);
    if (look.helmet)
        drawHelmet(cr, -16);
    if (look.crown)
        drawCrown(cr, -17);

    // The eyes follow the headgear because their tops, at -14.1, reach over the helmet's brim,
    // which ends at -12.
    drawEye(cr, -3.2, -11.5, 2.6, look.angry, 1);
    drawEye(cr, 3.2, -11.5, 2.6, look.angry, -1);
    // Beak and wattle.
    cairo_new_path(cr);
    cairo_move_to(cr, -3.2, -8.2);
    cairo_line_to(cr, 3.2, -8.2);
    cairo_line_to(cr, 0, -3.4);
    cairo_close_path(cr);
    fillAndOutline(cr, BEAK, shade(BEAK), 0.8);
    setColour(cr, 0xE8282C);
    circle(cr, 1.6, -3.2, 1.5);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Side view facing right, painted from the far wing to the near one. As in the front view, wing 0
// is raised and 1 is lowered.
void drawChickenSide(cairo_t* cr, const ChickenLook& look, double wing, double scale)
{
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const uint32_t outline = shade(look.body);

    // Far wing, a darker shade behind the body.
    // Raised, the wings point up and back; lowered, down and back.
    cairo_save(cr);
    cairo_translate(cr, -1, -4);
    // Goes from -1.7 radians, almost straight up, to -3.6, back and slightly down. The far wing is
    // smaller and swings less than the near one.
    cairo_rotate(cr, -1.7 - 1.9 * wing);
    cairo_scale(cr, 0.8, 0.8);
    wingPath(cr);
    fillAndOutline(cr, shade(look.body, 0.2), outline, LINE);
    cairo_restore(cr);

    // Tail feathers.
    cairo_new_path(cr);
    // The tail's root lies inside the body ellipse, which is painted later and hides the seam.
    cairo_move_to(cr, -12, -3);
    cairo_curve_to(cr, -18, -10, -23, -9, -23, -6);
    cairo_curve_to(cr, -22, -3, -20, 0, -13, 4);
    cairo_close_path(cr);
    fillAndOutline(cr, look.body, outline, LINE);
    // Tucked feet, forward of where the lowered wing reaches.
    setColour(cr, FEET);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The legs begin just inside the body's lower edge and slant backwards.
    cairo_move_to(cr, 2, 9);
    cairo_line_to(cr, -3, 13);
    cairo_move_to(cr, 7, 9);
    cairo_line_to(cr, 2, 13.5);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Body.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_scale(cr, 15, 10.5);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    fillAndOutline(cr, look.body, outline, LINE);
    // Head, comb, beak, eye.
    drawComb(cr, look, 13.5, -17);
    cairo_new_path(cr);
    circle(cr, 13, -9, 7);
    fillAndOutline(cr, look.body, outline, LINE);
    cairo_new_path(cr);
    cairo_move_to(cr, 19, -11);
    cairo_line_to(cr, 25.5, -8.5);
    cairo_line_to(cr, 19, -6);
    cairo_close_path(cr);
    fillAndOutline(cr, BEAK, shade(BEAK), 0.8);
    setColour(cr, 0xE8282C);
    circle(cr, 18.5, -4, 1.6);
    cairo_fill(cr);
    drawEye(cr, 15, -10.5, 2.3, look.angry, -1);

    // Near wing, flapping about its root on the back.
    cairo_save(cr);
    cairo_translate(cr, -2, -3);
    // Swings from -2.0 radians, up and back, through about -3.15, straight back, to -4.3, down and
    // back. Drawn last, the wing lies over the body.
    cairo_rotate(cr, -2.0 - 2.3 * wing);
    cairo_scale(cr, 0.9, 0.9);
    wingPath(cr);
    fillAndOutline(cr, mixColour(look.body, 0xE0E0E0, 0.15), outline, LINE);
    cairo_restore(cr);
    cairo_restore(cr);
}

}  // namespace datagen::world
