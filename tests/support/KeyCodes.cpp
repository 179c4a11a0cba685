/*
 * Finds a key code by comparing the engine's name for each code; the lowest match wins.
 */
#include "tests/support/KeyCodes.h"

#include <gtest/gtest.h>

#include "engine/VynInput.h"
#include "engine/Vyn.h"

int keyCodeNamed(const std::string& name)
{
    // Starts at 1 because 0 reports failure.
    for (int code = 1; code < VynInput::NUM_KEYS; ++code) {
        if (vyn->pVynInput->keyName(code) == name) {
            return code;
        }
    }
    ADD_FAILURE() << "no key is named " << name;
    return 0;
}
