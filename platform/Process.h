#pragma once
// Ending the process at once: no destructor, no atexit handler, no stream flush runs, so
// that nothing more is saved after a fatal error.
namespace platform {

[[noreturn]] void exitImmediately(int code);

}  // namespace platform
