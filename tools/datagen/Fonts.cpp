// The three bitmap fonts: one picture per character code, all of one height per font with
// the baseline on a common row, each cropped sideways to its ink (the game adds one pixel
// between glyphs).
#include "tools/datagen/Bitmap.h"
#include "tools/datagen/Draw.h"
#include "tools/datagen/Parts.h"

#include <string>

namespace datagen {

namespace {

struct FontStyle {
    const char* prefix;
    std::string codes;
    Face face;
    double size;
    int height;        // of every glyph picture
    int baseline;      // row of the baseline from the top
    double outline;    // width of the dark outline; below 0, a shadow one pixel down instead
    uint32_t top, bottom, outlineColour;  // fill gradient from the cap line down, outline
    bool crisp;        // hinted, no antialiasing: for sizes too small to flatten well
};

// '#', '$', '%' and '&' of the small font are the arrow keys: left, right, up, down.
bool drawArrow(cairo_t* cr, char c, double cx, double cy, double r)
{
    double angle;
    switch (c) {
    case '#': angle = PI; break;
    case '$': angle = 0; break;
    case '%': angle = -PI / 2; break;
    case '&': angle = PI / 2; break;
    default: return false;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // Pointing right before the turn.
    cairo_move_to(cr, r, 0);
    cairo_line_to(cr, 0, -r);
    cairo_line_to(cr, 0, -r * 0.4);
    cairo_line_to(cr, -r, -r * 0.4);
    cairo_line_to(cr, -r, r * 0.4);
    cairo_line_to(cr, 0, r * 0.4);
    cairo_line_to(cr, 0, r);
    cairo_close_path(cr);
    cairo_restore(cr);
    return true;
}

void addGlyph(AssetSink& sink, const FontStyle& style, char c)
{
    const int canvasWidth = static_cast<int>(style.size * 2 + style.outline * 2 + 8);
    Canvas canvas(canvasWidth, style.height);
    cairo_t* cr = canvas.cr();
    setFont(cr, style.face, style.size);
    if (style.crisp) {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        cairo_set_font_options(cr, options);
        cairo_font_options_destroy(options);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    }
    const double x = std::max(0.0, style.outline) + 3;
    const double capTop = style.baseline - style.size * 0.76;
    if (c == '_') {
        // The mark before a year: a copyright sign.
        const double r = style.size * 0.42;
        const double cx = x + r, cy = style.baseline - r + 1;
        circle(cr, cx, cy, r);
        cairo_set_line_width(cr, style.size * 0.1 + 0.6);
        setColour(cr, style.top);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, r * 0.48, PI * 0.25, PI * 1.75);
        cairo_stroke(cr);
    } else {
        if (!drawArrow(cr, c, x + style.size * 0.4, style.baseline - style.size * 0.36, style.size * 0.4)) {
            const char text[2] = {c, 0};
            cairo_move_to(cr, x, style.baseline);
            if (style.crisp) {
                setColour(cr, style.top);
                cairo_show_text(cr, text);
            } else {
                cairo_text_path(cr, text);
            }
        }
        if (!style.crisp) {
            if (style.outline > 0) {
                setColour(cr, style.outlineColour);
                cairo_set_line_width(cr, style.outline * 2);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke_preserve(cr);
            } else if (style.outline < 0) {
                // Straight down, so that the shadow makes the glyph no wider.
                cairo_path_t* path = cairo_copy_path(cr);
                cairo_new_path(cr);
                cairo_save(cr);
                cairo_translate(cr, 0, 1);
                cairo_append_path(cr, path);
                setColour(cr, style.outlineColour);
                cairo_fill(cr);
                cairo_restore(cr);
                cairo_append_path(cr, path);
                cairo_path_destroy(path);
            }
            cairo_pattern_t* fill = cairo_pattern_create_linear(0, capTop, 0, style.baseline);
            cairo_pattern_add_color_stop_rgb(fill, 0, ((style.top >> 16) & 255) / 255.0,
                                             ((style.top >> 8) & 255) / 255.0, (style.top & 255) / 255.0);
            cairo_pattern_add_color_stop_rgb(fill, 1, ((style.bottom >> 16) & 255) / 255.0,
                                             ((style.bottom >> 8) & 255) / 255.0, (style.bottom & 255) / 255.0);
            cairo_set_source(cr, fill);
            cairo_fill(cr);
            cairo_pattern_destroy(fill);
        } else if (c == '#' || c == '$' || c == '%' || c == '&') {
            setColour(cr, style.top);
            cairo_fill(cr);
        }
    }

    // Keep the full height, so that the baseline stays on one row; crop sideways to the ink.
    const Image ink = flatten(canvas.surface(), Keying::Keyed);
    int left = ink.width, right = -1;
    for (int py = 0; py < ink.height; ++py)
        for (int px = 0; px < ink.width; ++px)
            if (ink.at(px, py) != 0) {
                left = std::min(left, px);
                right = std::max(right, px);
            }
    if (right < 0)
        return;  // nothing drawn: the code is skipped and takes no width
    Canvas glyph(right - left + 1, style.height);
    cairo_set_source_surface(glyph.cr(), canvas.surface(), -left, 0);
    cairo_paint(glyph.cr());
    sink.addImage(frameName(style.prefix, static_cast<unsigned char>(c)), glyph.surface(), Keying::Keyed,
                  false);
}

std::string letters()
{
    std::string s;
    for (char c = 'a'; c <= 'z'; ++c)
        s += c;
    for (char c = '0'; c <= '9'; ++c)
        s += c;
    return s;
}

}  // namespace

void buildFonts(AssetSink& sink)
{
    const FontStyle styles[] = {
        // Titles: warm yellow to orange with a dark plum outline.
        {"system/alphabet", letters() + "!\"',-.:?", Face::SansCondensedBold, 25, 34, 25, 2.0, 0xFFF27A,
         0xFF8A1E, 0x3A1240, false},
        // Body text: white to pale gold with a dark shadow, so it reads over the sky and buttons.
        {"system/alphabet-s", letters() + "!\"#$%&'(),-./:?_", Face::SansCondensedBold, 12, 16, 12, -1,
         0xFFFFFF, 0xFFE9A8, 0x1A1030, false},
        // Small print: hinted pixels, pale yellow.
        {"system/myriad9pt", letters() + "!\"',-.:?", Face::Sans, 9, 10, 8, 0, 0xFFF4C8, 0xFFF4C8, 0, true},
    };
    for (const FontStyle& style : styles)
        for (char c : style.codes)
            addGlyph(sink, style, c);
}

}  // namespace datagen
