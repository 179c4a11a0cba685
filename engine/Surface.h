#pragma once
// One display surface with what the engine needs to place it: an image read from a Windows
// bitmap file, or one of the draw service's two screen surfaces. An image carries a size, a
// hotspot (the point a drawing position names), a bounding circle for collisions, the
// black colour key and the next frame of its animation. draw() also restores and reloads
// an image whose memory the display took away.
#include <memory>
#include <string>

#include "engine/ListItem.h"
#include "platform/Video.h"

namespace platform {
class DrawLog;
}

class Surface : public ListItem {
public:
    Surface();
    explicit Surface(const std::string& fileName);
    ~Surface() override;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Every field but fileName to its default; releases nothing.
    void reset();

    void createDXSurface(int width, int height);
    void createAsFront();
    void createAsBack();
    void createClipper();

    // Reads the bitmap file and puts it into the surface with its top-left corner at
    // (x, y); -32767 centres it on that axis. With create the surface is first made at
    // the bitmap's size.
    void loadBMP(const std::string& fileName, int x, int y, bool create);
    // Blits src of this surface (whole when null) onto dest so that the hotspot lands on
    // (x, y), positions cut toward zero.
    void draw(Surface* dest, double x, double y, const RECT* src, const DDBLTFX* fx, double scale);
    // A raw pixel value in the surface's format; 0 is black, all bits set white.
    HRESULT fill(const RECT* rect, uint32_t colour);
    void setClipRect(const RECT* rect);
    // Numeric-keypad anchors: 7 (or 0) top-left ... 5 centre ... 3 bottom-right.
    void setHotspot(int anchor);
    void getBoundingCircle(double x, double y, double* centreX, double* centreY, double* radius) const;
    void drawBoundingCircle(double x, double y);
    // The open draw log when this is the back surface that frames are drawn on; else null.
    platform::DrawLog* backDrawLog() const;

    Surface* pNextFrame = this;  // not owned; null ends the chain
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    int frameDelay = 1;
    double collisionScale = 1.0;
    uint32_t blitFlags = DDBLT_KEYSRC;
    std::unique_ptr<platform::VideoSurface> dxSurf;
    std::unique_ptr<platform::VideoClipper> pClipper;
    std::string fileName;
    // The image was read from the disk, not from the archive; a reload reads it from there.
    bool bFromDisk = false;

    // What centres a bitmap on an axis in loadBMP.
    static constexpr int CENTRED = -32767;

private:
    // loadBMP from where bFromDisk says.
    void readBMP(const std::string& fileName, int x, int y, bool create);
};
