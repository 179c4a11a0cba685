#pragma once
// The screen fixture's small assets with the menus built over them as Global::init builds
// them (the decoration with the menu chicken, every kept menu screen and the screen stack),
// and the input already acquired. The mouse is put where a test points it; clicks and keys
// take one frame each to press and one to let go.
//
//   show(global->mainMenu);
//   click(320, 370);                          // "quit"
//   EXPECT_EQ(global->contextStack->top(), nullptr);
#include "tests/support/ScreenFixture.h"

#include <string>
#include <vector>

class Context;
class MenuChicken;

class MenuFixture : public ScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The stack emptied, then the screen pushed and run for one frame (activated).
    void show(Context* screen);
    // The mouse at a screen position from the next poll on.
    static void pointAt(double x, double y);
    // A press of the left button at (x, y): the frame of the press, then the frame of the
    // release; the sound events of the press's frame.
    std::vector<std::string> click(double x, double y);
    // Keys pressed together in one frame, let go in the next; the sound events of the first.
    std::vector<std::string> press(const std::vector<int>& codes);
    // The menu chicken of the shared decoration.
    static MenuChicken* chicken();
};
