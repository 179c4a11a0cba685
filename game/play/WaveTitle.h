#pragma once
// The announcement of one wave: up to three centred lines (the wave number, a title, a
// subtitle), the blink period of each, and how fast the sky scrolls during the wave.
#include <string>

struct WaveTitle {
    static constexpr int WAVES = 110;

    std::string text1;  // the wave number
    std::string text2;  // the title
    std::string text3;  // the subtitle, often empty
    // Blink periods in frames; 0 is steady.
    int blink1 = 0;
    int blink2 = 0;
    int blink3 = 0;
    // The sky's target vertical speed in pixels per frame; negative scrolls it down.
    int backgroundSpeed = -1;
};

// Fills entries 1 to 110 of a table indexed by wave number; entry 0 is left as it is.
void fillWaveTitles(WaveTitle (&titles)[WaveTitle::WAVES + 1]);
