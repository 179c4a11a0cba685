#pragma once
// A bounded integer that walks back and forth between min and max; it drives wing frames,
// the formation sway and the ship's shield.
class Oscillator {
public:
    Oscillator() = default;
    // start -1: a random start in [min, max); step 0: a random direction, +1 or -1.
    Oscillator(int min, int max, int start, int step);
    void init(int min, int max, int start, int step);
    // Turns at the ends (the step becomes exactly +1 or -1 there) and returns the new value.
    int next();

    int min = 0;
    int max = 0;
    int value = 0;
    int step = 0;
};
