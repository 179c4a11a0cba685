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

    // The hand-over of the music between the screens that play a piece of their own: a
    // screen installs its player when it is built and keeps the one it replaced (the
    // result); when it finishes, its own player stops and the kept one is put back.
    StreamingSound* installMusic(StreamingSound* own);
    void restoreMusic(StreamingSound* own, StreamingSound* previous);

    bool finished = false;
    Context* current = nullptr;
    Sprite cursor;
    HalftoneWipe wipe;
    StreamingSound* music = nullptr;

private:
    bool escapePressed(const Context* screen) const;
    bool isOnStack(const Context* screen) const;
};
