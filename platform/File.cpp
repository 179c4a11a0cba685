#include "platform/File.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include <sys/stat.h>

namespace platform {

namespace {

// Position arithmetic shared by both kinds: the target of a seek, or -1 before the start.
int64_t seekTarget(int64_t offset, File::SeekFrom from, uint64_t position, uint64_t length)
{
    int64_t base = 0;
    switch (from) {
    case File::SeekFrom::begin: base = 0; break;
    case File::SeekFrom::current: base = static_cast<int64_t>(position); break;
    case File::SeekFrom::end: base = static_cast<int64_t>(length); break;
    }
    if ((offset > 0 && base > std::numeric_limits<int64_t>::max() - offset) || base + offset < 0) {
        return -1;
    }
    return base + offset;
}

class DiskFile final : public File {
public:
    explicit DiskFile(std::FILE* file) : m_file(file) {}
    ~DiskFile() override { std::fclose(m_file); }

    size_t read(void* dest, size_t count) override { return std::fread(dest, 1, count, m_file); }

    uint64_t getLength() const override
    {
        struct stat info {};
        if (fstat(fileno(m_file), &info) != 0 || info.st_size < 0) {
            return 0;
        }
        return static_cast<uint64_t>(info.st_size);
    }

    bool seek(int64_t offset, SeekFrom from) override
    {
        const int64_t target = seekTarget(offset, from, getPosition(), getLength());
        return target >= 0 && fseeko(m_file, static_cast<off_t>(target), SEEK_SET) == 0;
    }

    uint64_t getPosition() const override
    {
        const off_t position = ftello(m_file);
        return position < 0 ? 0 : static_cast<uint64_t>(position);
    }

private:
    std::FILE* m_file;
};

class MemoryFile final : public File {
public:
    MemoryFile(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    size_t read(void* dest, size_t count) override
    {
        if (m_position >= m_size) {
            return 0;
        }
        const size_t available = static_cast<size_t>(m_size - m_position);
        const size_t n = count < available ? count : available;
        if (n != 0) {
            std::memcpy(dest, m_data + m_position, n);
        }
        m_position += n;
        return n;
    }

    uint64_t getLength() const override { return m_size; }

    bool seek(int64_t offset, SeekFrom from) override
    {
        const int64_t target = seekTarget(offset, from, m_position, m_size);
        if (target < 0) {
            return false;
        }
        m_position = static_cast<uint64_t>(target);
        return true;
    }

    uint64_t getPosition() const override { return m_position; }

private:
    const uint8_t* m_data;
    uint64_t m_size;
    uint64_t m_position = 0;
};

}  // namespace

std::unique_ptr<File> openDiskFile(const std::string& path, std::string& error)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = std::strerror(errno);
        return nullptr;
    }
    struct stat info {};
    if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : std::strerror(errno);
        std::fclose(file);
        return nullptr;
    }
    return std::make_unique<DiskFile>(file);
}

std::unique_ptr<File> openMemoryFile(const uint8_t* data, size_t size)
{
    return std::make_unique<MemoryFile>(data, size);
}

}  // namespace platform
