#pragma once
// A position that follows a queue of cubic Bezier moves and timed waits at a set speed.
// The control points of the current move are start, start + startTangent,
// end - endTangent and end. A move with PATH_JOIN_SWAY blends in the formation sway of the
// running game along the way (none at its start, all of it at its end) and keeps its end
// point swaying once it is over.
//
// The owner calls Path::update once a frame. Classes that are also sprites or state
// machines have an update() of their own that overrides this one too, so they call it
// qualified, as Path::update().
#include "engine/ObjectList.h"

class PathSegment;

struct PathPoint {
    double x;
    double y;
};

class Path {
public:
    static constexpr int PATH_JOIN_SWAY = 1;
    // A tangent given with both components equal to this is worked out when the move
    // starts: a start tangent continues the previous move's end tangent, an end tangent
    // points 125 pixels from the start toward the end.
    static constexpr double AUTO_TANGENT = -32768.0;
    static constexpr double AUTO_TANGENT_LENGTH = 125.0;

    Path() = default;
    virtual ~Path() = default;

    // One frame of movement.
    virtual void update();
    // Places the path at (x, y), at rest, with an empty queue.
    virtual void reset(double x, double y);
    virtual void addMove(double endX, double endY, double startTangentX, double startTangentY,
                         double endTangentX, double endTangentY, int flags);
    void addWait(double seconds);
    // Stays where it is, with an empty queue.
    void stop();
    PathSegment* firstSegment() const;
    // The point of the current move at parameter t (0 start, 1 end).
    PathPoint bezierPoint(double t) const;
    // Called once, in the frame in which the last queued segment ends.
    virtual void onPathDone();

    double x = 0.0;  // the path position, pixels
    double y = 0.0;
    double velocity[2] = {0.0, 0.0};  // the position's change in the last frame of a move
    double start[2] = {0.0, 0.0};
    double end[2] = {0.0, 0.0};
    double startTangent[2] = {0.0, 0.0};
    double endTangent[2] = {0.0, 0.0};
    double speed = 10.0;  // pixels per frame along a move
    double t = 1.0;       // of the current segment; 1 or more: over
    double dt = 0.0;      // added to t each frame
    // True: dt follows from the length of the control polygon; false: speed / 640.
    bool useArcLength = true;
    int segmentType = 1;  // PathSegment::SEGMENT_WAIT
    int segmentFlags = 0;
    ObjectList segments;  // of PathSegment; the head is next
    bool done = false;    // the queue ran empty and onPathDone was called

private:
    void takeSegment(PathSegment* segment);
    void drawCurve() const;
};
