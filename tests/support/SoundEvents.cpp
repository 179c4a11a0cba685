/*
 * Filters an event list down to the entries beginning with "play ", keeping order and repeats.
 */
#include "tests/support/SoundEvents.h"

std::vector<std::string> playsOf(const std::vector<std::string>& events)
{
    std::vector<std::string> plays;
    for (const std::string& event : events) {
        if (event.rfind("play ", 0) == 0) {
            plays.push_back(event);
        }
    }
    return plays;
}
