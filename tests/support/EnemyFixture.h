#pragma once
// The world fixture for tests of the enemy kinds: a fresh game set in a system, long after
// its wave began (so no kill pays "early bird"), and the sounds started since the last
// look.
#include "tests/support/WorldFixture.h"

#include <string>
#include <vector>

class EnemyFixture : public WorldFixture {
protected:
    // Enemies grow stronger with the system, 0 pluto to 10 the sun.
    void newGameIn(int system);
    // The "play ..." events since the last call or the last frame run.
    static std::vector<std::string> takeSounds();
};
