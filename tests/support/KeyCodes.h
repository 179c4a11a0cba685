#pragma once
// Key codes by their display names ("Y", "BACKSPACE", "MOUSEUP"), as the running engine's
// input service names them, so that a test types a letter without a table of its own.
#include <string>

// The code named `name`; fails the test (and gives 0) when no code has that name.
int keyCodeNamed(const std::string& name);
