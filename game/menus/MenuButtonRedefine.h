#pragma once
// A control of the controls menu: its label at the left end, the bound input's name in
// lower case at the right end; a click opens the key-redefinition screen for it.
#include "game/menus/MenuButton.h"

#include <cstdint>

class MenuButtonRedefine final : public MenuButton {
public:
    static constexpr double LABEL_OFFSET = 75.0;  // pixels each side of the centre

    // target: the control's entry in the record's controls. The text becomes the label.
    MenuButtonRedefine(void* target, double x, double y, const std::string& text, const std::string& description,
                       int player);

    void update() override;
    void onClick() override;

    std::string label;
    int player;  // 0 left, 1 right
};
