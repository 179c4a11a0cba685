#pragma once
// The screen stack: only the top screen runs. Its update handles Escape (and fire where a
// screen lets fire escape), switches activation when the top changes, updates the top
// screen, draws the cursor, feeds the music, draws the wipe and pops finished screens.
#include "engine/ObjectList.h"
#include "engine/Sprite.h"
#include "game/core/HalftoneWipe.h"

class Context;
class StreamingSound;

class ContextManager : public ObjectList {
public:
    ContextManager();
    ~ContextManager() override;

    Context* top() const;
    void push(Context* screen);
    void update() override;
    // At the program's end: the screens made for one showing that are still on the stack
    // (the stack would have deleted them when popping them).
    void deleteOneShowingScreens();

    bool finished = false;
    Context* current = nullptr;
    Sprite cursor;
    HalftoneWipe wipe;
    StreamingSound* music = nullptr;

private:
    bool escapePressed(const Context* screen) const;
    bool isOnStack(const Context* screen) const;
};
