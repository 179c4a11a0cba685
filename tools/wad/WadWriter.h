// Packs files into the game's WAD data archive (layout in engine/WadFormat.h).
//
// The output depends only on the members and their order: the directory lists them in the
// order given and their data follow the directory back to back in the same order, so the
// same input always gives the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WadMember {
    std::string name;           // the path the program asks for, forward slashes ("sfx/laser.wav")
    std::vector<uint8_t> data;
};

// Throws std::invalid_argument when a member cannot be stored: a name longer than 79
// bytes, containing a NUL or a byte with bit 7 set (which would read as a scrambled
// record), or an archive past the format's 2 GiB reach.
std::vector<uint8_t> writeWad(const std::vector<WadMember>& members, bool scrambleNames = true);

// Writes writeWad(members) to path; false when the file cannot be written. Throws as
// writeWad does for a member the format cannot hold.
bool writeWadFile(const std::string& path, const std::vector<WadMember>& members);
