#pragma once
// INI profile files, read and written with the rules the configuration relies on:
// - section and key names compare without regard to case; the first match wins;
// - a value is trimmed of blanks, one pair of surrounding quotes (" or ') is stripped,
//   and at most PROFILE_VALUE_MAX characters are taken;
// - lines may end in LF or CR LF, each its own way; lines a write adds end as the
//   file's first line does (CR LF in a file without a line end);
// - lines starting with ';' are comments;
// - a write re-reads the file and replaces the key's line in place, or inserts it after
//   the last key of the section, or appends the section at the end; every other line
//   stays byte for byte (a last line without a line end gets one only when a line is
//   added after it); a missing file is created; the file is replaced whole through a
//   temporary file, so that a failed write (a full disk) leaves it as it was; a failed
//   write is silent (false).
#include <cstddef>
#include <string>

namespace platform {

constexpr std::size_t PROFILE_VALUE_MAX = 255;

std::string getProfileString(const std::string& section, const std::string& key,
                             const std::string& defaultValue, const std::string& path);
bool writeProfileString(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& path);

}  // namespace platform
