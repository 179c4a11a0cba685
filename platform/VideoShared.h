#pragma once
// What a display device and its surfaces share: the live surfaces (so that a lost display
// can lose them all) and whether the display is away, when no surface can be restored.
#include <set>

namespace platform {

class VideoSurface;

struct VideoShared {
    std::set<VideoSurface*> surfaces;
    bool fullScreen = false;

    // Full screen without the focus: the display belongs to another program.
    bool displayAway() const;
};

}  // namespace platform
