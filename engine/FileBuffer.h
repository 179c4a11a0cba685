// One whole file in memory, read through the engine's FileManager (from the archive or
// the disk); a missing file is FileManager's fatal report.
#pragma once

#include <cstdint>
#include <string>

class FileBuffer {
public:
    explicit FileBuffer(const std::string& name);
    virtual ~FileBuffer();

    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;

    uint8_t* data = nullptr;  // `size` bytes; owned
    uint32_t size = 0;
};
