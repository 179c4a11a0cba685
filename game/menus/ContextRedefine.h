#pragma once
// "select new control": the next key or joystick input given while this screen waits
// becomes the control in `slot`; "use my mouse" binds all six controls of `player` to the
// mouse. An input code is bound to at most one of the twelve controls of the two players.
// One instance serves the whole run and is pushed again for each control.
#include "game/core/Context.h"

#include <cstdint>

class ContextRedefine final : public Context {
public:
    ContextRedefine();

    void update() override;
    // The mouse gives no key codes while the screen waits; its button still clicks.
    void activate() override;
    void deactivate() override;
    void finish() override;

    // Unbinds every control that holds code, then binds slot to it.
    static void assignControl(int32_t* slot, int code);

    int32_t* slot = nullptr;  // an entry of the record's controls; null: bind nothing
    int player = 0;           // 0 left, 1 right: whose controls the mouse button binds
};
