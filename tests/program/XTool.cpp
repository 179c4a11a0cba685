// A small X11 helper for the tests that run the game under Xvfb:
//   pluck_xtool close WINDOW      asks the window to close, as a window manager's close does
//   pluck_xtool colours WINDOW    prints how many distinct colours the window shows
//   pluck_xtool save WINDOW FILE  writes what the window shows as a binary PPM
//   pluck_xtool match WINDOW ARCHIVE MEMBER X Y [centre]
//                                 how many of the non-black pixels of a bitmap of the data
//                                 archive the window shows where the bitmap's top-left
//                                 corner (or its centre) lies at (X, Y): "matched N of M"
//   pluck_xtool cursor            "hidden" when the pointer's cursor is all transparent,
//                                 else "shown"
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/WadDirectory.h"

namespace {

// Sends the WM_DELETE_WINDOW message of the WM_PROTOCOLS convention. The window is not destroyed
// here: its program receives the message and decides what to do, and this returns 0 without
// waiting for that.
int closeWindow(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes the payload the array of longs filled in below, whatever the size of a long.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(display, window, False, NoEventMask, &event);
    // XSendEvent only queues the request; the flush sends it to the server.
    XFlush(display);
    return 0;
}

// Copies the whole window into an image on the client's side. The result is null when the
// attributes or the image cannot be read; otherwise the caller owns it and frees it with
// XDestroyImage.
XImage* grab(Display* display, Window window)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return nullptr;
    }
    return XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
}

int countColours(Display* display, Window window)
{
    XImage* image = grab(display, window);
    if (image == nullptr) {
        std::fprintf(stderr, "cannot read the window\n");
        return 1;
    }
    std::set<unsigned long> colours;
    // Looks at every second pixel both ways, a quarter of the window. A colour that occurs only at
    // odd coordinates is not counted.
    for (int y = 0; y < image->height; y += 2) {
        for (int x = 0; x < image->width; x += 2) {
            colours.insert(XGetPixel(image, x, y));
        }
    }
    std::printf("%zu\n", colours.size());
    XDestroyImage(image);
    return 0;
}

int save(Display* display, Window window, const char* path)
{
    XImage* image = grab(display, window);
    if (image == nullptr) {
        return 1;
    }
    FILE* out = std::fopen(path, "wb");
    if (out == nullptr) {
        XDestroyImage(image);
        return 1;
    }
    // A P6 file is this text header followed directly by three bytes a pixel, red first, with no
    // padding between rows.
    std::fprintf(out, "P6\n%d %d\n255\n", image->width, image->height);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // The shifts are fixed, so this relies on a visual with eight bits a channel and red
            // highest, as in 0xRRGGBB.
            const unsigned char rgb[3] = {static_cast<unsigned char>((pixel & image->red_mask) >> 16),
                                          static_cast<unsigned char>((pixel & image->green_mask) >> 8),
                                          static_cast<unsigned char>(pixel & image->blue_mask)};
            std::fwrite(rgb, 1, 3, out);
        }
    }
    std::fclose(out);
    XDestroyImage(image);
    return 0;
}

// The member's bytes, or empty when the archive or the member cannot be read.
std::vector<uint8_t> archiveMember(const char* archivePath, const char* member)
{
    // Opened at its end so that tellg gives the size. A file that does not open yields an empty
    // buffer, which goes to readDirectory like any other.
    std::ifstream in(archivePath, std::ios::binary | std::ios::ate);
    std::vector<uint8_t> archive(in ? static_cast<size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
    std::vector<wad::DirectoryRecord> records;
    // An empty result from readDirectory means success; anything else ends the search.
    if (!wad::readDirectory(archive.data(), archive.size(), records).empty()) {
        return {};
    }
    for (const wad::DirectoryRecord& record : records) {
        if (record.name == member) {
            return std::vector<uint8_t>(archive.begin() + record.offset, archive.begin() + record.offset + record.size);
        }
    }
    return {};
}

// A 24-bit bottom-up bitmap, as the data builder writes every picture, as 0xRRGGBB
// pixels from the top row down; false for anything else.
bool decodeBitmap(const std::vector<uint8_t>& bytes, int* width, int* height, std::vector<uint32_t>* pixels)
{
    // Reads a little-endian number from its highest byte down: 36 00 00 00 (hex) gives 0x36, or
    // 54. It does not check the range, so callers must know that the bytes exist.
    auto le = [&bytes](size_t at, int size) {
        uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
        return value;
    };
    // The size test has to come first: the 54 bytes are the 14-byte file header and the 40-byte
    // info header, and the le() calls read inside them. Offset 28 holds the bits per pixel and
    // offset 30 the compression, zero for none.
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || le(28, 2) != 24 || le(30, 4) != 0) return false;
    const uint32_t offset = le(10, 4);
    const int w = static_cast<int>(le(18, 4));
    const int h = static_cast<int>(le(22, 4));
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16. A
    // negative w merely wraps here, as the next line refuses it before pitch is used.
    const size_t pitch = (static_cast<size_t>(w) * 3 + 3) / 4 * 4;
    // A negative height, which marks a top-down bitmap, is refused as well. The limit of 4096
    // keeps pitch * h to about 50 million.
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096 || offset + pitch * h > bytes.size()) return false;
    pixels->resize(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row) {
        // The top row, row 0, is the last one stored.
        const uint8_t* line = bytes.data() + offset + pitch * (h - 1 - row);
        for (int column = 0; column < w; ++column) {
            const uint8_t* p = line + 3 * column;
            (*pixels)[static_cast<size_t>(row) * w + column] = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
        }
    }
    *width = w;
    *height = h;
    return true;
}

// Compares exactly, without tolerance. The status is 0 whenever the bitmap and the window could be
// read, even if nothing matched, so a caller has to read the printed counts.
int match(Display* display, Window window, const char* archivePath, const char* member, int x, int y, bool centre)
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    const bool decoded = decodeBitmap(archiveMember(archivePath, member), &width, &height, &pixels);
    XImage* image = grab(display, window);
    if (!decoded || image == nullptr) {
        std::fprintf(stderr, "cannot read '%s' or the window\n", member);
        return 1;
    }
    if (centre) {
        // Halves are rounded down: a bitmap 5 wide centred on 100 covers columns 98 to 102.
        x -= width / 2;
        y -= height / 2;
    }
    int seen = 0;
    int matched = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const uint32_t wanted = pixels[static_cast<size_t>(row) * width + column];
            const int wx = x + column;
            const int wy = y + row;
            // Black pixels and those outside the window enter neither count. A bitmap lying wholly
            // outside therefore prints "matched 0 of 0".
            if (wanted == 0 || wx < 0 || wy < 0 || wx >= image->width || wy >= image->height) {
                continue;
            }
            seen++;
            const unsigned long pixel = XGetPixel(image, wx, wy);
            // Each channel is shifted down and up again to bring the pixel to the 0xRRGGBB form of
            // the decoded bitmap.
            const uint32_t shown = static_cast<uint32_t>(((pixel & image->red_mask) >> 16) << 16 |
                                                         ((pixel & image->green_mask) >> 8) << 8 |
                                                         (pixel & image->blue_mask));
            if (shown == wanted) {
                matched++;
            }
        }
    }
    std::printf("matched %d of %d\n", matched, seen);
    XDestroyImage(image);
    return 0;
}

int cursor(Display* display)
{
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (image == nullptr) {
        std::fprintf(stderr, "cannot read the cursor\n");
        return 1;
    }
    bool visible = false;
    for (int i = 0; i < image->width * image->height; ++i) {
        // XFixes delivers ARGB pixels with alpha in the top byte; a single pixel that is not fully
        // transparent makes the cursor count as shown.
        if ((image->pixels[i] >> 24) != 0) {
            visible = true;
        }
    }
    std::printf("%s\n", visible ? "shown" : "hidden");
    // The structure and its pixels are one allocation, so one XFree releases both.
    XFree(image);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // The cursor command is the only one that works without a window.
    if (argc < 2 || (argc < 3 && std::strcmp(argv[1], "cursor") != 0)) {
        std::fprintf(stderr, "usage: %s close|colours|save|match WINDOW [FILE | ARCHIVE MEMBER X Y [centre]] | cursor\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    // Base 0 takes decimal as well as 0x numbers, the form in which X tools usually print window
    // ids.
    const Window window = argc > 2 ? std::strtoul(argv[2], nullptr, 0) : 0;
    // Stays 2, the status of a usage error, when the command is unknown or has too few arguments.
    int status = 2;
    if (std::strcmp(argv[1], "cursor") == 0) {
        status = cursor(display);
    } else if (std::strcmp(argv[1], "match") == 0 && argc > 6) {
        status = match(display, window, argv[3], argv[4], std::atoi(argv[5]), std::atoi(argv[6]),
                       argc > 7 && std::strcmp(argv[7], "centre") == 0);
    } else if (std::strcmp(argv[1], "close") == 0) {
        status = closeWindow(display, window);
    } else if (std::strcmp(argv[1], "colours") == 0) {
        status = countColours(display, window);
    } else if (std::strcmp(argv[1], "save") == 0 && argc > 3) {
        status = save(display, window, argv[3]);
    }
    XCloseDisplay(display);
    return status;
}
