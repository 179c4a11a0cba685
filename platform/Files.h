#pragma once
// Loose files on the disk.
#include <string>

namespace platform {

// True when the path names an existing regular file (or a link to one).
bool fileExists(const std::string& path);

// Copies a file, replacing the destination when it exists. False when the source cannot
// be read or the destination cannot be written; a destination that could not be written
// whole may be left truncated.
bool copyFile(const std::string& from, const std::string& to);

// Replaces a file's contents whole, or not at all: the bytes go to a temporary file beside
// it (the path with ".tmp" added), which is synced to the disk and renamed over it, so that
// a write that fails half-way (a full disk) leaves the old file as it was. A file that its
// owner made read-only stays as it is. Keeps the old file's permissions. False when the file
// was not replaced; then `failedStep` (when not null) names the step ("not writable",
// "create", "write", "rename") and errno tells why.
bool replaceFile(const std::string& path, const std::string& bytes, const char** failedStep = nullptr);

}  // namespace platform
