// One whole file in memory, read through the engine's FileManager (from the archive or
// the disk); a missing file is FileManager's fatal report.
#pragma once

#include <cstdint>
#include <string>

#include "platform/File.h"

class FileBuffer {
public:
    explicit FileBuffer(const std::string& name);
    // From the disk (true) or the archive, whatever the file service's current mode.
    FileBuffer(const std::string& name, bool fromDisk);
    virtual ~FileBuffer();

    // Reads `size` bytes of the named file from where `file` stands into `dest`; a file
    // that gives fewer is fatal.
    static void readWhole(platform::File& file, void* dest, uint32_t size, const std::string& name);

    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;

    uint8_t* data = nullptr;  // `size` bytes; owned
    uint32_t size = 0;
};
