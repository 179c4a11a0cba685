#include "engine/SurfaceChain.h"

#include "engine/ErrorManager.h"
#include "engine/FileManager.h"
#include "engine/Surface.h"
#include "engine/Vyn.h"

namespace {

std::string frameName(const std::string& prefix, int index)
{
    return Vyn::format("%s_%d.bmp", prefix.c_str(), index);
}

}  // namespace

SurfaceChain::SurfaceChain(const std::string& prefix)
{
    // The array grows as the frames of a chain usually come: a few dozen at most.
    surfaces.reserve(32);
    load(prefix);
}

SurfaceChain::~SurfaceChain()
{
    for (Surface* surface : surfaces) delete surface;
    surfaces.clear();
}

void SurfaceChain::load(const std::string& prefix)
{
    // A gap ends the chain: later indices are never looked at.
    for (int index = 0;; ++index) {
        std::string name = frameName(prefix, index);
        if (!vyn->pFileManager->exists(name)) break;
        surfaces.push_back(new Surface(name));
    }
    if (surfaces.empty()) VYN_FATAL("Could not find any images (tried '%s').", frameName(prefix, 0).c_str());
    VYN_LOG("%s: Loaded a total of %d surfaces.", prefix.c_str(), static_cast<int>(surfaces.size()));
    count = static_cast<int>(surfaces.size());
}

Surface* SurfaceChain::getSurf(int index)
{
    if (index < 0 || index >= count) VYN_FATAL("Requested surface at index %d, only 0-%d present", index, count - 1);
    return surfaces[static_cast<size_t>(index)];
}

void SurfaceChain::setHotspot(int anchor)
{
    for (Surface* surface : surfaces) surface->setHotspot(anchor);
}

void SurfaceChain::setCollisionScale(double scale)
{
    for (Surface* surface : surfaces) surface->collisionScale = scale;
}

void SurfaceChain::link(int mode, int first, int number)
{
    if (number == -1) number = count;
    // In 64 bits: a first index near the top of the range must not wrap around.
    long long last = static_cast<long long>(first) + number - 1;
    if (last > count - 1) last = count - 1;
    for (long long i = first; i < last; ++i) getSurf(static_cast<int>(i))->pNextFrame = getSurf(static_cast<int>(i + 1));
    Surface* end = last > first ? getSurf(static_cast<int>(last)) : getSurf(first);
    switch (mode) {
    case LINK_END: end->pNextFrame = nullptr; break;
    case LINK_HOLD: end->pNextFrame = end; break;
    case LINK_LOOP: end->pNextFrame = getSurf(first); break;
    default: break;
    }
}
