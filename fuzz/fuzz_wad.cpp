// Feeds any bytes to the archive directory reader as a whole archive, then reads every
// member it accepts through a memory file the way the engine opens archive members, so
// that an accepted record that lies about its bytes shows up as an over-read.
#include "engine/WadDirectory.h"
#include "platform/File.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<wad::DirectoryRecord> records;
    const std::string error = wad::readDirectory(data, size, records);
    if (!error.empty()) {
        if (!records.empty()) {
            std::abort();
        }
        return 0;
    }
    for (const wad::DirectoryRecord& record : records) {
        if (record.offset < 0 || record.size < 0 ||
            static_cast<uint64_t>(record.offset) + static_cast<uint64_t>(record.size) > size) {
            std::abort();
        }
        std::unique_ptr<platform::File> file = platform::openMemoryFile(data, size);
        if (!file->seek(record.offset, platform::File::SeekFrom::begin)) {
            std::abort();
        }
        std::vector<uint8_t> bytes(static_cast<size_t>(record.size));
        if (file->read(bytes.data(), bytes.size()) != bytes.size()) {
            std::abort();
        }
        if (!bytes.empty() && bytes.front() != data[record.offset]) {
            std::abort();
        }
    }
    return 0;
}
