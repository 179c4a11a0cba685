// A small X11 helper for the tests that run the game under Xvfb:
//   pluck_xtool close WINDOW      asks the window to close, as a window manager's close does
//   pluck_xtool colours WINDOW    prints how many distinct colours the window shows
//   pluck_xtool save WINDOW FILE  writes what the window shows as a binary PPM
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {

int closeWindow(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    return 0;
}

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
    std::fprintf(out, "P6\n%d %d\n255\n", image->width, image->height);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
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

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s close|colours|save WINDOW [FILE]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    int status = 2;
    if (std::strcmp(argv[1], "close") == 0) {
        status = closeWindow(display, window);
    } else if (std::strcmp(argv[1], "colours") == 0) {
        status = countColours(display, window);
    } else if (std::strcmp(argv[1], "save") == 0 && argc > 3) {
        status = save(display, window, argv[3]);
    }
    XCloseDisplay(display);
    return status;
}
