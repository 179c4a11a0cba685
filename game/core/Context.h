#pragma once
// One screen: an object list drawn between a back object and a front object that it only
// refers to, with a clock of its own and the flags that tell the screen stack how to treat
// it. bDead on a screen means "delete when popped".
#include "engine/ObjectList.h"

class Context : public ObjectList {
public:
    Context();
    ~Context() override;

    void update() override;
    virtual void activate();
    virtual void deactivate();
    // Called once, after the screen has been popped.
    virtual void finish();

    // True only in the frame at whose start the screen's clock has reached t; call it
    // before Context::update advances the clock.
    bool isTime(double t) const;

    bool finished = false;
    bool escapable = true;
    bool fireAlsoEscapes = false;
    bool escapeOpensQuitConfirm = false;
    bool showCursor = false;
    ListItem* backObject = nullptr;
    ListItem* frontObject = nullptr;
    double elapsed = 0.0;  // seconds of game time run while on top
    double savedCameraX = 0.0;
    double savedCameraY = 0.0;
    bool wipe = false;
};
