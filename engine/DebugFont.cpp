/*
 * Draws a line of text on a surface through a device context, noting it in the surface's draw log
 * if there is one.
 */
#include "engine/DebugFont.h"

#include <memory>

#include "engine/Surface.h"
#include "platform/DebugText.h"
#include "platform/DrawLog.h"

DebugFont::DebugFont(const LOGFONT* logFont)
{
    if (logFont != nullptr) font = *logFont;
}

void DebugFont::print(Surface* dest, int x, int y, const std::string& text, uint32_t colour)
{
    if (dest == nullptr || !dest->dxSurf) return;
    // Logged before the device context is requested, so the record exists even when getDC fails
    // and nothing is drawn.
    if (platform::DrawLog* log = dest->backDrawLog()) {
        platform::DrawRecord record;
        record.kind = platform::DrawKind::Text;
        record.text = text;
        record.x = x;
        record.y = y;
        record.value = colour;
        log->add(std::move(record));
    }
    std::unique_ptr<platform::DeviceContext> dc;
    if (FAILED(platform::getDC(*dest->dxSurf, &dc))) return;
    dc->setTextColor(colour);
    dc->textOut(x, y, text);
}
