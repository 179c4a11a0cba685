#include "game/effects/Oscillator.h"

#include "platform/Random.h"

Oscillator::Oscillator(int min, int max, int start, int step)
{
    init(min, max, start, step);
}

void Oscillator::init(int min_, int max_, int start, int step_)
{
    min = min_;
    max = max_;
    if (start == -1) {
        // Every user gives a range of at least one; an empty range starts at min rather
        // than dividing by zero.
        int r = platform::rand();
        value = max > min ? min + r % (max - min) : min;
    } else {
        value = start;
    }
    if (step_ == 0) {
        step = (platform::rand() & 1) != 0 ? 1 : -1;
    } else {
        step = step_;
    }
}

int Oscillator::next()
{
    if (value <= min) {
        step = 1;
    }
    if (value >= max) {
        step = -1;
    }
    value += step;
    if (value < min) {
        value = min;
    }
    if (value > max) {
        value = max;
    }
    return value;
}
