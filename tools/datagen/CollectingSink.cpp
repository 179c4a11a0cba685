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
    if (keying == Keying::Keyed && crop)
        image = cropToInk(image);
    Member member;
    member.name = name;
    member.data = encodeBmp(image);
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
