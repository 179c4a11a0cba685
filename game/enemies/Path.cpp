/*
 * Moves a position along a queue of cubic Bezier moves and timed waits, one step of the parameter
 * t per frame. Once t has reached 1, update takes the head of the queue: takeSegment copies its
 * data into the path's own fields, works out dt and deletes the segment. The rest of update adds
 * dt to t and, for a move, evaluates the curve from those copied fields. When a segment ends with
 * nothing left in the queue, done is set and onPathDone is called; a segment queued from there is
 * taken on the next update.
 */
#include "game/enemies/Path.h"

#include "Global.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"
#include "game/enemies/PathSegment.h"
#include "game/play/ContextGame.h"
#include "platform/DebugText.h"

#include <cmath>
#include <memory>

namespace {

// The formation sway of the running game, in whole pixels; none without a game.
double sway()
{
    return global->game != nullptr ? global->game->formationSway.value : 0.0;
}

double length(double dx, double dy)
{
    return std::sqrt(dx * dx + dy * dy);
}

constexpr uint32_t WHITE = 0x00FFFFFF;
constexpr int CURVE_STEPS = 16;
constexpr int ENDPOINT_SMOKE_FRAME = 18;

}  // namespace

void Path::reset(double px, double py)
{
    end[0] = start[0] = x = px;
    end[1] = start[1] = y = py;
    velocity[0] = velocity[1] = 0.0;
    startTangent[0] = startTangent[1] = 0.0;
    // Cleared so that an automatic start tangent on the next move comes out as zero instead of
    // continuing a move that was dropped.
    endTangent[0] = endTangent[1] = 0.0;
    // A t of 1 means that no segment is running, so the next update takes whatever has been queued
    // by then.
    t = 1.0;
    segments.children.deleteAll();
}

void Path::addMove(double endX, double endY, double startTangentX, double startTangentY, double endTangentX,
                   double endTangentY, int flags)
{
    auto* move = new PathSegment();
    move->type = PathSegment::SEGMENT_MOVE;
    move->flags = flags;
    move->end[0] = endX;
    move->end[1] = endY;
    move->startTangent[0] = startTangentX;
    move->startTangent[1] = startTangentY;
    move->endTangent[0] = endTangentX;
    move->endTangent[1] = endTangentY;
    // Both components must equal AUTO_TANGENT; a pair with only one of them is used as a literal
    // tangent. The automatic values wait for takeSegment, because the place where the move will
    // start is not known while it is still queued.
    move->autoStartTangent = startTangentX == AUTO_TANGENT && startTangentY == AUTO_TANGENT;
    move->autoEndTangent = endTangentX == AUTO_TANGENT && endTangentY == AUTO_TANGENT;
    segments.children.append(move);
}

void Path::addWait(double seconds)
{
    auto* wait = new PathSegment();
    wait->type = PathSegment::SEGMENT_WAIT;
    wait->seconds = seconds;
    segments.children.append(wait);
}

void Path::stop()
{
    reset(x, y);
}

PathSegment* Path::firstSegment() const
{
    return static_cast<PathSegment*>(segments.children.pHead);
}

// Each pass interpolates between neighbouring points, turning four into three, two and finally
// one. On one axis from 0 to 100 with zero tangents and u = 0.25, the points 0, 0, 100, 100 become
// 0, 25, 100, then 6.25, 43.75, then 15.625: a zero tangent makes the move start or arrive slowly.
// u is not clamped.
PathPoint Path::bezierPoint(double u) const
{
    // de Casteljau on the four control points.
    const double p[4][2] = {
        {start[0], start[1]},
        {start[0] + startTangent[0], start[1] + startTangent[1]},
        {end[0] - endTangent[0], end[1] - endTangent[1]},
        {end[0], end[1]},
    };
    double q[3][2];
    double r[2][2];
    for (int i = 0; i < 3; ++i) {
        for (int axis = 0; axis < 2; ++axis) {
            q[i][axis] = p[i][axis] + (p[i + 1][axis] - p[i][axis]) * u;
        }
    }
    for (int i = 0; i < 2; ++i) {
        for (int axis = 0; axis < 2; ++axis) {
            r[i][axis] = q[i][axis] + (q[i + 1][axis] - q[i][axis]) * u;
        }
    }
    return {r[0][0] + (r[1][0] - r[0][0]) * u, r[0][1] + (r[1][1] - r[0][1]) * u};
}

void Path::onPathDone()
{
}

void Path::takeSegment(PathSegment* segment)
{
    t = 0.0;
    segmentType = segment->type;
    segmentFlags = segment->flags;
    if (segment->type == PathSegment::SEGMENT_MOVE) {
        if (segment->autoStartTangent) {
            // The previous move's end tangent, so that the two join without a kink.
            segment->startTangent[0] = endTangent[0];
            // endTangent still holds the previous move's value here; it is overwritten further
            // down, so this copy has to come first.
            segment->startTangent[1] = endTangent[1];
        }
        if (segment->autoEndTangent) {
            const double a = std::atan2(segment->end[1] - y, segment->end[0] - x);
            // The tangent has the same length however far the end is: a move from (0, 0) to (300,
            // 400) gets (75, 100).
            segment->endTangent[0] = AUTO_TANGENT_LENGTH * std::cos(a);
            segment->endTangent[1] = AUTO_TANGENT_LENGTH * std::sin(a);
        }
        // The move starts from the current position, with any sway already in x, so there is no
        // jump when it begins.
        start[0] = x;
        start[1] = y;
        for (int axis = 0; axis < 2; ++axis) {
            startTangent[axis] = segment->startTangent[axis];
            endTangent[axis] = segment->endTangent[axis];
            end[axis] = segment->end[axis];
        }
        // The three legs of the control polygon.
        const double polygon = length(startTangent[0], startTangent[1]) +
                               length(end[0] - endTangent[0] - start[0] - startTangent[0],
                                      end[1] - endTangent[1] - start[1] - startTangent[1]) +
                               length(endTangent[0], endTangent[1]);
        // The polygon is never shorter than the curve, so the average speed along the curve is at
        // most speed. A polygon of 200 pixels at speed 10 gives dt = 0.05, or 20 frames.
        if (useArcLength) {
            // A move shorter than a pixel completes at once.
            dt = polygon < 1.0 ? 1.0 : speed / polygon;
        } else {
            // Here the duration does not depend on the distance: speed 10 gives dt = 1/64, so a
            // short and a long move both take 64 frames.
            dt = speed * 0.0015625;
        }
    } else {
        // A wait of zero or negative length gets dt = 1 and ends in the frame in which it is
        // taken; this also avoids a division by zero.
        dt = segment->seconds > 0.0 ? vyn->timer.period / segment->seconds : 1.0;
    }
    segments.children.remove(segment);
    delete segment;
    done = false;
}

void Path::update()
{
    if (t >= 1.0) {
        if (PathSegment* next = firstSegment()) {
            takeSegment(next);
        } else if ((segmentFlags & PATH_JOIN_SWAY) != 0) {
            // segmentFlags outlives the deleted segment, which is how a finished move keeps
            // following the sway.
            x = end[0] + sway();
            y = end[1];
        }
    }
    // Still true only if no segment was taken, since takeSegment sets t back to 0.
    if (t >= 1.0) {
        return;
    }
    t += dt;
    const bool move = segmentType == PathSegment::SEGMENT_MOVE;
    if (move) {
        const double oldX = x;
        const double oldY = y;
        const PathPoint point = bezierPoint(t);
        x = point.x;
        y = point.y;
        if ((segmentFlags & PATH_JOIN_SWAY) != 0) {
            x += sway() * t;
        }
        velocity[0] = x - oldX;
        velocity[1] = y - oldY;
        if (vyn->debugLevel > 1) {
            drawCurve();
        }
    }
    if (t >= 1.0) {
        // t can pass 1 in the last step (dt = 0.3 gives 1.2 after four), where the curve runs
        // beyond its end, so the position is set to the exact end point.
        if (move) {
            x = end[0];
            y = end[1];
            if ((segmentFlags & PATH_JOIN_SWAY) != 0) {
                x += sway();
            }
        }
        // With more segments queued the path just goes on in the next frame, without a call to
        // onPathDone.
        if (firstSegment() == nullptr) {
            done = true;
            onPathDone();
        }
    }
}

// Screen pixels, without the camera offset.
void Path::drawCurve() const
{
    Surface* back = vyn->pVynDraw->pBackSurface;
    std::unique_ptr<platform::DeviceContext> dc;
    if (SUCCEEDED(platform::getDC(*back->dxSurf, &dc))) {
        dc->setPenColor(WHITE);
        // Starting at the first inner control point and finishing at the second makes the first
        // and last lines show the two tangents.
        dc->moveTo(static_cast<int>(start[0] + startTangent[0]), static_cast<int>(start[1] + startTangent[1]));
        for (int i = 0; i <= CURVE_STEPS; ++i) {
            const PathPoint point = bezierPoint(static_cast<double>(i) / CURVE_STEPS);
            dc->lineTo(static_cast<int>(point.x), static_cast<int>(point.y));
        }
        dc->lineTo(static_cast<int>(end[0] - endTangent[0]), static_cast<int>(end[1] - endTangent[1]));
    }
    // Gives the device context back before the markers are drawn on the same surface.
    dc.reset();
    Surface* marker = global->imgSmoke->getSurf(ENDPOINT_SMOKE_FRAME);
    marker->draw(back, std::trunc(start[0]), std::trunc(start[1]), nullptr, nullptr, 1.0);
    marker->draw(back, std::trunc(end[0]), std::trunc(end[1]), nullptr, nullptr, 1.0);
}
