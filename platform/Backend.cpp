/*
 * Keeps one process-wide backend choice in an atomic that is seeded from the environment on first
 * use; setBackend replaces it, and a later change of the variable has no effect.
 */
#include "platform/Backend.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

BackendKind fromEnvironment()
{
    const char* value = std::getenv("PLUCK_BACKEND");
    return (value != nullptr && std::strcmp(value, "headless") == 0) ? BackendKind::Headless : BackendKind::Sdl;
}

std::atomic<BackendKind>& current()
{
    static std::atomic<BackendKind> kind{fromEnvironment()};
    return kind;
}

}  // namespace

BackendKind backend()
{
    return current().load();
}

void setBackend(BackendKind kind)
{
    current().store(kind);
}

bool isHeadless()
{
    return backend() == BackendKind::Headless;
}

}  // namespace platform
