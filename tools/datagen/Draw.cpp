/*
 * Wraps Cairo and FreeType for code that draws pictures. Shape helpers add to a context's current
 * path, which the fill, outline and text helpers then use together with its current source and
 * font, so setFont must precede any measuring or text path. Rotation chains redraw one picture for
 * each heading and pass every frame to the sink. A surface that cannot be made or a font that
 * cannot be read ends the program with status 1. Random numbers come from integer steps on the
 * generator's own state.
 */
#include "tools/datagen/Draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace datagen {

SurfacePtr makeSurface(int width, int height)
{
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "pluck_datagen: cannot make a %d x %d surface\n", width, height);
        std::exit(1);
    }
    return surface;
}

// Members are initialised in the order of their declaration, so target must stay declared before
// context: cairo_create needs the finished surface.
Canvas::Canvas(int width, int height)
    : target(makeSurface(width, height)), context(cairo_create(target.get())), w(width), h(height)
{
}

Canvas::~Canvas()
{
    // The destructor's body runs before the members are destroyed, so the context goes before the
    // canvas drops its surface.
    cairo_destroy(context);
}

void setColour(cairo_t* cr, uint32_t rgb, double alpha)
{
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                          (rgb & 0xFF) / 255.0, alpha);
}

uint32_t mixColour(uint32_t a, uint32_t b, double t)
{
    uint32_t out = 0;
    // Each channel is mixed, rounded and clamped by itself, so a t outside 0..1 cannot spill into
    // the neighbouring channel. Halfway from 0x000000 to 0xFF8040 the channels become 128, 64 and
    // 32, giving 0x804020.
    for (int shift = 0; shift <= 16; shift += 8) {
        const double ca = (a >> shift) & 0xFF;
        const double cb = (b >> shift) & 0xFF;
        const long c = std::lround(ca + (cb - ca) * t);
        out |= static_cast<uint32_t>(c < 0 ? 0 : c > 255 ? 255 : c) << shift;
    }
    return out;
}

void roundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius)
{
    // A radius beyond half the shorter side would make the arcs overlap: for 40 x 20, a radius of
    // 15 is cut to 10 and the ends become half circles.
    radius = std::min(radius, std::min(width, height) / 2);
    // Without a new sub-path, cairo_arc would draw a line from the previous current point to the
    // start of the arc. The straight sides need no calls, since each arc is joined to the one
    // before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -PI / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, PI / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, PI / 2, PI);
    cairo_arc(cr, x + radius, y + radius, radius, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double x, double y, double radius)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * PI);
    cairo_close_path(cr);
}

void fillAndOutline(cairo_t* cr, uint32_t colour, uint32_t outline, double lineWidth)
{
    setColour(cr, colour);
    // The path has to survive the fill for the stroke, which then clears it. The stroke is centred
    // on the path, so half of lineWidth lies outside the shape.
    cairo_fill_preserve(cr);
    setColour(cr, outline);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void addStop(cairo_pattern_t* gradient, double offset, uint32_t rgb)
{
    cairo_pattern_add_color_stop_rgb(gradient, offset, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                                     (rgb & 0xFF) / 255.0);
}

void fillAndOutline(cairo_t* cr, cairo_pattern_t* gradient, uint32_t outline, double lineWidth)
{
    cairo_set_source(cr, gradient);
    // The context holds its own reference by now, so this releases only the caller's; the caller
    // must not use the gradient again.
    cairo_pattern_destroy(gradient);
    cairo_fill_preserve(cr);
    setColour(cr, outline);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

std::string frameName(const std::string& chain, int index)
{
    return chain + "_" + std::to_string(index) + ".bmp";
}

double frameAngle(int index, int count)
{
    // The product starts with a double, so no integer division takes place: index 2 of 8 gives PI
    // / 2, pointing right.
    return 2 * PI * index / count;
}

void addRotationChain(AssetSink& sink, const std::string& chain, int count, int size,
                      const std::function<void(cairo_t*)>& drawUp)
{
    for (int i = 0; i < count; ++i) {
        Canvas canvas(size, size);
        // Moving the origin before rotating makes the drawing turn about the canvas's centre. The
        // size must also hold the drawing at its slanted headings, where corners reach furthest.
        cairo_translate(canvas.cr(), size / 2.0, size / 2.0);
        cairo_rotate(canvas.cr(), frameAngle(i, count));
        drawUp(canvas.cr());
        sink.addImage(frameName(chain, i), canvas.surface());
    }
}

SurfacePtr rotated(cairo_surface_t* source, double angle, int size)
{
    SurfacePtr out = makeSurface(size, size);
    cairo_t* cr = cairo_create(out.get());
    const int w = cairo_image_surface_get_width(source);
    const int h = cairo_image_surface_get_height(source);
    // Cairo applies these to the source in reverse order: its centre goes to the origin, is turned
    // there, then moves to the centre of the new canvas. Whatever falls outside size × size is
    // lost.
    cairo_translate(cr, size / 2.0, size / 2.0);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -w / 2.0, -h / 2.0);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

namespace {

const char* faceFile(Face face)
{
    switch (face) {
    case Face::Sans: return "DejaVuSans.ttf";
    case Face::SansBold: return "DejaVuSans-Bold.ttf";
    case Face::SansCondensed: return "DejaVuSansCondensed.ttf";
    case Face::SansCondensedBold: return "DejaVuSansCondensed-Bold.ttf";
    case Face::SansMono: return "DejaVuSansMono.ttf";
    case Face::SansMonoBold: return "DejaVuSansMono-Bold.ttf";
    case Face::SerifBold: return "DejaVuSerif-Bold.ttf";
    }
    // Reached only for a value outside the enumeration.
    return "DejaVuSans.ttf";
}

// Loaded once and kept for the whole run: Cairo refers to the FreeType faces until exit.
cairo_font_face_t* loadFace(Face face)
{
    static FT_Library library = nullptr;
    static std::map<Face, cairo_font_face_t*> faces;
    // A face is opened on its first use; later calls return the same pointer, which callers must
    // not destroy.
    if (auto it = faces.find(face); it != faces.end())
        return it->second;
    if (!library && FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "pluck_datagen: cannot start FreeType\n");
        std::exit(1);
    }
    const std::string path = std::string(PLUCK_DEJAVU_DIR) + "/" + faceFile(face);
    FT_Face ftFace = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &ftFace) != 0) {
        std::fprintf(stderr, "pluck_datagen: cannot read the font '%s'\n", path.c_str());
        std::exit(1);
    }
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    faces[face] = cairoFace;
    return cairoFace;
}

}  // namespace

void setFont(cairo_t* cr, Face face, double size)
{
    cairo_set_font_face(cr, loadFace(face));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // With hinting off for both shapes and metrics, advances stay fractional, so textWidth does
    // not round to whole pixels.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double textWidth(cairo_t* cr, const std::string& text)
{
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

void textPathCentred(cairo_t* cr, const std::string& text, double cx, double baselineY)
{
    // Centring uses the advance at the current font. The path is only added, and the caller still
    // has to fill or stroke it.
    cairo_move_to(cr, cx - textWidth(cr, text) / 2, baselineY);
    cairo_text_path(cr, text.c_str());
}

uint64_t Rng::next()
{
    // The state moves by a fixed odd step and the rest only scrambles a copy of it, so the
    // sequence repeats after 2^64 calls. Unsigned overflow wraps by definition and is part of the
    // method.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform()
{
    // The top 53 bits are scaled by 2^-53, which a double holds exactly, so the largest result is
    // 1 - 2^-53 and 1.0 is never returned.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

void setVerticalGradient(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom)
{
    // Both x values are equal, so the colour depends on y alone; beyond y0 and y1 the end colours
    // continue.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, ((top >> 16) & 255) / 255.0, ((top >> 8) & 255) / 255.0,
                                     (top & 255) / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, ((bottom >> 16) & 255) / 255.0, ((bottom >> 8) & 255) / 255.0,
                                     (bottom & 255) / 255.0);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

}  // namespace datagen
