// Reading and checking the directory of a WAD data archive (layout in engine/WadFormat.h).
//
// This is the pure part of the archive reader: it never ends the process, it returns what
// is wrong as text, so that its caller makes the fatal report and tools and tests can feed
// it any bytes. Nothing is allocated from a count before the count has been checked
// against the archive's length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace wad {

struct DirectoryRecord {
    std::string name;  // unscrambled, up to its terminating NUL
    int32_t offset = 0;
    int32_t size = 0;
};

// Fills `size` bytes at `dest` from absolute position `position` of the archive; false
// when they cannot all be read.
using ArchiveReader = std::function<bool(uint64_t position, uint8_t* dest, size_t size)>;

// Reads the directory of an archive of `archiveLength` bytes through `read`. On success
// returns an empty text and `records` holds the directory in its order; otherwise returns
// what is wrong (a phrase such as "the name of record 2 has no NUL within its 80 bytes")
// and `records` is empty. Every record it accepts has 0 <= offset and
// offset + size <= archiveLength.
std::string readDirectory(uint64_t archiveLength, const ArchiveReader& read,
                          std::vector<DirectoryRecord>& records);

// The same over an archive held whole in memory.
std::string readDirectory(const uint8_t* archive, size_t length, std::vector<DirectoryRecord>& records);

// Unscrambles one 80-byte name field in place when its first byte marks it as scrambled.
void unscrambleName(uint8_t* nameField);

}  // namespace wad
