/*
 * Prints usage for a leading --help or -h before any app is constructed, otherwise runs it.
 */
#include <cstdio>
#include <cstring>

#include "Pluckstormbrood2.h"

int main(int argc, char** argv)
{
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(CFrameworkApp::usage(), stdout);
        return 0;
    }
    CFrameworkApp app;
    return app.run();
}
