#include "tools/datagen/world/WorldArt.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace datagen {

void buildWorldArt(AssetSink& sink)
{
    world::buildShips(sink);
    world::buildChickens(sink);
    world::buildEnemies(sink);
    world::buildShots(sink);
    world::buildBonuses(sink);
    world::buildParticles(sink);
    world::buildPlanets(sink);
    world::buildScenery(sink);
}

namespace world {

namespace {

// The sink turns pixels below half alpha into the transparent black.
constexpr uint32_t VISIBLE_ALPHA = 128;

}  // namespace

void addCentred(AssetSink& sink, const std::string& name, const Canvas& canvas)
{
    cairo_surface_t* source = canvas.surface();
    cairo_surface_flush(source);
    const int w = canvas.width();
    const int h = canvas.height();
    const int stride = cairo_image_surface_get_stride(source);
    const unsigned char* data = cairo_image_surface_get_data(source);
    const int cx = w / 2;
    const int cy = h / 2;
    int halfW = 0;
    int halfH = 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) < VISIBLE_ALPHA)
                continue;
            halfW = std::max(halfW, std::max(cx - x, x + 1 - cx));
            halfH = std::max(halfH, std::max(cy - y, y + 1 - cy));
        }
    }
    halfW = std::max(halfW, 1);
    halfH = std::max(halfH, 1);
    const int outW = std::min(2 * halfW, w);
    const int outH = std::min(2 * halfH, h);
    SurfacePtr out = makeSurface(outW, outH);
    cairo_t* cr = cairo_create(out.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source, -(cx - outW / 2), -(cy - outH / 2));
    cairo_paint(cr);
    cairo_destroy(cr);
    sink.addImage(name, out.get(), Keying::Keyed, false);
}

void addCentredChain(AssetSink& sink, const std::string& chain, int count, int size,
                     const std::function<void(cairo_t*, int)>& draw)
{
    for (int i = 0; i < count; ++i) {
        Canvas canvas(size, size);
        cairo_translate(canvas.cr(), size / 2.0, size / 2.0);
        draw(canvas.cr(), i);
        addCentred(sink, frameName(chain, i), canvas);
    }
}

void addCentredRotation(AssetSink& sink, const std::string& chain, int count, int size,
                        const std::function<void(cairo_t*)>& drawUp)
{
    addCentredChain(sink, chain, count, size, [&](cairo_t* cr, int i) {
        cairo_rotate(cr, frameAngle(i, count));
        drawUp(cr);
    });
}

void ditheredDisc(cairo_surface_t* surface, double cx, double cy, double radius, uint32_t colour,
                  double density)
{
    // A 4 × 4 Bayer matrix: thresholds spread evenly so that any density looks uniform.
    static const int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - radius)));
    const int x1 = std::min(w - 1, static_cast<int>(std::ceil(cx + radius)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - radius)));
    const int y1 = std::min(h - 1, static_cast<int>(std::ceil(cy + radius)));
    const uint32_t pixel = 0xFF000000u | (colour & 0xFFFFFF);
    for (int y = y0; y <= y1; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = x0; x <= x1; ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            if (dx * dx + dy * dy > radius * radius)
                continue;
            if ((BAYER[y & 3][x & 3] + 0.5) / 16.0 < density)
                row[x] = pixel;
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace world
}  // namespace datagen
