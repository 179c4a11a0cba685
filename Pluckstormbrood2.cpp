#include "Pluckstormbrood2.h"

#include "MainFrm.h"
#include "platform/Window.h"

int CFrameworkApp::run()
{
    CMainFrame frame;
    frame.PreCreateWindow();
    // Before the window is made: its first activation comes while everything loads.
    platform::setActivationHandler([&frame] { frame.OnActivate(); });
    frame.OnCreate();
    // A close asked for while everything was loading ends the program before any screen runs.
    if (!platform::quitRequested()) {
        frame.GameThread();
    }
    platform::setActivationHandler(nullptr);
    frame.OnClose();
    return 0;
}
