// A file opened for reading: a disk file or a block of memory, behind one interface, so
// that readers of game files need not know where the bytes come from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class File {
public:
    enum class SeekFrom { begin, current, end };

    virtual ~File() = default;

    // Reads up to `count` bytes from the current position and advances past them; returns
    // how many were read (fewer at the end of the file).
    virtual size_t read(void* dest, size_t count) = 0;

    virtual uint64_t getLength() const = 0;

    // Moves the position; a position past the end is allowed (reads there return 0). False,
    // and the position unchanged, when the target lies before the start.
    virtual bool seek(int64_t offset, SeekFrom from) = 0;

    virtual uint64_t getPosition() const = 0;

    // Another reader of the same open file (or bytes), at its start, with a position of its
    // own; the file stays open as long as any of its readers lives.
    virtual std::unique_ptr<File> reopen() const = 0;

    // Whether the file has been deleted from its folder since it was opened (it can still
    // be read). Bytes in memory never are.
    virtual bool removed() const { return false; }
};

// Opens a file of the working directory's tree for reading, others may read and write it
// meanwhile. Null on failure, with the system's reason in `error`.
std::unique_ptr<File> openDiskFile(const std::string& path, std::string& error);

// A file over `size` bytes at `data`, which it reads in place and never frees or writes;
// they must outlive it.
std::unique_ptr<File> openMemoryFile(const uint8_t* data, size_t size);

}  // namespace platform
