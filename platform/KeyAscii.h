#pragma once
// The character of a keyboard code (Input.h numbering) on a US layout, with only Shift taken
// into account: no Caps Lock, no Num Lock (the keypad's digits give none), no Ctrl or Alt.
namespace platform {

// 0 when the key gives no character, and for codes outside 0..255.
char keyToAscii(int code, bool shift);

}  // namespace platform
