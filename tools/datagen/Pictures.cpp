// The big pictures: the maker's logo and its glint, the splashes, the title picture and
// its overlay, the small menu logo, and the ending with its overlay and earth pan.
#include "tools/datagen/Draw.h"
#include "tools/datagen/Parts.h"

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {

// Draws pictures with cairo in code and hands them to an AssetSink under their member names.
// buildPictures runs four steps, and each opens a fresh canvas per picture, paints it from back to
// front and passes the surface to the sink, so no drawing state passes from one picture to the
// next. The steps share small helpers for lettering, ribbons, stars, planets and hills, which
// leave their colour, line width and font set on the context. Callers therefore set what they need
// before each fill or stroke. Two ending pictures also share GROUND_Y and the hill wave, so that
// their landscapes meet.
struct TextLook {
    Face face;
    double size;
    uint32_t top, bottom;  // fill gradient over the letters' height
    uint32_t outline;
    // The width that shows outside the letters; cartoonText strokes at twice this value because
    // the fill then hides the inner half.
    double outlineWidth;
    double shadow;  // offset of a dark drop shadow; 0 for none
};

// Centred cartoon lettering: drop shadow, thick outline, gradient fill and a gloss line.
void cartoonText(cairo_t* cr, const std::string& text, double cx, double baseline, const TextLook& look)
{
    // The font has to be set before any text path is built, since the outlines of the letters come
    // from the current font.
    setFont(cr, look.face, look.size);
    // The letters are taken to be 0.76 of the font size high, so at size 60 the gradient starts
    // 45.6 above the baseline.
    const double top = baseline - look.size * 0.76;
    // Round joins stop the thick outline from growing spikes at sharp corners of the letters. The
    // setting stays on the context after the call.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (look.shadow > 0) {
        cairo_new_path(cr);
        textPathCentred(cr, text, cx + look.shadow, baseline + look.shadow);
        setColour(cr, 0x100820);
        cairo_set_line_width(cr, look.outlineWidth * 2);
        // The shadow is stroked as well as filled, so it is as fat as the outlined letters and
        // shows evenly beside them.
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    textPathCentred(cr, text, cx, baseline);
    setColour(cr, look.outline);
    cairo_set_line_width(cr, look.outlineWidth * 2);
    // The stroke keeps the path so that the fill can reuse it. The fill must come second: it
    // covers the half of the stroke that lies inside the letters.
    cairo_stroke_preserve(cr);
    setVerticalGradient(cr, top, baseline, look.top, look.bottom);
    cairo_fill(cr);
}

// Leaves a closed star path for the caller to fill or outline. It walks 2 × points corners,
// alternating outer and inner radius, starting at the top and going clockwise because y points
// down. With 4 points the corners are 45 degrees apart; turn is in radians.
void star(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double turn = 0)
{
    for (int k = 0; k < points * 2; ++k) {
        const double r = (k % 2) ? inner : outer;
        const double a = -PI / 2 + turn + k * PI / points;
        if (k == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Spare room round the area a keyed picture is laid out in, for outlines, shadows and rays;
// the sink crops the picture to its ink.
constexpr int ROOM = 8;

// The look at scale 1; titleLettering works on a copy and scales its size, outline and shadow
// together, so the proportions hold at other scales.
const TextLook TITLE{Face::SansCondensedBold, 60, 0xFFF27A, 0xFF7A1E, 0x3A1240, 4, 4};

// The game's name with its "2" badge, centred on (cx, baseline).
void titleLettering(cairo_t* cr, double cx, double baseline, double scale)
{
    // Takes a copy, because TITLE is shared by the full-size and the small lettering.
    TextLook look = TITLE;
    look.size *= scale;
    look.outlineWidth *= scale;
    look.shadow *= scale;
    // Needed before textWidth, which measures with the current font; cartoonText sets the same
    // font again later.
    setFont(cr, look.face, look.size);
    const double width = textWidth(cr, "pluckstormbrood");
    // This is the badge's radius, so the badge takes up twice this width in the line.
    const double badge = 34 * scale;
    // Word, gap and badge are centred as one group. At scale 1 the gap and badge add 6 + 68 = 74,
    // so the word's own centre lies 37 left of cx.
    const double left = cx - (width + badge * 2 + 6 * scale) / 2;
    cartoonText(cr, "pluckstormbrood", left + width / 2, baseline, look);
    // The badge sits half the letter height above the baseline: 0.38 is half of the 0.76 that
    // cartoonText uses, or 22.8 at size 60.
    const double bx = left + width + 6 * scale + badge, by = baseline - look.size * 0.38;
    circle(cr, bx + 3 * scale, by + 3 * scale, badge);
    setColour(cr, 0x100820);
    cairo_fill(cr);
    circle(cr, bx, by, badge);
    fillAndOutline(cr, 0xE8283A, 0xFFF2C0, 3 * scale);
    TextLook two{Face::SansBold, 46 * scale, 0xFFFFFF, 0xFFE0A0, 0x600818, 2.5 * scale, 0};
    // The baseline lies 16 below the badge's centre at scale 1, which roughly centres a digit
    // about 35 high.
    cartoonText(cr, "2", bx, by + 16 * scale, two);
}

// A glossy ribbon with a caption, centred on (cx, cy).
void ribbon(cairo_t* cr, const std::string& caption, double cx, double cy, double width, double height,
            uint32_t colour, double size)
{
    // The shadow is the same shape moved by 3 each way and drawn first. A corner radius of half
    // the height makes the ends full half circles.
    roundedRectangle(cr, cx - width / 2 + 3, cy - height / 2 + 3, width, height, height / 2);
    setColour(cr, 0x100820);
    cairo_fill(cr);
    roundedRectangle(cr, cx - width / 2, cy - height / 2, width, height, height / 2);
    setVerticalGradient(cr, cy - height / 2, cy + height / 2, mixColour(colour, 0xFFFFFF, 0.3),
                   mixColour(colour, 0x000000, 0.35));
    // Keeps the path so that the pale border follows the same edge as the fill.
    cairo_fill_preserve(cr);
    setColour(cr, 0xFFF2C0);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // A baseline 0.36 of the font size below cy centres the caption: at size 20 that is 7.2 down,
    // for letters about 15 high.
    cartoonText(cr, caption, cx, cy + size * 0.36, {Face::SansCondensedBold, size, 0xFFFFFF, 0xFFE9A8, 0x2A0830, 2, 0});
}

// An egg with a zigzag crack, for the title scenery.
void crackedEgg(cairo_t* cr, double cx, double cy, double r, double tilt)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    cairo_save(cr);
    // The squeeze applies only while the circle is added to the path, giving an egg 0.8 r by r.
    // Restoring before the stroke keeps the outline equally thick all round, as cairo keeps the
    // path across a restore.
    cairo_scale(cr, 0.8, 1.0);
    circle(cr, 0, 0, r);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(-r * 0.3, -r * 0.4, r * 0.1, 0, 0, r * 1.1);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.97);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.93, 0.82, 0.62);
    cairo_set_source(cr, p);
    // The path is kept for the outline below. The source holds its own reference to the pattern,
    // so destroying it here gives up just this function's reference.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, 0x4A2A18);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The crack runs from -0.8 r to 0.8 r, the egg's full width, in six equal steps. Odd steps
    // rise to -0.3 r and even ones return to 0, so the last point meets the right edge.
    cairo_move_to(cr, -r * 0.8, -r * 0.1);
    for (int k = 1; k <= 6; ++k)
        cairo_line_to(cr, -r * 0.8 + k * r * 1.6 / 6, (k % 2) ? -r * 0.3 : 0.0);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void planet(cairo_t* cr, double cx, double cy, double r, uint32_t light, uint32_t dark)
{
    circle(cr, cx, cy, r);
    // The gradient starts in a small circle up and to the left of the centre and ends at the rim,
    // so the ball looks lit from the upper left.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, r * 0.1, cx, cy, r);
    // Gradient stops take components from 0 to 1, so the packed colour is split by hand: 0x9AD8FF
    // becomes about 0.60, 0.85 and 1.0.
    cairo_pattern_add_color_stop_rgb(p, 0, ((light >> 16) & 255) / 255.0, ((light >> 8) & 255) / 255.0,
                                     (light & 255) / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, ((dark >> 16) & 255) / 255.0, ((dark >> 8) & 255) / 255.0,
                                     (dark & 255) / 255.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void addTitle(AssetSink& sink)
{
    {
        Canvas canvas(640, 480);
        cairo_t* cr = canvas.cr();
        paintSky(canvas.surface());
        // A ringed planet and a big orange world below, with eggs drifting past. The ring's
        // far half passes behind the planet and its near half in front of it.
        const auto ringHalf = [cr](bool nearHalf) {
            cairo_save(cr);
            cairo_translate(cr, 540, 120);
            cairo_rotate(cr, -0.25);
            // Flattens a circle of radius 80 to a half height of 22.4. The context is restored
            // before stroking, otherwise the line would be squashed as well.
            cairo_scale(cr, 1.0, 0.28);
            cairo_new_path(cr);
            // With y pointing down, angles from 0 to PI are the lower half of the ring, which is
            // the one nearer the viewer.
            cairo_arc(cr, 0, 0, 80, nearHalf ? 0 : PI, nearHalf ? PI : 2 * PI);
            cairo_restore(cr);
            setColour(cr, 0x6A3A28);
            // A dark stroke of 8 under a light one of 5 leaves a dark edge of 1.5 on each side.
            cairo_set_line_width(cr, 8);
            cairo_stroke_preserve(cr);
            setColour(cr, nearHalf ? 0xFFE6A8 : 0xD8B87C);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        };
        // The order matters: far half, planet, near half. Drawn otherwise, the ring would not seem
        // to go round the planet.
        ringHalf(false);
        planet(cr, 540, 120, 48, 0x9AD8FF, 0x2A4AA0);
        ringHalf(true);
        // The centre lies far below the picture: 1040 - 700 puts the top of the curve at y 340,
        // and the disc falls to about 417 at the side edges, like a horizon.
        planet(cr, 320, 1040, 700, 0xFFB060, 0x8A2A3A);
        crackedEgg(cr, 96, 110, 26, -0.4);
        crackedEgg(cr, 120, 380, 18, 0.5);
        crackedEgg(cr, 520, 360, 22, -0.2);
        titleLettering(cr, 320, 255, 1.0);
        sink.addImage("system/logo2.bmp", canvas.surface(), Keying::Opaque, false);
    }
    {
        // Bursts in over the top of the title picture.
        PaddedCanvas canvas(340, 150, ROOM);
        cairo_t* cr = canvas.cr();
        // The dark star is a little larger and moved by 2 and 3, so it shows as a shadow round the
        // lower right of the yellow one.
        star(cr, 170, 75, 16, 74, 56);
        setColour(cr, 0x100820);
        cairo_fill(cr);
        // The top point lies at y 0 (72 - 72), so its outline runs into the spare ROOM.
        star(cr, 168, 72, 16, 72, 54);
        fillAndOutline(cr, 0xFFD83A, 0xFF6A1E, 3);
        // The ribbon spans x 43 to 293 while the star spans 96 to 240, so its ends stick out by 53
        // on each side.
        ribbon(cr, "yolkquake!", 168, 74, 250, 52, 0xE8283A, 34);
        sink.addImage("system/logo2-overlay_0.bmp", canvas.surface());
    }
    {
        PaddedCanvas canvas(500, 150, ROOM);
        cairo_t* cr = canvas.cr();
        titleLettering(cr, 250, 76, 0.82);
        ribbon(cr, "yolkquake", 250, 112, 150, 30, 0x3A58C8, 20);
        sink.addImage("gfx/logo2-small_0.bmp", canvas.surface());
    }
}

void addSplashes(AssetSink& sink)
{
    {
        // The engine: a teal ring around chrome letters.
        PaddedCanvas canvas(420, 220, 3 * ROOM);
        cairo_t* cr = canvas.cr();
        // Twelve rays, 30 degrees apart, collected as separate pieces of one path and stroked
        // together. They start at 96, just clear of the ring, whose outer edge is at 92.5.
        for (int i = 0; i < 12; ++i) {
            const double a = i * PI / 6;
            cairo_move_to(cr, 210 + 96 * std::cos(a), 92 + 96 * std::sin(a));
            cairo_line_to(cr, 210 + 108 * std::cos(a), 92 + 108 * std::sin(a));
        }
        setColour(cr, 0x3AE0D0);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        circle(cr, 210, 92, 90);
        setColour(cr, 0x2AB0C8);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cartoonText(cr, "vyn", 210, 120, {Face::SansBold, 84, 0xFFFFFF, 0x8AA8C8, 0x14305A, 3, 0});
        cartoonText(cr, "dx engine", 210, 210, {Face::SansCondensedBold, 30, 0x9AF8E8, 0x2AB0C8, 0x0A2030, 2, 0});
        sink.addImage("system/vynDX.bmp", canvas.surface());
    }
    {
        // A partner: a cut gem.
        PaddedCanvas canvas(460, 220, ROOM);
        cairo_t* cr = canvas.cr();
        const double cx = 230, cy = 70;
        cairo_move_to(cr, cx - 60, cy - 20);
        cairo_line_to(cr, cx - 30, cy - 50);
        cairo_line_to(cr, cx + 30, cy - 50);
        cairo_line_to(cr, cx + 60, cy - 20);
        cairo_line_to(cr, cx, cy + 55);
        cairo_close_path(cr);
        fillAndOutline(cr, 0xC05AF0, 0xFFE8FF, 3);
        // The facet lines: one straight across at the widest level, then one unbroken line from
        // the upper left corner down to the tip and up to the upper right corner.
        cairo_move_to(cr, cx - 60, cy - 20);
        cairo_line_to(cr, cx + 60, cy - 20);
        cairo_move_to(cr, cx - 30, cy - 50);
        cairo_line_to(cr, cx - 15, cy - 20);
        cairo_line_to(cr, cx, cy + 55);
        cairo_line_to(cr, cx + 15, cy - 20);
        cairo_line_to(cr, cx + 30, cy - 50);
        setColour(cr, 0xFFE8FF);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        star(cr, cx + 48, cy - 48, 4, 16, 4);
        setColour(cr, 0xFFFFFF);
        cairo_fill(cr);
        cartoonText(cr, "glimmerdyne", cx, 178, {Face::SansCondensedBold, 56, 0xF0C8FF, 0x9A3AE0, 0x200830, 3, 0});
        // This line has no outline and is shown directly, so it is centred by hand. The font must
        // be set first for the measured width to match.
        setFont(cr, Face::Sans, 18);
        setColour(cr, 0xD8C8F0);
        cairo_move_to(cr, cx - textWidth(cr, "interactive") / 2, 208);
        cairo_show_text(cr, "interactive");
        sink.addImage("system/Glimmerdyne.bmp", canvas.surface());
    }
    {
        // The channel: a little cartoon television.
        PaddedCanvas canvas(300, 260, ROOM);
        cairo_t* cr = canvas.cr();
        // Both aerials start at y 40, the top edge of the body; the body is drawn later and covers
        // their joint.
        cairo_move_to(cr, 150, 40);
        cairo_line_to(cr, 105, 6);
        cairo_move_to(cr, 150, 40);
        cairo_line_to(cr, 200, 4);
        setColour(cr, 0xE0E0F0);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        for (double x : {105.0, 200.0}) {
            circle(cr, x, 6, 5);
            setColour(cr, 0xFF4A6A);
            cairo_fill(cr);
        }
        roundedRectangle(cr, 20, 40, 260, 180, 34);
        fillAndOutline(cr, 0xFF8A2A, 0xFFF2C0, 4);
        roundedRectangle(cr, 42, 60, 216, 140, 26);
        setVerticalGradient(cr, 60, 200, 0x5AD8FF, 0x2A4AC0);
        cairo_fill(cr);
        cartoonText(cr, "toon", 150, 124, {Face::SansBold, 50, 0xFFFFFF, 0xFFF2A0, 0x1A1050, 3, 0});
        cartoonText(cr, "arcade", 150, 180, {Face::SansCondensedBold, 40, 0xFFF27A, 0xFF8A1E, 0x1A1050, 3, 0});
        for (double x : {110.0, 190.0}) {
            // The feet stand 40 to either side of the body's centre at x 150 and begin at y 220,
            // where the body ends.
            roundedRectangle(cr, x - 16, 220, 32, 26, 8);
            fillAndOutline(cr, 0xC05A1A, 0xFFF2C0, 3);
        }
        sink.addImage("channelLogo.bmp", canvas.surface());
    }
    {
        PaddedCanvas canvas(260, 80, ROOM);
        cartoonText(canvas.cr(), "wexmoor", 130, 56, {Face::SerifBold, 48, 0xB8F0A0, 0x3A9A3A, 0x102010, 3, 0});
        sink.addImage("system/Wexmoor.bmp", canvas.surface());
    }
}

// The maker's logo. The glint plays centred on (418, 377), the point of the quill's nib.
void addMakerLogo(AssetSink& sink)
{
    {
        Canvas canvas(640, 480);
        cairo_t* cr = canvas.cr();
        // The outer circle has radius 460, and the corners are 400 away from its centre, so the
        // whole picture lies within the gradient.
        cairo_pattern_t* p = cairo_pattern_create_radial(320, 220, 40, 320, 240, 460);
        cairo_pattern_add_color_stop_rgb(p, 0, 0x3A / 255.0, 0x24 / 255.0, 0x7A / 255.0);
        cairo_pattern_add_color_stop_rgb(p, 1, 0x08 / 255.0, 0x04 / 255.0, 0x18 / 255.0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        cartoonText(cr, "quillwork", 262, 292, {Face::SerifBold, 92, 0xFFF6D0, 0xFFB040, 0x2A0830, 4, 5});
        // The stroke the quill has just written, ending at its nib.
        cairo_move_to(cr, 80, 346);
        // The curve ends at the same point that the quill is moved to below and the glint is
        // centred on; move one and the others must follow.
        cairo_curve_to(cr, 230, 392, 330, 380, 418, 377);
        setColour(cr, 0xFFB040);
        cairo_set_line_width(cr, 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // The quill, from its nib up and to the right.
        cairo_save(cr);
        cairo_translate(cr, 418, 377);
        // The quill is drawn upright with its nib at the origin, then turned by 1 radian, about 57
        // degrees. Its tip at (6, -230) lands near (615, 258), still inside the picture.
        cairo_rotate(cr, 1.0);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -22, -60, -30, -150, 6, -230);
        cairo_curve_to(cr, 26, -150, 18, -60, 0, 0);
        cairo_close_path(cr);
        fillAndOutline(cr, 0xF0F4FF, 0x5A4A9A, 3);
        cairo_move_to(cr, 0, -10);
        cairo_curve_to(cr, -2, -80, 0, -160, 6, -228);
        setColour(cr, 0x8A7AC8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The coloured nib is painted over the feather's lower end and has its point at the
        // origin.
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, -5, -22);
        cairo_line_to(cr, 5, -22);
        cairo_close_path(cr);
        setColour(cr, 0xFFB040);
        cairo_fill(cr);
        cairo_restore(cr);
        setFont(cr, Face::SansBold, 30);
        setColour(cr, 0xC8B8F0);
        const char* games = "g a m e s";
        // Centred on x 262, the same centre as the large name above.
        cairo_move_to(cr, 262 - textWidth(cr, games) / 2, 440);
        cairo_show_text(cr, games);
        sink.addImage("system/qwlogo.bmp", canvas.surface(), Keying::Opaque, false);
    }
    // The glint: a four-pointed sparkle that flares and fades, 24 updates.
    constexpr int FRAMES = 24;
    for (int i = 0; i < FRAMES; ++i) {
        // Sampling at the middle of each step keeps t off 0 and 1: it runs from about 0.02 to
        // 0.98, so grow is never 0 and the first and last frames still show a small star.
        const double t = (i + 0.5) / FRAMES;
        // Rises and falls evenly, peaking at about 0.998 in frames 11 and 12.
        const double grow = std::sin(PI * t);
        Canvas canvas(96, 96);
        cairo_t* cr = canvas.cr();
        // The points reach at most 46 from the centre, which fits the 48 available. The turn grows
        // with t to about 0.78 radians, so the sparkle rotates while it flares.
        star(cr, 48, 48, 4, 6 + 40 * grow, 2 + 4 * grow, t * 0.8);
        setColour(cr, mixColour(0xFFF0A0, 0xFFFFFF, grow));
        cairo_fill(cr);
        circle(cr, 48, 48, 2 + 6 * grow);
        setColour(cr, 0xFFFFFF);
        cairo_fill(cr);
        sink.addImage(frameName("system/qwlogoglint", i), canvas.surface(), Keying::Keyed, false);
    }
}

// The ground line of the ending's scene, shared with the earth pan to its left.
constexpr double GROUND_Y = 400;

// Fills from a wavy crest down to y 480. The crest stays between baseY - amplitude and baseY, as
// the sine is mapped to 0 to 1. Points are 4 apart, so x1 - x0 should be a multiple of 4 for the
// crest to reach x1.
void hills(cairo_t* cr, double x0, double x1, double baseY, double amplitude, double period, double phase,
           uint32_t colour)
{
    cairo_move_to(cr, x0, 480);
    for (double x = x0; x <= x1; x += 4)
        cairo_line_to(cr, x, baseY - amplitude * (0.5 + 0.5 * std::sin(2 * PI * x / period + phase)));
    cairo_line_to(cr, x1, 480);
    cairo_close_path(cr);
    setColour(cr, colour);
    cairo_fill(cr);
}

void addEnding(AssetSink& sink)
{
    {
        Canvas canvas(640, 480);
        cairo_t* cr = canvas.cr();
        paintSky(canvas.surface());
        planet(cr, 520, 90, 40, 0xFFFFE8, 0xC8C0A0);  // the moon
        // The crest lies between y 366 and 390. Starting at -4 and ending at 644 puts the side
        // edges outside the picture.
        hills(cr, -4, 644, GROUND_Y - 10, 24, 320, 0.5, 0x2A7A4A);
        // Drawn after the hills so that the grass hides their lower part.
        cairo_rectangle(cr, 0, GROUND_Y, 640, 80);
        setVerticalGradient(cr, GROUND_Y, 480, 0x4AB04A, 0x1A5A2A);
        cairo_fill(cr);
        // The "space burger": a diner with a giant burger on its roof.
        roundedRectangle(cr, 180, 290, 260, 112, 10);
        fillAndOutline(cr, 0xF0E0C8, 0x4A2A18, 3);
        cairo_rectangle(cr, 180, 290, 260, 22);
        setColour(cr, 0xE8283A);
        cairo_fill(cr);
        // Windows start at x 196, 254, 312 and 370, each 44 wide, and reach down to y 358.
        for (int w = 0; w < 4; ++w) {
            roundedRectangle(cr, 196 + w * 58, 324, 44, 34, 6);
            fillAndOutline(cr, 0xFFE07A, 0x4A2A18, 2);
        }
        // The door begins at y 350 and is drawn after the windows, so it covers the corners of the
        // two middle ones.
        roundedRectangle(cr, 296, 350, 30, 52, 4);
        fillAndOutline(cr, 0xB0603A, 0x4A2A18, 2);
        // The burger sign.
        const double bx = 310, by = 236;
        // The post runs from y 256 to 292, slightly into the roof. The lower bun and the ribbon,
        // drawn later, hide its two ends.
        cairo_rectangle(cr, bx - 4, by + 20, 8, 36);
        setColour(cr, 0x8A8AA0);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        cairo_scale(cr, 1.0, 0.55);
        // From PI to 2 PI is the upper half of the circle, flattened to 38.5 high for the top bun.
        // The scale is undone before the outline is drawn.
        cairo_arc(cr, 0, 0, 70, PI, 2 * PI);
        cairo_close_path(cr);
        cairo_restore(cr);
        fillAndOutline(cr, 0xE8A040, 0x4A2A18, 3);
        roundedRectangle(cr, bx - 74, by + 2, 148, 10, 5);
        fillAndOutline(cr, 0x6A3A1A, 0x4A2A18, 2);
        roundedRectangle(cr, bx - 70, by - 4, 140, 7, 3);
        setColour(cr, 0x5AC83A);
        cairo_fill(cr);
        roundedRectangle(cr, bx - 72, by + 12, 144, 12, 6);
        fillAndOutline(cr, 0xE8A040, 0x4A2A18, 2);
        // Seven seeds, 14 apart from bx - 42 to bx + 42; the odd ones sit 6 higher.
        for (int s = 0; s < 7; ++s) {
            circle(cr, bx - 42 + s * 14, by - 20 - (s % 2) * 6, 2);
            setColour(cr, 0xFFF6D0);
            cairo_fill(cr);
        }
        ribbon(cr, "space burger", bx, 300, 180, 28, 0xE8283A, 20);
        // The hero's ship parked on the lawn.
        cairo_save(cr);
        // The ship is drawn round its own origin, with its flat underside at y 0, so this one line
        // places all its parts.
        cairo_translate(cr, 500, 392);
        cairo_move_to(cr, -44, 0);
        cairo_curve_to(cr, -30, -24, 20, -30, 46, -8);
        cairo_line_to(cr, 46, 0);
        cairo_close_path(cr);
        fillAndOutline(cr, 0xD8E0F0, 0x2A2A4A, 3);
        cairo_move_to(cr, -8, -20);
        cairo_curve_to(cr, 0, -34, 20, -30, 26, -14);
        cairo_close_path(cr);
        fillAndOutline(cr, 0x7AD8FF, 0x2A2A4A, 2);
        cairo_rectangle(cr, -40, -6, 70, 4);
        setColour(cr, 0xE8283A);
        cairo_fill(cr);
        cairo_restore(cr);
        sink.addImage("system/ending.bmp", canvas.surface(), Keying::Opaque, false);
    }
    {
        // To the left of the ending: the ocean meeting the land that the diner stands on.
        constexpr int W = 640, H = 180;  // bottom-right corner at world (0, 480)
        Canvas canvas(W, H);
        cairo_t* cr = canvas.cr();
        // A shift of -300 lets the code below use the ending's y values: the ground line at 400
        // lands on row 100, and 480 on the bottom edge.
        cairo_translate(cr, 0, H - 480);  // draw in the ending's coordinates, shifted left by W
        const double groundTop = GROUND_Y;
        cairo_rectangle(cr, 0, groundTop + 18, W, 80);
        setVerticalGradient(cr, groundTop + 18, 480, 0x3A8AE0, 0x1A3A8A);
        cairo_fill(cr);
        // Ten short wave strokes, 36 apart, on rows 430, 442 and 454 in turn; the fifth starts at
        // (164, 442).
        for (int k = 0; k < 10; ++k) {
            cairo_move_to(cr, 20 + k * 36, groundTop + 30 + (k % 3) * 12);
            cairo_rel_line_to(cr, 14, 0);
        }
        setColour(cr, 0xB8E8FF);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The far hills of the ending, sinking into the sea towards the left.
        cairo_move_to(cr, 300, 480);
        // Repeats the wave that hills draws for the ending, with x - W as the ending's x, so the
        // crests meet at the seam. Change one and the other must change too. Left of 460 the land
        // drops half a unit per unit, 40 lower at x 380.
        for (double x = 300; x <= W + 4; x += 4)
            cairo_line_to(cr, x, groundTop - 10 - 24 * (0.5 + 0.5 * std::sin(2 * PI * (x - W) / 320 + 0.5)) +
                                     std::max(0.0, 460 - x) * 0.5);
        cairo_line_to(cr, W + 4, 480);
        cairo_close_path(cr);
        setColour(cr, 0x2A7A4A);
        cairo_fill(cr);
        cairo_move_to(cr, 380, 480);
        // The shore levels out at the ground line by x 520 and stays flat to the right edge, where
        // it meets the ending's grass in the same gradient.
        cairo_curve_to(cr, 420, groundTop + 20, 460, groundTop, 520, groundTop);
        cairo_line_to(cr, W, groundTop);
        cairo_line_to(cr, W, 480);
        cairo_close_path(cr);
        setVerticalGradient(cr, groundTop, 480, 0x4AB04A, 0x1A5A2A);
        cairo_fill(cr);
        // A lighthouse on the shore.
        cairo_move_to(cr, 540, groundTop + 2);
        cairo_line_to(cr, 548, groundTop - 70);
        cairo_line_to(cr, 564, groundTop - 70);
        cairo_line_to(cr, 572, groundTop + 2);
        cairo_close_path(cr);
        fillAndOutline(cr, 0xFFFFFF, 0x2A2A4A, 2);
        // The stripe is 22 wide to stay inside the tower, which tapers from 32 at the foot to 16
        // at the top.
        cairo_rectangle(cr, 545, groundTop - 40, 22, 10);
        setColour(cr, 0xE8283A);
        cairo_fill(cr);
        circle(cr, 556, groundTop - 78, 9);
        fillAndOutline(cr, 0xFFE07A, 0x2A2A4A, 2);
        // No sky is painted on this canvas, and the picture goes out keyed, unlike the opaque
        // ending.
        sink.addImage("system/endingEarthPan_0.bmp", canvas.surface(), Keying::Keyed, false);
    }
    {
        PaddedCanvas canvas(320, 80, ROOM);
        cairo_t* cr = canvas.cr();
        ribbon(cr, "the end", 160, 40, 300, 64, 0xE8283A, 44);
        sink.addImage("system/endingOverlay_0.bmp", canvas.surface());
    }
}

}  // namespace

// The four steps share no canvas or other state here, so their order decides just the sequence in
// which the sink receives the pictures.
void buildPictures(AssetSink& sink)
{
    addTitle(sink);
    addSplashes(sink);
    addMakerLogo(sink);
    addEnding(sink);
}

}  // namespace datagen
