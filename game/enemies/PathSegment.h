#pragma once
// One entry of a path's queue: a cubic Bezier move to an end point, or a timed wait.
#include "engine/ListItem.h"

class PathSegment final : public ListItem {
public:
    static constexpr int SEGMENT_MOVE = 0;
    static constexpr int SEGMENT_WAIT = 1;

    int type = SEGMENT_WAIT;
    int flags = 0;  // PATH_ bits; always 0 for a wait
    // A move's tangents and end point, pixels; unused by a wait.
    double startTangent[2] = {0.0, 0.0};
    double endTangent[2] = {0.0, 0.0};
    double end[2] = {0.0, 0.0};
    double seconds = 0.0;  // a wait's length
    // Worked out when the move is taken from the queue.
    bool autoStartTangent = false;
    bool autoEndTangent = false;
};
