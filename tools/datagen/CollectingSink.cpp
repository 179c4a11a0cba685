/*
 * Turns finished drawings and raw byte buffers into named members and appends them to one list,
 * whose order is the order of the calls. Both entry points register the name before doing any
 * other work. A repeated name, or a cropped drawing that touches its canvas's edge, ends the
 * program with status 1, so callers get no error to handle.
 */
#include "tools/datagen/CollectingSink.h"

#include <cstdio>
#include <cstdlib>

namespace datagen {

void CollectingSink::checkName(const std::string& name)
{
    // Two parts writing the same member would leave one of them silently lost.
    if (!names.insert(name).second) {
        std::fprintf(stderr, "pluck_datagen: the member '%s' is made twice\n", name.c_str());
        std::exit(1);
    }
}

void CollectingSink::addImage(const std::string& name, cairo_surface_t* surface, Keying keying, bool crop)
{
    checkName(name);
    Image image = flatten(surface, keying);
    // The edge test has to come before the crop, because cropToInk adds a border of key colour
    // that would hide a cut.
    if (keying == Keying::Keyed && crop) {
        // Ink on the canvas's edge means the canvas cut the drawing there.
        bool cut = false;
        for (int x = 0; x < image.width; ++x)
            cut |= image.at(x, 0) != 0 || image.at(x, image.height - 1) != 0;
        for (int y = 0; y < image.height; ++y)
            cut |= image.at(0, y) != 0 || image.at(image.width - 1, y) != 0;
        if (cut) {
            std::fprintf(stderr, "pluck_datagen: the drawing of '%s' runs off its canvas\n", name.c_str());
            std::exit(1);
        }
        image = cropToInk(image);
    }
    Member member;
    member.name = name;
    member.data = encodeBmp(image);
    // Encoding comes first, since the move hands the local picture's pixels over to the member.
    member.image = std::move(image);
    member.keying = keying;
    stored.push_back(std::move(member));
}

void CollectingSink::addFile(const std::string& name, std::vector<uint8_t> bytes)
{
    checkName(name);
    Member member;
    member.name = name;
    member.data = std::move(bytes);
    stored.push_back(std::move(member));
}

}  // namespace datagen
