#pragma once
// The border check shared by the archive's picture tests.
#include <cstdint>

// The visible (non-black) pixels on a picture's outermost rows and columns. A free-standing
// sprite has none: its drawing keeps a pixel of key colour all round. Along an axis on
// which the picture spans the whole 640 × 480 screen its edges are the screen's, so they
// are not counted there.
template <class Picture>
int inkOnBorder(const Picture& p)
{
    int n = 0;
    if (p.width != 640) {
        for (int y = 0; y < p.height; ++y) {
            n += (p.at(0, y) != 0) + (p.at(p.width - 1, y) != 0);
        }
    }
    if (p.height != 480) {
        for (int x = 0; x < p.width; ++x) {
            n += (p.at(x, 0) != 0) + (p.at(x, p.height - 1) != 0);
        }
    }
    return n;
}
