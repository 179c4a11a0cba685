/*
 * Turns the raw directory bytes of an archive into checked records. The main readDirectory checks
 * the length, then the count, then reads the whole directory at once and parses it record by
 * record, stopping at the first bad one with a text that describes it. It reaches the archive only
 * through the reader callback; the in-memory overload supplies one that copies from a buffer.
 */
#include "engine/WadDirectory.h"

#include "engine/WadFormat.h"

#include <cstdio>
#include <cstring>

namespace wad {

namespace {

// Names go into error texts and the log; keep stray bytes of a damaged record out of them.
std::string printable(const std::string& name)
{
    std::string out = name;
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7e) {
            c = '?';
        }
    }
    return out;
}

template <typename... Args>
std::string text(const char* format, Args... args)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

}  // namespace

// The XOR covers the NUL and the padding too, so a scrambled NUL is stored as 0xB7 and comes back
// as 0, and 'a' (0x61) is stored as 0xD6. The result's first byte has bit 7 clear, so a second
// call changes nothing.
void unscrambleName(uint8_t* nameField)
{
    if ((nameField[0] & SCRAMBLED_FLAG) == 0) {
        return;
    }
    for (size_t i = 0; i < NAME_SIZE; ++i) {
        nameField[i] ^= NAME_SCRAMBLE;
    }
}

std::string readDirectory(uint64_t archiveLength, const ArchiveReader& read,
                          std::vector<DirectoryRecord>& records)
{
    records.clear();
    if (archiveLength < COUNT_SIZE) {
        return text("it has %llu bytes, too few for its member count",
                    static_cast<unsigned long long>(archiveLength));
    }
    uint8_t countField[COUNT_SIZE];
    if (!read(0, countField, COUNT_SIZE)) {
        return "its member count cannot be read";
    }
    const int32_t count = readInt32(countField);
    // A zero or negative count is taken as an archive without members, not as an error.
    if (count <= 0) {
        return {};
    }
    // Computed in 64 bits, since the largest count times 88 is far beyond 32 bits; a count of 2
    // gives 4 + 176 = 180.
    const uint64_t directoryEnd = COUNT_SIZE + static_cast<uint64_t>(count) * RECORD_SIZE;
    if (directoryEnd > archiveLength) {
        return text("its member count %d needs %llu bytes of directory but it has %llu bytes", count,
                    static_cast<unsigned long long>(directoryEnd),
                    static_cast<unsigned long long>(archiveLength));
    }

    // The count is bounded by the length now, so the directory's bytes exist to be read.
    std::vector<uint8_t> directory(static_cast<size_t>(count) * RECORD_SIZE);
    if (!read(COUNT_SIZE, directory.data(), directory.size())) {
        return "its directory cannot be read";
    }

    std::vector<DirectoryRecord> parsed;
    parsed.reserve(static_cast<size_t>(count));
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        uint8_t* record = directory.data() + i * RECORD_SIZE;
        // Must come before the search for the NUL, which reads as 0xB7 while the name is
        // scrambled.
        unscrambleName(record);
        const void* nul = std::memchr(record, 0, NAME_SIZE);
        if (nul == nullptr) {
            return text("the name of record %zu has no NUL within its %zu bytes", i, NAME_SIZE);
        }
        DirectoryRecord entry;
        entry.name.assign(reinterpret_cast<const char*>(record),
                          static_cast<const uint8_t*>(nul) - record);
        entry.offset = readInt32(record + RECORD_OFFSET_FIELD);
        entry.size = readInt32(record + RECORD_SIZE_FIELD);
        const std::string shown = printable(entry.name);
        if (entry.offset < 0) {
            return text("record %zu ('%s') has a negative offset (%d)", i, shown.c_str(), entry.offset);
        }
        if (entry.size < 0) {
            return text("record %zu ('%s') has a negative size (%d)", i, shown.c_str(), entry.size);
        }
        // Both values are non-negative by now, so the casts keep them and the sum cannot wrap. A
        // member may end exactly at the archive's length.
        const uint64_t end = static_cast<uint64_t>(entry.offset) + static_cast<uint64_t>(entry.size);
        if (end > archiveLength) {
            return text("record %zu ('%s') ends past the end of the archive (offset %d + size %d > %llu bytes)",
                        i, shown.c_str(), entry.offset, entry.size,
                        static_cast<unsigned long long>(archiveLength));
        }
        parsed.push_back(std::move(entry));
    }
    records = std::move(parsed);
    return {};
}

std::string readDirectory(const uint8_t* archive, size_t length, std::vector<DirectoryRecord>& records)
{
    const ArchiveReader read = [archive, length](uint64_t position, uint8_t* dest, size_t size) {
        // Testing the position first keeps the subtraction from wrapping; position + size is not
        // formed, as it could overflow.
        if (position > length || size > length - position) {
            return false;
        }
        if (size != 0) {
            std::memcpy(dest, archive + position, size);
        }
        return true;
    };
    return readDirectory(length, read, records);
}

}  // namespace wad
