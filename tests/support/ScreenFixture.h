#pragma once
// A headless engine with a Global whose every asset is loaded from tiny files written by
// the fixture (single-colour bitmaps, short tones), and a screen stack, so that the
// screens run frame by frame as in the game. Sound events of the headless device are
// collected per frame.
#include "game/core/Context.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

class ScreenFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame of the engine with the screen stack as its root; returns the sound events
    // of that frame.
    std::vector<std::string> frame();
    // Runs frames until `until` returns true or `limit` frames have run; returns the
    // number of frames run.
    template <class Until>
    int framesUntil(Until until, int limit)
    {
        for (int n = 1; n <= limit; ++n) {
            frame();
            if (until()) return n;
        }
        return limit;
    }

    // The screen's update number (1-based) in which Context::isTime(t) first holds, with
    // the clock advanced by the frame period in doubles as the screens advance it: tested
    // before the advance (`afterAdvance` false) or after it.
    static int updateOfTime(double t, bool afterAdvance);

    // A fresh press of Escape, seen at the next poll.
    static void pressEscape();
    static void releaseEscape();

    // Takes every screen off the stack, finishing each as a pop does, and deletes those
    // marked for deletion.
    void clearStack();
};

// The same with a plain screen kept at the bottom of the stack, below the one under test,
// so that the stack never runs empty when that one leaves.
class StackedScreenFixture : public ScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    Context bottom;
};

bool hasEvent(const std::vector<std::string>& events, const std::string& event);

// The tone the fixture gives a music piece ("sfx/justtofunk0.wav"), in Hz; 0 for the other
// sounds, which are all 440 Hz.
double musicToneHz(const std::string& piece);
// Which music piece a stretch of a captured channel (at 22050 Hz) plays: its name, "" for
// silence, "?" for anything else.
std::string musicPiece(const std::vector<int>& samples, size_t from, size_t to);
