/*
 * Runs the builders of the game-world art and turns their cairo drawings into keyed images. Ink is
 * measured outward from the canvas centre, a box symmetric about that centre is sized from it, and
 * the canvas is copied into a surface of that size for the sink. Measuring and pinhole sealing
 * share one alpha threshold, so they agree on what counts as ink. Sealing edits a surface in
 * place, so it has to run before that surface is cut and added.
 */
#include "tools/datagen/world/WorldArt.h"

#include "tools/datagen/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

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

// How far the ink reaches from the canvas centre: the ink lies within ±half of it.
struct Reach {
    // Both halves stay 0 for a blank canvas; boxSide raises them to 1.
    int halfW = 0;
    int halfH = 0;
    bool touchesX = false;  // ink on the canvas's left or right column
    bool touchesY = false;  // ink on its top or bottom row
};

Reach inkReach(const Canvas& canvas)
{
    cairo_surface_t* source = canvas.surface();
    // Cairo may hold pending drawing, which has to reach memory before the pixels are read
    // directly.
    cairo_surface_flush(source);
    const int w = canvas.width();
    const int h = canvas.height();
    const int stride = cairo_image_surface_get_stride(source);
    const unsigned char* data = cairo_image_surface_get_data(source);
    const int cx = w / 2;
    const int cy = h / 2;
    Reach reach;
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and may include padding, so the row offset is applied before the
        // cast to 32-bit pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) < VISIBLE_ALPHA)
                continue;
            // Pixel x covers x to x + 1, hence the extra 1 on the right. On a 24 px canvas, ink in
            // columns 5 to 18 reaches 12 - 5 = 7 to the left and 19 - 12 = 7 to the right.
            reach.halfW = std::max(reach.halfW, std::max(cx - x, x + 1 - cx));
            reach.halfH = std::max(reach.halfH, std::max(cy - y, y + 1 - cy));
            reach.touchesX |= x == 0 || x == w - 1;
            reach.touchesY |= y == 0 || y == h - 1;
        }
    }
    return reach;
}

// A drawing that reaches its canvas's edge has been cut by it: a fault of the builder.
void requireRoom(const std::string& name, const Reach& reach)
{
    if (reach.touchesX || reach.touchesY) {
        std::fprintf(stderr, "pluck_datagen: the drawing of '%s' runs off its canvas\n", name.c_str());
        std::exit(1);
    }
}

// Keeps the box of outW × outH centred on the canvas centre; what lies beyond the canvas
// stays key colour.
void addBox(AssetSink& sink, const std::string& name, const Canvas& canvas, int outW, int outH)
{
    SurfacePtr out = makeSurface(outW, outH);
    cairo_t* cr = cairo_create(out.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // Lines up the two centres by whole pixels, so nothing is resampled. A 32 px canvas cut to 18
    // shifts by -7, which moves its centre from 16 to 9.
    cairo_set_source_surface(cr, canvas.surface(), -(canvas.width() / 2 - outW / 2),
                             -(canvas.height() / 2 - outH / 2));
    cairo_paint(cr);
    cairo_destroy(cr);
    sink.addImage(name, out.get(), Keying::Keyed, false);
}

// The result is always even, so the centre falls between two pixels as it does on an even canvas.
// A blank drawing still gets a box that is not empty.
int boxSide(int half)
{
    return 2 * (std::max(half, 1) + KEY_MARGIN);
}

}  // namespace

void addCentred(AssetSink& sink, const std::string& name, const Canvas& canvas)
{
    const Reach reach = inkReach(canvas);
    requireRoom(name, reach);
    addBox(sink, name, canvas, boxSide(reach.halfW), boxSide(reach.halfH));
}

// Each axis is decided alone: on a 640 px wide canvas, ink in column 0 alone keeps all 640
// columns, while the height can still be cut to the ink.
void addOnScreen(AssetSink& sink, const std::string& name, const Canvas& canvas)
{
    const Reach reach = inkReach(canvas);
    // Along an axis where the drawing runs off the screen the picture keeps the screen's
    // whole extent, so that it ends where the screen does.
    const int outW = reach.touchesX ? canvas.width() : std::min(boxSide(reach.halfW), canvas.width());
    const int outH = reach.touchesY ? canvas.height() : std::min(boxSide(reach.halfH), canvas.height());
    addBox(sink, name, canvas, outW, outH);
}

void addCentredChain(AssetSink& sink, const std::string& chain, int count, int size,
                     const std::function<void(cairo_t*, int)>& draw, FrameSize frameSize)
{
    std::vector<std::unique_ptr<Canvas>> canvases;
    Reach common;
    for (int i = 0; i < count; ++i) {
        // A new canvas per frame keeps one frame's transform and line settings from carrying into
        // the next.
        auto canvas = std::make_unique<Canvas>(size, size);
        cairo_translate(canvas->cr(), size / 2.0, size / 2.0);
        draw(canvas->cr(), i);
        const Reach reach = inkReach(*canvas);
        requireRoom(frameName(chain, i), reach);
        // An Own frame is added at once and its canvas dropped. Common frames have to wait, as the
        // shared box is known only after the last one is measured: halves of 7 and 9 give both
        // frames the box for 9.
        if (frameSize == FrameSize::Own) {
            addBox(sink, frameName(chain, i), *canvas, boxSide(reach.halfW), boxSide(reach.halfH));
            continue;
        }
        common.halfW = std::max(common.halfW, reach.halfW);
        common.halfH = std::max(common.halfH, reach.halfH);
        canvases.push_back(std::move(canvas));
    }
    // Does nothing for Own, where no canvas was kept.
    for (size_t i = 0; i < canvases.size(); ++i)
        addBox(sink, frameName(chain, static_cast<int>(i)), *canvases[i], boxSide(common.halfW),
               boxSide(common.halfH));
}

void addCentredRotation(AssetSink& sink, const std::string& chain, int count, int size,
                        const std::function<void(cairo_t*)>& drawUp)
{
    addCentredChain(sink, chain, count, size, [&](cairo_t* cr, int i) {
        // The origin is already at the canvas centre, so the turn is about that point. Positive
        // cairo angles turn clockwise because y runs down.
        cairo_rotate(cr, frameAngle(i, count));
        drawUp(cr);
    });
}

void sealPinholes(cairo_surface_t* surface, int maxArea)
{
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    auto pixel = [&](int x, int y) -> uint32_t& {
        return reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
    };
    auto clear = [&](int x, int y) { return (pixel(x, y) >> 24) < VISIBLE_ALPHA; };
    // 0 unvisited, 1 reached from the border, 2 inside a pocket already looked at.
    std::vector<uint8_t> mark(static_cast<size_t>(w) * h, 0);
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // Collects the clear region 4-connected to (x, y) into region and marks it.
    std::vector<std::pair<int, int>> region;
    // Pixels are marked when pushed, not when popped, so none enters the stack twice. The explicit
    // stack keeps large regions from causing deep recursion.
    auto flood = [&](int x0, int y0, uint8_t value) {
        region.clear();
        std::vector<std::pair<int, int>> stack{{x0, y0}};
        mark[static_cast<size_t>(y0) * w + x0] = value;
        while (!stack.empty()) {
            const auto [x, y] = stack.back();
            stack.pop_back();
            region.push_back({x, y});
            for (const auto& step : steps) {
                const int nx = x + step[0], ny = y + step[1];
                if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                    continue;
                uint8_t& m = mark[static_cast<size_t>(ny) * w + nx];
                if (m == 0 && clear(nx, ny)) {
                    m = value;
                    stack.push_back({nx, ny});
                }
            }
        }
    };
    // The outside has to be marked before the search for pockets, or open background would be
    // taken for one. Steps are not diagonal, so a gap open only at a corner still counts as
    // closed.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && clear(x, y) &&
                mark[static_cast<size_t>(y) * w + x] == 0)
                flood(x, y, 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!clear(x, y) || mark[static_cast<size_t>(y) * w + x] != 0)
                continue;
            // Pockets that are too large are marked as well, so their other pixels do not start
            // the flood again.
            flood(x, y, 2);
            if (static_cast<int>(region.size()) > maxArea)
                continue;
            // The darkest visible pixel next to the pocket, made opaque.
            uint32_t fill = 0;
            // One above the largest possible sum of 765, so even a white neighbour is accepted.
            int darkest = 3 * 255 + 1;
            for (const auto& [px, py] : region)
                for (const auto& step : steps) {
                    // Needs no bounds check: clear border pixels were all marked in the first
                    // pass, so a pocket never touches the edge.
                    const uint32_t c = pixel(px + step[0], py + step[1]);
                    const uint32_t a = c >> 24;
                    if (a < VISIBLE_ALPHA)
                        continue;
                    uint32_t rgb = 0;
                    int sum = 0;
                    for (int shift = 0; shift <= 16; shift += 8) {
                        // Undoes cairo's premultiplied alpha with rounding: a stored 100 at alpha
                        // 200 becomes (25500 + 100) / 200 = 128. The threshold test above also
                        // rules out division by zero.
                        const uint32_t channel = (((c >> shift) & 0xFF) * 255 + a / 2) / a;
                        rgb |= channel << shift;
                        sum += static_cast<int>(channel);
                    }
                    if (sum < darkest) {
                        darkest = sum;
                        fill = 0xFF000000u | rgb;
                    }
                }
            // Separate pockets never share an edge, so filling this one cannot affect the colour
            // chosen for another.
            for (const auto& [px, py] : region)
                pixel(px, py) = fill;
        }
    cairo_surface_mark_dirty(surface);
}

}  // namespace world
}  // namespace datagen
