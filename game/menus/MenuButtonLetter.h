#pragma once
// A key of the name entry's on-screen keyboard, drawn as a key cap twice as wide as the
// menu-item image is high; clicked or typed, it types its hotkey into the name entry.
#include "game/menus/MenuButton.h"

class MenuButtonLetter final : public MenuButton {
public:
    static constexpr int KEY_WIDTH = 50;

    // target: the ContextEnterName typed into.
    MenuButtonLetter(void* target, double x, double y, const std::string& text, const std::string& description);

    // The image's left and right squares put side by side at x, then the text.
    void draw() override;
    void onClick() override;
};
