#pragma once
// Small drawing helpers shared by the data builder's parts: a canvas that owns its Cairo
// surface and context, colours, shapes, rotation chains, DejaVu text and the builder's own
// random generator (the output must not depend on the C library or on the clock).
#include "tools/datagen/AssetSink.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace datagen {

constexpr double PI = 3.14159265358979323846;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A CAIRO_FORMAT_ARGB32 surface, fully transparent.
SurfacePtr makeSurface(int width, int height);

// A drawing surface with its context. Starts fully transparent; antialiasing is Cairo's
// default, and whatever is below half alpha is dropped when the sink flattens it.
class Canvas final {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return context; }
    cairo_surface_t* surface() const { return target.get(); }
    int width() const { return w; }
    int height() const { return h; }

private:
    SurfacePtr target;
    cairo_t* context;
    int w;
    int h;
};

// A canvas pad pixels larger on every side than the width × height area a drawing is laid
// out in, with the origin moved in by pad: room for outlines and shadows past that area, or
// the key colour kept round a piece drawn to an exact size.
class PaddedCanvas final {
public:
    PaddedCanvas(int width, int height, int pad) : canvas(width + 2 * pad, height + 2 * pad)
    {
        cairo_translate(canvas.cr(), pad, pad);
    }

    cairo_t* cr() const { return canvas.cr(); }
    cairo_surface_t* surface() const { return canvas.surface(); }

private:
    Canvas canvas;
};

// Colours are 0xRRGGBB.
void setColour(cairo_t* cr, uint32_t rgb, double alpha = 1.0);
// A source that runs from the colour top at y0 to bottom at y1.
void setVerticalGradient(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom);
// A colour between a (t = 0) and b (t = 1).
uint32_t mixColour(uint32_t a, uint32_t b, double t);

void roundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius);
void circle(cairo_t* cr, double x, double y, double radius);
// Fills the current path with colour, then strokes it with outline of the given width.
void fillAndOutline(cairo_t* cr, uint32_t colour, uint32_t outline, double lineWidth);
// A colour stop of 0xRRGGBB at offset (0..1) of a gradient.
void addStop(cairo_pattern_t* gradient, double offset, uint32_t rgb);
// As fillAndOutline, with the fill a gradient; takes the gradient over and destroys it.
void fillAndOutline(cairo_t* cr, cairo_pattern_t* gradient, uint32_t outline, double lineWidth);

// "gfx/coin" and 3 give "gfx/coin_3.bmp".
std::string frameName(const std::string& chain, int index);

// The heading of frame index of a rotation chain of count frames: frame 0 points up and
// the frames turn clockwise on the screen. Cairo's positive rotation is clockwise on the
// screen (y grows downwards), so cairo_rotate(cr, frameAngle(i, n)) turns an upward
// drawing into frame i.
double frameAngle(int index, int count);

// Adds the frames chain_0.bmp … chain_<count-1>.bmp of a rotation chain. drawUp draws the
// picture pointing up, centred on the origin; each frame is a size × size canvas (cropped
// tightly by the sink) with the drawing turned to its heading.
void addRotationChain(AssetSink& sink, const std::string& chain, int count, int size,
                      const std::function<void(cairo_t*)>& drawUp);

// A copy of source turned clockwise by angle about its centre on a size × size canvas.
SurfacePtr rotated(cairo_surface_t* source, double angle, int size);

// The DejaVu faces, loaded from their files so that the output does not depend on the
// font configuration of the machine.
enum class Face { Sans, SansBold, SansCondensed, SansCondensedBold, SansMono, SansMonoBold, SerifBold };

// Selects a face at a pixel size with fixed font options (grey antialiasing, no hinting).
void setFont(cairo_t* cr, Face face, double size);
// Text width in pixels at the current font (the advance, not the ink).
double textWidth(cairo_t* cr, const std::string& text);
// Adds the text's outline to the path, centred on cx with its baseline at y.
void textPathCentred(cairo_t* cr, const std::string& text, double cx, double baselineY);

// The builder's own random generator (splitmix64): the same seed gives the same numbers
// on every machine.
class Rng final {
public:
    explicit Rng(uint64_t seed) : state(seed) {}
    uint64_t next();
    // In [0, 1).
    double uniform();
    // In [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // In [0, n).
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }

private:
    uint64_t state;
};

}  // namespace datagen
