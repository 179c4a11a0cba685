/*
 * Serves reads and seeks over two sources, an open descriptor and a block of memory, with each
 * reader keeping a position of its own. openDiskFile opens the path, puts the descriptor under
 * shared ownership and turns directories away before a reader is made; openMemoryFile only wraps
 * the pointer and size. Both kinds compute seeks through seekTarget and store the result only when
 * it is not negative. reopen makes a reader at position 0 over the same descriptor or bytes.
 */
#include "platform/File.h"

#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // The first test comes before the sum so that a large positive offset cannot overflow int64_t.
    // A base of 100 with offset -101 gives -1 and is refused, while -100 gives 0, the start.
    if ((offset > 0 && base > std::numeric_limits<int64_t>::max() - offset) || base + offset < 0) {
        return -1;
    }
    return base + offset;
}

// An open descriptor, closed with the last reader that shares it.
class Descriptor final {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { ::close(m_fd); }
    // Not copyable, since two objects holding one descriptor would close it twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Positioned reads: readers sharing a descriptor never move one another, and a member of
// the archive is one system call, straight into its buffer.
class DiskFile final : public File {
public:
    explicit DiskFile(std::shared_ptr<const Descriptor> descriptor) : m_descriptor(std::move(descriptor)) {}

    size_t read(void* dest, size_t count) override
    {
        size_t done = 0;
        while (done < count) {
            // pread may return fewer bytes than asked, so each pass asks for the rest, at an
            // offset that counts what is already in the buffer. m_position itself moves only after
            // the loop.
            const ssize_t n = ::pread(m_descriptor->fd(), static_cast<uint8_t*>(dest) + done, count - done,
                                      static_cast<off_t>(m_position + done));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            // Zero is the end of the file and a negative value an error; both end the loop, and
            // the caller sees just the shorter count.
            if (n <= 0) {
                break;
            }
            done += static_cast<size_t>(n);
        }
        m_position += done;
        return done;
    }

    uint64_t getLength() const override
    {
        struct stat info {};
        if (fstat(m_descriptor->fd(), &info) != 0 || info.st_size < 0) {
            return 0;
        }
        return static_cast<uint64_t>(info.st_size);
    }

    bool seek(int64_t offset, SeekFrom from) override
    {
        // The length costs a system call and matters only for a seek from the end, so the other
        // cases pass 0.
        const int64_t target = seekTarget(offset, from, m_position, from == SeekFrom::end ? getLength() : 0);
        if (target < 0) {
            return false;
        }
        m_position = static_cast<uint64_t>(target);
        return true;
    }

    uint64_t getPosition() const override { return m_position; }

    std::unique_ptr<File> reopen() const override { return std::make_unique<DiskFile>(m_descriptor); }

    bool removed() const override
    {
        struct stat info {};
        // A link count of 0 means that no folder entry names the file any more, though the
        // descriptor keeps it open. A failed fstat answers false.
        return fstat(m_descriptor->fd(), &info) == 0 && info.st_nlink == 0;
    }

private:
    std::shared_ptr<const Descriptor> m_descriptor;
    uint64_t m_position = 0;
};

class MemoryFile final : public File {
public:
    MemoryFile(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    size_t read(void* dest, size_t count) override
    {
        if (m_position >= m_size) {
            return 0;
        }
        // The early return above keeps this unsigned subtraction from wrapping after a seek past
        // the end.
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

    std::unique_ptr<File> reopen() const override { return std::make_unique<MemoryFile>(m_data, m_size); }

private:
    const uint8_t* m_data;
    uint64_t m_size;
    uint64_t m_position = 0;
};

}  // namespace

std::unique_ptr<File> openDiskFile(const std::string& path, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    // Owned from here on, so the early return below closes it.
    auto descriptor = std::make_shared<const Descriptor>(fd);
    struct stat info {};
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        // A directory passes open and fstat without an error, so EISDIR is supplied by hand;
        // otherwise errno from fstat gives the reason.
        error = S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : std::strerror(errno);
        return nullptr;
    }
    return std::make_unique<DiskFile>(std::move(descriptor));
}

std::unique_ptr<File> openMemoryFile(const uint8_t* data, size_t size)
{
    return std::make_unique<MemoryFile>(data, size);
}

}  // namespace platform
