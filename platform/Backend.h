#pragma once
// Which backend serves the picture, input, sound and clock: the real one on SDL, or
// the headless one (no window; the picture captured, input injected, audio mixed into
// memory, a clock that tests step). Chosen once, before anything else of the platform
// is used: from PLUCK_BACKEND=headless in the environment, or by a test's call.
namespace platform {

enum class BackendKind { Sdl, Headless };

BackendKind backend();
void setBackend(BackendKind kind);
bool isHeadless();

}  // namespace platform
