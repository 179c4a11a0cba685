#pragma once
// The frames of one animated or multi-part image: the numbered files "%s_%d.bmp" of a
// prefix from index 0 up to the first one missing, each loaded into a surface. link()
// joins a run of frames into an animation and decides what follows its last frame.
#include <string>
#include <vector>

#include "engine/ListItem.h"

class Surface;

class SurfaceChain final : public ListItem {
public:
    explicit SurfaceChain(const std::string& prefix);
    ~SurfaceChain() override;
    SurfaceChain(const SurfaceChain&) = delete;
    SurfaceChain& operator=(const SurfaceChain&) = delete;

    void load(const std::string& prefix);
    // An index outside the chain is fatal.
    Surface* getSurf(int index);
    void setHotspot(int anchor);
    void setCollisionScale(double scale);

    enum LinkMode { LINK_END = 0, LINK_HOLD = 1, LINK_LOOP = 2 };
    // Links frames first .. first + number - 1 (number -1: to the last frame).
    void link(int mode, int first, int number);

    int count = 0;
    std::vector<Surface*> surfaces;  // owned
};
