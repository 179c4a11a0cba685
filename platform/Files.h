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

}  // namespace platform
