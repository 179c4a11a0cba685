#pragma once
// The few drawing primitives the engine's debug output needs on a surface, as a device
// context: text in an embedded bitmap font 12 pixels high with a transparent background,
// an ellipse outline and lines, all in one colour and clipped to the surface. Colours are
// given as 0x00BBGGRR (red in the low byte).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Result.h"
#include "platform/Video.h"

namespace platform {

constexpr int DEBUG_FONT_HEIGHT = 12;
constexpr int DEBUG_FONT_ADVANCE = 6;

class DeviceContext final {
public:
    explicit DeviceContext(VideoSurface& surface);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    void setTextColor(uint32_t colorRef);
    void setPenColor(uint32_t colorRef);

    // The text with its top-left corner at (x, y); characters outside 32..126 are drawn as
    // an empty cell.
    void textOut(int x, int y, const std::string& text);
    // The outline of the ellipse inside the box: left and top inclusive, right and bottom
    // exclusive.
    void ellipse(int left, int top, int right, int bottom);
    void moveTo(int x, int y);
    // A line from the current position to (x, y), without its last point, which becomes the
    // current position.
    void lineTo(int x, int y);

private:
    void plot(int x, int y, uint32_t value);

    VideoSurface& target;
    uint8_t* pixels = nullptr;
    int pitch = 0;
    uint32_t textValue = 0;
    uint32_t penValue = 0;
    int penX = 0;
    int penY = 0;
};

// A device context on the surface; DDERR_SURFACELOST (and none) while it is lost.
HRESULT getDC(VideoSurface& surface, std::unique_ptr<DeviceContext>* context);

int debugTextWidth(const std::string& text);

}  // namespace platform
