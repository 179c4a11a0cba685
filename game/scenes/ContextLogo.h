#pragma once
// The maker's splash: a full-screen picture with a jingle and a glint, eight seconds long.
#include "game/core/Context.h"

class ContextLogo final : public Context {
public:
    static constexpr double GLINT_TIME = 3.75;  // seconds
    static constexpr double END_TIME = 8.0;

    // The jingle starts here, when the game thread builds the first screens.
    ContextLogo();
    void update() override;
    // Cuts the jingle, so that skipping the logo silences it; the camera is not saved.
    void deactivate() override;
};
