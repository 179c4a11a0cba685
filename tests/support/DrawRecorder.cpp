/*
 * Turns the raw records of a drawn frame into values that tests can compare and print. The blit
 * helpers build on blitsOf, which keeps the blit records and splits each file name into image and
 * frame index. Their results are copies, so they stay valid after the recorder is cleared, and
 * they keep the order of drawing.
 */
#include "tests/support/DrawRecorder.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

std::ostream& operator<<(std::ostream& out, const Point& point)
{
    return out << "(" << point.x << ", " << point.y << ")";
}

std::ostream& operator<<(std::ostream& out, const Rect& rect)
{
    return out << "(" << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ")";
}

Rect toRect(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

std::ostream& operator<<(std::ostream& out, const Blit& blit)
{
    out << blit.image;
    // Frame -1 marks an image without a number in its name, so nothing is printed for it.
    if (blit.frame >= 0) out << "#" << blit.frame;
    out << " at " << blit.at() << " from " << blit.source;
    if (blit.scale != 1.0) out << " x" << blit.scale;
    return out;
}

const platform::DrawFrame& DrawRecorder::frame(int n) const
{
    // Also covers last() on an empty log: with no frames it asks for frame -1 and throws here.
    // With three frames it asks for frame 2.
    if (n < 0 || n >= frameCount()) throw std::out_of_range("no such frame in the draw log");
    return log.frames()[static_cast<size_t>(n)];
}

const platform::DrawFrame& DrawRecorder::last() const
{
    return frame(frameCount() - 1);
}

void splitImageName(const std::string& fileName, std::string* image, int* frame)
{
    std::string name = fileName;
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".bmp") == 0) name.resize(name.size() - 4);
    *frame = -1;
    // The last underscore counts: "a_b_12.bmp" gives image "a_b" and frame 12.
    const size_t underscore = name.rfind('_');
    // Only a tail made wholly of digits is a frame index, so "logo_x2" stays whole with frame -1.
    // The length check matters for a name ending in an underscore: all_of is true for an empty
    // range, and stoi would then throw on the empty text.
    if (underscore != std::string::npos && underscore + 1 < name.size() &&
        std::all_of(name.begin() + static_cast<long>(underscore) + 1, name.end(),
                    [](unsigned char c) { return std::isdigit(c) != 0; })) {
        *frame = std::stoi(name.substr(underscore + 1));
        name.resize(underscore);
    }
    *image = name;
}

std::vector<Blit> blitsOf(const platform::DrawFrame& frame, const std::string& image)
{
    std::vector<Blit> found;
    for (const platform::DrawRecord& record : frame.records) {
        if (record.kind != platform::DrawKind::Blit) continue;
        Blit blit;
        splitImageName(record.name, &blit.image, &blit.frame);
        // Compared after the split, so one image name selects all of its numbered frames.
        if (!image.empty() && blit.image != image) continue;
        blit.x = record.x;
        blit.y = record.y;
        blit.source = toRect(record.source);
        blit.dest = toRect(record.dest);
        blit.scale = record.scale;
        found.push_back(blit);
    }
    return found;
}

std::vector<std::string> describe(const std::vector<Blit>& blits)
{
    std::vector<std::string> lines;
    for (const Blit& blit : blits) {
        std::ostringstream line;
        line << blit;
        lines.push_back(line.str());
    }
    return lines;
}

std::vector<std::string> placesOf(const std::vector<Blit>& blits)
{
    std::vector<std::string> lines;
    for (const Blit& blit : blits) {
        std::ostringstream line;
        // Source rectangle and scale are left out, so a test of positions does not depend on them.
        line << blit.image;
        if (blit.frame >= 0) line << "#" << blit.frame;
        line << " at " << blit.at();
        lines.push_back(line.str());
    }
    return lines;
}

std::vector<int> frameIndexes(const std::vector<Blit>& blits)
{
    std::vector<int> indexes;
    for (const Blit& blit : blits) indexes.push_back(blit.frame);
    return indexes;
}

std::vector<std::string> drawOrder(const platform::DrawFrame& frame)
{
    std::vector<std::string> order;
    for (const Blit& blit : blitsOf(frame)) {
        // An image is added only at its first blit, so one drawn as A, B, A gives A, B.
        if (std::find(order.begin(), order.end(), blit.image) == order.end()) order.push_back(blit.image);
    }
    return order;
}

int firstDrawOf(const platform::DrawFrame& frame, const std::string& image)
{
    for (size_t i = 0; i < frame.records.size(); ++i) {
        const platform::DrawRecord& record = frame.records[i];
        if (record.kind != platform::DrawKind::Blit) continue;
        std::string name;
        int index = 0;
        splitImageName(record.name, &name, &index);
        // The index counts records of every kind, not just blits, so it can be compared with the
        // index of another image in the same frame.
        if (name == image) return static_cast<int>(i);
    }
    return -1;
}

std::vector<platform::DrawRecord> recordsOf(const platform::DrawFrame& frame, platform::DrawKind kind)
{
    std::vector<platform::DrawRecord> found;
    for (const platform::DrawRecord& record : frame.records) {
        if (record.kind == kind) found.push_back(record);
    }
    return found;
}

std::vector<platform::DrawRecord> printsOf(const platform::DrawFrame& frame, const std::string& font)
{
    std::vector<platform::DrawRecord> found;
    for (const platform::DrawRecord& record : recordsOf(frame, platform::DrawKind::Print)) {
        // The font is matched against the whole record name, without splitting off a frame index.
        if (font.empty() || record.name == font) found.push_back(record);
    }
    return found;
}
