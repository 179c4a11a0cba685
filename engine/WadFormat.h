// Layout of the WAD data archive, shared by the engine's reader and the archive writer.
//
// All integers are little-endian. The archive is a 32-bit signed member count, then one
// directory record per member, then the members' data wherever the records say:
//
//   record: name[80]   NUL-terminated text (at most 79 characters); possibly scrambled
//           offset     signed 32-bit absolute position of the member's first byte
//           size       signed 32-bit length of the member in bytes
//
// There is no magic number, version, checksum or alignment.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wad {

constexpr size_t COUNT_SIZE = 4;
constexpr size_t NAME_SIZE = 80;
constexpr size_t RECORD_OFFSET_FIELD = 80;
constexpr size_t RECORD_SIZE_FIELD = 84;
constexpr size_t RECORD_SIZE = 88;

// The longest name a record can hold: the NUL must fit within the name field.
constexpr size_t MAX_NAME_LENGTH = NAME_SIZE - 1;

// A record whose first name byte has bit 7 set has all 80 name bytes XORed with this
// byte. Plain names are 7-bit text, so the top bit of the constant makes every scrambled
// record recognisable by its first byte.
constexpr uint8_t NAME_SCRAMBLE = 0xB7;
constexpr uint8_t SCRAMBLED_FLAG = 0x80;

static_assert((NAME_SCRAMBLE & SCRAMBLED_FLAG) != 0, "scrambled names must carry bit 7");

inline int32_t readInt32(const uint8_t* p)
{
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) |
                                (static_cast<uint32_t>(p[3]) << 24));
}

inline void writeInt32(uint8_t* p, int32_t value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

}  // namespace wad
