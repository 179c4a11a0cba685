#include "tests/support/Seeds.h"

#include "platform/Random.h"

void seedForNextDraw(const std::function<bool(int draw)>& wanted)
{
    for (unsigned seed = 1;; ++seed) {
        platform::srand(seed);
        if (wanted(platform::rand())) {
            platform::srand(seed);
            return;
        }
    }
}
