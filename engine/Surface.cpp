/*
 * Creates surfaces, fills them from bitmap files and blits them by their hotspot. loadBMP()
 * settles where the file comes from and readBMP() does the reading; draw() calls readBMP() again
 * when the image's memory was lost, relying on the kept fileName and bFromDisk. Fills, draws and
 * debug circles that go to the back surface are also recorded in the draw log while one is active.
 */
#include "engine/Surface.h"

#include <algorithm>
#include <cmath>

#include "engine/ErrorManager.h"
#include "engine/FileBuffer.h"
#include "engine/FileManager.h"
#include "engine/Vyn.h"
#include "engine/VynDraw.h"
#include "platform/Bitmap.h"
#include "platform/DebugText.h"
#include "platform/DrawLog.h"

namespace {

// Texts handed to checkResult() and assertionFailure() as the expression that failed; they are
// reported, not run.
constexpr const char* CREATE_SURFACE = "vyn->pVynDraw->dxDraw->CreateSurface(&ddsd, &dxSurf, NULL)";
constexpr const char* BITMAP_TYPE = "header->bfType==0x4d42";
constexpr const char* BITMAP_TRANSFER =
    "SetDIBitsToDevice(hdc,x,y,info->biWidth,info->biHeight,0,0,0, info->biHeight,bits,(BITMAPINFO*)info,DIB_RGB_COLORS)!=0";

// Cut toward zero, as every blit position is.
int cut(double value)
{
    return static_cast<int>(std::trunc(value));
}

}  // namespace

// Compares this object with the draw service's back surface, so work on any other surface goes
// unrecorded. The null tests let it be called while there is no engine or draw service.
platform::DrawLog* Surface::backDrawLog() const
{
    platform::DrawLog* log = platform::DrawLog::active();
    if (log == nullptr || vyn == nullptr || vyn->pVynDraw == nullptr || this != vyn->pVynDraw->pBackSurface) {
        return nullptr;
    }
    return log;
}

Surface::Surface()
{
    reset();
}

Surface::Surface(const std::string& name)
{
    reset();
    loadBMP(name, 0, 0, true);
}

Surface::~Surface()
{
    // The clipper goes before the surface it may be attached to.
    pClipper.reset();
    dxSurf.reset();
}

void Surface::reset()
{
    // Linked to itself, a lone image is its own next frame: a sprite showing it stays on it and
    // does not die at a null link.
    pNextFrame = this;
    width = 0;
    height = 0;
    hotX = 0;
    hotY = 0;
    frameDelay = 1;
    collisionScale = 1.0;
    blitFlags = DDBLT_KEYSRC;
}

void Surface::createDXSurface(int w, int h)
{
    width = w;
    height = h;
    vyndetail::checkResult(vyn->pVynDraw->dxDraw->createSurface(w, h, &dxSurf), CREATE_SURFACE, VYN_FUNC, VYN_FILE,
                           __LINE__);
    dxSurf->setColorKey();
    // Halves width and height, so both must be set by now.
    setHotspot(5);
    fill(nullptr, 0);
}

void Surface::createAsFront()
{
    VynDraw* draw = vyn->pVynDraw;
    width = draw->width;
    height = draw->height;
    vyndetail::checkResult(draw->dxDraw->createPrimary(width, height, &dxSurf), CREATE_SURFACE, VYN_FUNC, VYN_FILE,
                           __LINE__);
    // In a window the front surface's clipper follows the window; full screen needs none.
    if (!draw->bFullScreen) createClipper();
    // Drops the colour key flag set by reset(), so black pixels are copied too when this surface
    // is drawn.
    blitFlags = 0;
    fill(nullptr, 0);
}

void Surface::createAsBack()
{
    VynDraw* draw = vyn->pVynDraw;
    width = draw->width;
    height = draw->height;
    if (draw->bFullScreen) {
        // The back buffer is attached to the front surface, so createAsFront() must have run
        // first.
        vyndetail::checkResult(draw->dxDraw->getBackBuffer(&dxSurf),
                               "vyn->pVynDraw->pFrontSurface->dxSurf->GetAttachedSurface(&ddscaps, &dxSurf)", VYN_FUNC,
                               VYN_FILE, __LINE__);
    } else {
        vyndetail::checkResult(draw->dxDraw->createSurface(width, height, &dxSurf), CREATE_SURFACE, VYN_FUNC,
                               VYN_FILE, __LINE__);
    }
    // A blit that reaches past an edge is cut there rather than refused.
    createClipper();
    blitFlags = 0;
    fill(nullptr, 0);
}

// Needs dxSurf, width and height set beforehand: the first clip rectangle is the whole surface,
// and the clipper is then attached to dxSurf.
void Surface::createClipper()
{
    vyndetail::checkResult(vyn->pVynDraw->dxDraw->createClipper(&pClipper),
                           "vyn->pVynDraw->dxDraw->CreateClipper(0, &pClipper, NULL)", VYN_FUNC, VYN_FILE, __LINE__);
    setClipRect(nullptr);
    dxSurf->setClipper(pClipper.get());
}

void Surface::setClipRect(const RECT* rect)
{
    // Surfaces without a clipper ignore the call.
    if (!pClipper) return;
    pClipper->setClipRect(rect != nullptr ? *rect : RECT{0, 0, width, height});
}

void Surface::loadBMP(const std::string& name, int x, int y, bool create)
{
    // Asked once and kept, so a later reload does not depend on what the file manager answers
    // then.
    bFromDisk = vyn->pFileManager->readsFromDisk();
    readBMP(name, x, y, create);
}

void Surface::readBMP(const std::string& name, int x, int y, bool create)
{
    // Reported as the public operation it serves, for a first load and a reload alike.
    constexpr const char* FUNCTION = "Surface::loadBMP";
    // On a reload from draw() the argument is this very string; assigning it to itself changes
    // nothing.
    fileName = name;
    vyndetail::logLine(FUNCTION, "Loading file '%s'.", name.c_str());
    FileBuffer file(name, bFromDisk);
    // The report names the file and the archive it lies in; the bare condition would not
    // say which of the game's many images is damaged.
    const std::string failed =
        bFromDisk ? Vyn::format("Assertion failed reading '%s'.", name.c_str())
                  : Vyn::format("Assertion failed reading '%s' from '%s'.", name.c_str(),
                                vyn->pFileManager->wadName.c_str());
    platform::BitmapCheck check = platform::checkBitmap(file.data, file.size);
    if (check.error == platform::BitmapError::NotBitmap) {
        vyndetail::assertionFailure(failed, BITMAP_TYPE, FUNCTION, VYN_FILE, __LINE__);
    }
    // A header the file does not bear out is refused as a transfer of no rows, before
    // anything is read from where it points.
    if (check.error != platform::BitmapError::None) {
        vyndetail::assertionFailure(failed, BITMAP_TRANSFER, FUNCTION, VYN_FILE, __LINE__);
    }
    // Must precede the centring below, which reads the width and height set here.
    if (create) createDXSurface(check.info.width, check.info.height);
    // A missing surface is reported as a lost one. Nothing is restored here; draw() does that
    // before it asks for a reload.
    if (!dxSurf || dxSurf->isLost()) {
        vyndetail::checkResult(DDERR_SURFACELOST, "dxSurf->GetDC(&hdc)", FUNCTION, VYN_FILE, __LINE__);
    }
    // A bitmap 200 wide on a surface 640 wide goes to x = 220; one 800 wide goes to -80 and hangs
    // over both sides equally. A surface just made at the bitmap's size gives 0.
    if (x == CENTRED) x = (width - check.info.width) / 2;
    if (y == CENTRED) y = (height - check.info.height) / 2;
    if (platform::transferBitmap(*dxSurf, x, y, file.data, file.size) == 0) {
        vyndetail::assertionFailure(failed, BITMAP_TRANSFER, FUNCTION, VYN_FILE, __LINE__);
    }
}

void Surface::draw(Surface* dest, double x, double y, const RECT* src, const DDBLTFX* fx, double scale)
{
    // The hotspot below is that of the whole image even when src picks a part, so the part's
    // corner lands where the whole image's corner would.
    RECT source = src != nullptr ? *src : RECT{0, 0, width, height};
    RECT target;
    // The position is cut first and the hotspot taken off after, so that an image
    // straddling 0 lands on the same pixels as one drawn from a whole position.
    target.left = cut(cut(x) - hotX * scale);
    target.top = cut(cut(y) - hotY * scale);
    // Unscaled sizes stay in integers, so source and target match exactly and nothing is
    // stretched.
    if (scale == 1.0) {
        target.right = target.left + (source.right - source.left);
        target.bottom = target.top + (source.bottom - source.top);
    } else {
        // For hotX 16, scale 1.5 and x 100.7, left is 100 - 24 = 76; a source 33 wide then ends at
        // 49.5 + 76 = 125.5, cut to 125.
        target.right = cut(scale * (source.right - source.left) + target.left);
        target.bottom = cut(scale * (source.bottom - source.top) + target.top);
    }
    // blitFlags outlives the call, so the effects flag must be cleared as well as set: left over
    // from an earlier draw, it would ask for effects with a null fx.
    if (fx != nullptr) {
        blitFlags |= DDBLT_DDFX;
    } else {
        blitFlags &= ~DDBLT_DDFX;
    }
    const uint32_t flags = blitFlags | DDBLT_WAIT;

    // Recorded before the blit and whatever its result, so the log holds what was asked for, not
    // what reached the screen.
    if (platform::DrawLog* log = dest != nullptr ? dest->backDrawLog() : nullptr) {
        platform::DrawRecord record;
        record.name = fileName;
        record.x = cut(x);
        record.y = cut(y);
        record.source = source;
        record.dest = target;
        record.scale = scale;
        log->add(std::move(record));
    }
    if (dxSurf && dest != nullptr && dest->dxSurf) {
        HRESULT result = dest->dxSurf->blt(&target, *dxSurf, &source, flags, fx);
        // Only this image is restored, not dest. If that works, the picture is put back and the
        // blit tried once more, its result ignored; otherwise the image is skipped for this draw.
        if (result == DDERR_SURFACELOST && dxSurf->restore() == DD_OK) {
            if (!fileName.empty()) {
                // From where it was first read: a picture read from the disk beside an
                // archive is not in the archive.
                readBMP(fileName, 0, 0, false);
            } else {
                // An image with no file has nothing to reload, so it turns black instead of
                // showing undefined memory.
                fill(nullptr, 0);
            }
            dest->dxSurf->blt(&target, *dxSurf, &source, flags, fx);
        }
    }
    // Drawn after the blit, so the circle lies on top of the image.
    if (vyn->debugLevel > 2) drawBoundingCircle(x, y);
    vyn->surfacesDrawn++;
}

HRESULT Surface::fill(const RECT* rect, uint32_t colour)
{
    if (platform::DrawLog* log = backDrawLog()) {
        platform::DrawRecord record;
        record.kind = platform::DrawKind::Fill;
        record.dest = rect != nullptr ? *rect : RECT{0, 0, width, height};
        record.value = colour;
        log->add(std::move(record));
    }
    // Tested after the logging, so a fill without a surface is still recorded.
    if (!dxSurf) return DDERR_GENERIC;
    return dxSurf->colorFill(rect, colour);
}

// Computed from the present size and not updated with it, so a later change of size needs another
// call. Halves are integers: a width of 33 gives 16. An unknown anchor leaves the hotspot as it
// was.
void Surface::setHotspot(int anchor)
{
    switch (anchor) {
    case 0:
    case 7: hotX = 0; hotY = 0; break;
    case 8: hotX = width / 2; hotY = 0; break;
    case 9: hotX = width; hotY = 0; break;
    case 4: hotX = 0; hotY = height / 2; break;
    case 5: hotX = width / 2; hotY = height / 2; break;
    case 6: hotX = width; hotY = height / 2; break;
    case 1: hotX = 0; hotY = height; break;
    case 2: hotX = width / 2; hotY = height; break;
    case 3: hotX = width; hotY = height; break;
    default: break;
    }
}

// The centre is the middle of the image wherever the hotspot lies: width 65, hotX 0 and x 100 give
// 132. The longer side sets the radius, halved as an integer before scaling: 65 by 40 with
// collisionScale 0.5 gives 32 * 0.5 = 16. The scale passed to draw() plays no part.
void Surface::getBoundingCircle(double x, double y, double* centreX, double* centreY, double* radius) const
{
    *centreX = x - hotX + width / 2;
    *centreY = y - hotY + height / 2;
    *radius = collisionScale * (std::max(width, height) / 2);
}

// Takes the position given to draw() and marks the back surface, even if the image went to another
// one.
void Surface::drawBoundingCircle(double x, double y)
{
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
    getBoundingCircle(x, y, &cx, &cy, &r);
    Surface* back = vyn->pVynDraw != nullptr ? vyn->pVynDraw->pBackSurface : nullptr;
    if (back == nullptr || !back->dxSurf) return;
    if (platform::DrawLog* log = back->backDrawLog()) {
        platform::DrawRecord record;
        record.kind = platform::DrawKind::Circle;
        record.x = cut(cx);
        record.y = cut(cy);
        record.dest = RECT{cut(cx - r), cut(cy - r), cut(cx + r), cut(cy + r)};
        log->add(std::move(record));
    }
    std::unique_ptr<platform::DeviceContext> dc;
    // The circle is only a debugging aid, so a failure here is passed over without a report.
    if (FAILED(platform::getDC(*back->dxSurf, &dc))) return;
    dc->setPenColor(0xFFFFFF);
    dc->ellipse(cut(cx - r), cut(cy - r), cut(cx + r), cut(cy + r));
}
