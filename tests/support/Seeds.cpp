/*
 * Finds a place in the random sequence by trial: one function tries seeds 1, 2, 3 and on, the
 * other replays a given seed.
 */
#include "tests/support/Seeds.h"

#include "platform/Random.h"

#include <algorithm>
#include <vector>

void seedForNextDraw(const std::function<bool(int draw)>& wanted)
{
    // The search has no limit, so wanted must accept some draw the generator can give.
    for (unsigned seed = 1;; ++seed) {
        platform::srand(seed);
        if (wanted(platform::rand())) {
            platform::srand(seed);
            return;
        }
    }
}

int drawsSinceSeed(unsigned seed, int limit)
{
    // The next few draws identify the place in the sequence.
    constexpr int WINDOW = 4;
    int next[WINDOW];
    for (int& draw : next) {
        draw = platform::rand();
    }
    platform::srand(seed);
    std::vector<int> sequence;
    // The extra WINDOW draws keep the comparison at n = limit inside the sequence.
    for (int n = 0; n < limit + WINDOW; ++n) {
        sequence.push_back(platform::rand());
    }
    for (int n = 0; n <= limit; ++n) {
        if (std::equal(next, next + WINDOW, sequence.begin() + n)) {
            return n;
        }
    }
    return -1;
}
