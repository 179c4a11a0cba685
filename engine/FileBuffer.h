// One whole file in memory, read through the engine's FileManager (from the archive or
// the disk); a missing file is FileManager's fatal report.
#pragma once

#include <cstdint>
#include <string>

class FileBuffer {
public:
    explicit FileBuffer(const std::string& name);
    // From the disk (true) or the archive, whatever the file service's current mode.
    FileBuffer(const std::string& name, bool fromDisk);
    virtual ~FileBuffer();

    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;

    uint8_t* data = nullptr;  // `size` bytes; owned
    uint32_t size = 0;
};
