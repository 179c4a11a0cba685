#pragma once
// One value of an option word of the record: shown selected while the word holds it, and
// storing it when clicked. The buttons of one word act as radio buttons.
#include "game/menus/MenuButton.h"

#include <cstdint>

class MenuButtonOption final : public MenuButton {
public:
    // target: the option word (an int32_t of the record).
    MenuButtonOption(void* target, double x, double y, const std::string& text, const std::string& description,
                     int value);

    void update() override;
    void onClick() override;

    int value;

private:
    int32_t& word() const { return *static_cast<int32_t*>(target); }
};
