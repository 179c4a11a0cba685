/*
 * Builds an archive in memory as a member count, a directory of fixed-size records and then the
 * data. Names and total size are checked before the buffer is allocated, so later steps can copy
 * and narrow to 32 bits without further tests.
 */
#include "tools/wad/WadWriter.h"

#include "engine/WadFormat.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

void checkName(const std::string& name)
{
    if (name.size() > wad::MAX_NAME_LENGTH) {
        throw std::invalid_argument("archive member name longer than 79 bytes: " + name);
    }
    for (char c : name) {
        // char may be signed, so the bit test is done on an unsigned byte.
        const auto byte = static_cast<uint8_t>(c);
        if (byte == 0 || (byte & wad::SCRAMBLED_FLAG) != 0) {
            throw std::invalid_argument("archive member name must be 7-bit text without NUL: " + name);
        }
    }
}

}  // namespace

std::vector<uint8_t> writeWad(const std::vector<WadMember>& members, bool scrambleNames)
{
    constexpr uint64_t LIMIT = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());

    uint64_t total = wad::COUNT_SIZE + static_cast<uint64_t>(members.size()) * wad::RECORD_SIZE;
    for (const WadMember& member : members) {
        checkName(member.name);
        total += member.data.size();
    }
    if (members.size() > LIMIT || total > LIMIT) {
        throw std::invalid_argument("archive would exceed 2 GiB");
    }

    // The zero fill supplies the NUL and padding after each name, as only the name's own bytes are
    // copied.
    std::vector<uint8_t> out(static_cast<size_t>(total), 0);
    wad::writeInt32(out.data(), static_cast<int32_t>(members.size()));

    // Offsets count from the start of the archive. If the first member holds 10 bytes, the second
    // starts 10 further on.
    size_t dataOffset = wad::COUNT_SIZE + members.size() * wad::RECORD_SIZE;
    for (size_t i = 0; i < members.size(); ++i) {
        const WadMember& member = members[i];
        uint8_t* record = out.data() + wad::COUNT_SIZE + i * wad::RECORD_SIZE;
        std::memcpy(record, member.name.data(), member.name.size());
        if (scrambleNames) {
            // The whole field is scrambled, the NUL and the padding after it too.
            for (size_t k = 0; k < wad::NAME_SIZE; ++k) {
                record[k] ^= wad::NAME_SCRAMBLE;
            }
        }
        wad::writeInt32(record + wad::RECORD_OFFSET_FIELD, static_cast<int32_t>(dataOffset));
        wad::writeInt32(record + wad::RECORD_SIZE_FIELD, static_cast<int32_t>(member.data.size()));
        // An empty vector may return a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!member.data.empty()) {
            std::memcpy(out.data() + dataOffset, member.data.data(), member.data.size());
        }
        dataOffset += member.data.size();
    }
    return out;
}

bool writeWadFile(const std::string& path, const std::vector<WadMember>& members)
{
    // Built before the file is opened, so a rejected member throws while an existing file is still
    // intact.
    const std::vector<uint8_t> bytes = writeWad(members);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closed even after a short write. Buffered bytes may fail only here, so the result counts
    // towards success.
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}
