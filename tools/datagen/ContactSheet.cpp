/*
 * Lays the picture members out on labelled shelves, adds samples of printed text and writes the
 * result as one PNG. A first pass only computes positions, because the sheet's height must be
 * known before its canvas can be made; a second pass paints pictures, then samples, then labels.
 * Groups and placements hold pointers into the caller's member vector, which must therefore stay
 * unchanged during the call.
 */
#include "tools/datagen/ContactSheet.h"

#include "tools/datagen/Draw.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace datagen {

namespace {

constexpr int SHEET_WIDTH = 1800;
constexpr int MARGIN = 8;
constexpr int LABEL_HEIGHT = 18;
// The key colour shows as this, so that transparent and dark pixels can be told apart.
constexpr uint32_t BACKDROP = 0x2A3550;

struct Group {
    std::string name;
    std::vector<const Member*> frames;
};

// Only neighbouring pictures are joined, so a chain interrupted by another picture yields two
// groups of the same name; members without an image are passed over and do not split it. The
// greedy pattern cuts at the last underscore: gfx/coin_0.bmp and gfx/coin_1.bmp share the key
// gfx/coin, while a name without a number is its own key.
std::vector<Group> groupMembers(const std::vector<Member>& members)
{
    static const std::regex chainFrame("(.*)_([0-9]+)\\.bmp");
    std::vector<Group> groups;
    for (const Member& member : members) {
        if (!member.image)
            continue;
        std::smatch match;
        std::string key = member.name;
        if (std::regex_match(member.name, match, chainFrame))
            key = match[1];
        if (groups.empty() || groups.back().name != key)
            groups.push_back({key, {}});
        groups.back().frames.push_back(&member);
    }
    return groups;
}

// The member must hold an image, which groupMembers and findMember both check before they hand one
// out.
SurfacePtr toSurface(const Member& member)
{
    const Image& image = *member.image;
    SurfacePtr surface = makeSurface(image.width, image.height);
    // Cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards,
    // or it may draw from stale contents.
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < image.height; ++y) {
        // The stride is in bytes and may exceed width × 4, so each row start is computed from it.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const uint32_t c = image.at(x, y);
            // Alpha is either 0 or 255 here, so the premultiplied colour Cairo expects equals the
            // plain one. Black in an opaque picture stays solid as 0xFF000000; in a keyed one it
            // becomes a hole.
            row[x] = (c == 0 && member.keying == Keying::Keyed) ? 0 : (0xFF000000u | c);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// Big pictures are shown at half size so that the sheet stays reviewable.
double scaleOf(const Image& image)
{
    // The limits themselves still count as small: 480 x 360 keeps its full size, while 481 x 100
    // is halved.
    return (image.width > 480 || image.height > 360) ? 0.5 : 1.0;
}

struct Placement {
    const Member* member;
    double x, y, scale;
};

struct Label {
    std::string text;
    double x, y;
};

const Member* findMember(const std::vector<Member>& members, const std::string& name)
{
    for (const Member& m : members)
        if (m.name == name && m.image)
            return &m;
    return nullptr;
}

// Prints text the way the game does: glyph by glyph, each advancing its width + 1. With
// draw false it only measures. Returns the pen's x after the text.
double printSample(cairo_t* cr, const std::vector<Member>& members, const std::string& prefix, int space,
                   const std::string& text, double x, double y, bool draw = true)
{
    for (char c : text) {
        if (c == ' ') {
            x += space + 1;
            continue;
        }
        // Glyph files are numbered by byte value, so 'A' is looked up as prefix_65.bmp. The cast
        // keeps bytes above 127 from turning into negative numbers. A character without a glyph
        // takes no room at all.
        const Member* glyph = findMember(members, prefix + "_" + std::to_string(static_cast<unsigned char>(c)) + ".bmp");
        if (!glyph)
            continue;
        if (draw) {
            SurfacePtr picture = toSurface(*glyph);
            cairo_set_source_surface(cr, picture.get(), x, y);
            cairo_paint(cr);
        }
        x += glyph->image->width + 1;
    }
    return x;
}

struct Sample {
    const char* prefix;
    int space;
    const char* text;
    double y;
};

constexpr int SAMPLE_HEIGHT = 170;

// The three fonts printed over the sky, and a button text over each of the four menu
// buttons, as the screens show them.
void drawSamples(cairo_t* cr, const std::vector<Member>& members, double top)
{
    if (const Member* sky = findMember(members, "gfx/salmonsky-tile.bmp")) {
        SurfacePtr picture = toSurface(*sky);
        // The tile may be larger than the sample strip; the clip confines it, and the restore
        // lifts the clip again for the text.
        cairo_save(cr);
        cairo_rectangle(cr, MARGIN, top, 640, SAMPLE_HEIGHT);
        cairo_clip(cr);
        cairo_set_source_surface(cr, picture.get(), MARGIN, top);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    const Sample samples[] = {
        {"system/alphabet", 8, "show'em who's boss! wave 2", 6},
        {"system/alphabet-s", 5, "\"space burger\", 1,234,567 #$%& _2026 well done!", 50},
        {"system/myriad9pt", 2, "max power!  100,000  v2.60qzx  click on \"use my mouse\"", 80},
    };
    for (const Sample& sample : samples)
        printSample(cr, members, sample.prefix, sample.space, sample.text, MARGIN + 10, top + sample.y);
    // The item's hot box is centred on the button and its text is printed from y - 10.
    for (int k = 0; k < 4; ++k) {
        const Member* item = findMember(members, "gfx/menuitem_" + std::to_string(k) + ".bmp");
        if (!item)
            continue;
        // The buttons form two columns and two rows: k = 3 gives cx = 8 + 120 + 220 = 348 and cy =
        // top + 142.
        const double cx = MARGIN + 120 + (k % 2) * 220;
        const double cy = top + 112 + (k / 2) * 30;
        SurfacePtr picture = toSurface(*item);
        cairo_set_source_surface(cr, picture.get(), cx - item->image->width / 2, cy - item->image->height / 2);
        cairo_paint(cr);
        const std::string text = "return to options menu";
        // A measuring run from x = 0 returns the width itself, half of which then shifts the real
        // run left so that it is centred.
        const double width = printSample(cr, members, "system/alphabet-s", 5, text, 0, 0, false);
        printSample(cr, members, "system/alphabet-s", 5, text, cx - width / 2, cy - 10);
    }
}

}  // namespace

bool writeContactSheet(const std::vector<Member>& members, const std::string& path)
{
    const std::vector<Group> groups = groupMembers(members);
    std::vector<Placement> placements;
    std::vector<Label> labels;
    double y = MARGIN;
    for (const Group& group : groups) {
        // A group is created together with its first frame, so front() is valid.
        const Image& first = *group.frames.front()->image;
        std::string label = group.name;
        if (group.frames.size() > 1)
            label += "  (" + std::to_string(group.frames.size()) + " frames)";
        else
            label += "  " + std::to_string(first.width) + "x" + std::to_string(first.height);
        labels.push_back({label, MARGIN, y + 13});
        y += LABEL_HEIGHT;
        double x = MARGIN, rowHeight = 0;
        for (const Member* frame : group.frames) {
            const double s = scaleOf(*frame->image);
            const double w = frame->image->width * s, h = frame->image->height * s;
            // A frame that would pass the right margin starts a new row. Frames 100 wide start at
            // 8, 112 and so on: the seventeenth, at 1672, ends at 1772 and fits below 1792, and
            // the eighteenth wraps. The second condition keeps a frame wider than the sheet from
            // leaving an empty row before it.
            if (x + w > SHEET_WIDTH - MARGIN && x > MARGIN) {
                x = MARGIN;
                y += rowHeight + 4;
                rowHeight = 0;
            }
            placements.push_back({frame, x, y, s});
            // Rounding up keeps positions on whole pixels even after a halved picture of odd
            // width.
            x += std::ceil(w) + 4;
            rowHeight = std::max(rowHeight, std::ceil(h));
        }
        y += rowHeight + MARGIN;
    }
    const double samplesTop = y + LABEL_HEIGHT;
    labels.push_back({"fonts as printed", MARGIN, y + 13});
    y = samplesTop + SAMPLE_HEIGHT + MARGIN;
    const int height = static_cast<int>(y) + MARGIN;

    Canvas sheet(SHEET_WIDTH, height);
    cairo_t* cr = sheet.cr();
    setColour(cr, 0x101018);
    cairo_paint(cr);
    for (const Placement& p : placements) {
        SurfacePtr picture = toSurface(*p.member);
        const Image& image = *p.member->image;
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, p.scale, p.scale);
        // The backdrop is painted under the picture's own area, so it shows through exactly where
        // toSurface left a hole.
        cairo_rectangle(cr, 0, 0, image.width, image.height);
        setColour(cr, BACKDROP);
        cairo_fill(cr);
        cairo_set_source_surface(cr, picture.get(), 0, 0);
        // The filter belongs to the current source pattern, so it must be set after the source.
        // Nearest sampling keeps halved pictures from blending key pixels into their edges.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    drawSamples(cr, members, samplesTop);
    setFont(cr, Face::Sans, 12);
    setColour(cr, 0xE0E0E0);
    for (const Label& label : labels) {
        cairo_move_to(cr, label.x, label.y);
        cairo_show_text(cr, label.text.c_str());
    }
    cairo_surface_flush(sheet.surface());
    return cairo_surface_write_to_png(sheet.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace datagen
