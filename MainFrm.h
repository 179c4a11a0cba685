#pragma once
// The main window and the game's frame loop. The window is created by the draw service;
// this class holds what the window does: build the root object when it is created, run
// the frame loop, hide the cursor on activation, and close everything in order.
//
// The frame loop runs on the thread that made the window (the picture, the window's events
// and the loop all belong to that thread here), so the close that a window or a signal asks
// for is seen between two frames, and the frame in progress always finishes first.
#include <atomic>
#include <mutex>

class ScriptedRun;
class VynInput;

class CMainFrame final {
public:
    enum class WindowStyle { Popup, Captioned };

    CMainFrame();

    // The window's style from "bFullScreen" in section VynDraw, read without writing it back.
    WindowStyle PreCreateWindow();
    // Builds the root object and everything it loads. Returns 0.
    int OnCreate();
    void OnActivate();
    void OnClose();
    void GameThread();

    // Left Control, left Shift and a fresh F1 step the debug level 0, 1, 2, 3, 0.
    static int stepDebugLevel(const VynInput& input, int level);

    std::atomic<bool> m_bQuit{false};
    std::mutex m_cs;
    WindowStyle style = WindowStyle::Popup;
    bool closed = false;
    // The script that drives the frames of a scripted run; null in a plain run.
    ScriptedRun* script = nullptr;
};
