/*
 * Collects records in one pending frame, which endFrame moves to the finished list.
 */
#include "platform/DrawLog.h"

namespace platform {

DrawLog* DrawLog::open = nullptr;

DrawLog::DrawLog()
{
    open = this;
}

DrawLog::~DrawLog()
{
    // A log opened later may have taken over.
    if (open == this) open = nullptr;
}

void DrawLog::endFrame(bool presented)
{
    drawing.presented = presented;
    done.push_back(std::move(drawing));
    drawing = DrawFrame();
}

void DrawLog::clear()
{
    done.clear();
    drawing = DrawFrame();
}

}  // namespace platform
