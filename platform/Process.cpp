/*
 * Ends the process through std::_Exit, passing the exit code on unchanged.
 */
#include "platform/Process.h"

#include <cstdlib>

namespace platform {

void exitImmediately(int code)
{
    std::_Exit(code);
}

}  // namespace platform
