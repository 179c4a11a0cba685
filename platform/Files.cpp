/*
 * Checks, copies and replaces files by path. copyFile streams through a fixed buffer straight into
 * the destination, while replaceFile prepares the new contents beside the old ones. There the
 * order is write, fsync, close, rename, and a failure at one of these steps goes through discard,
 * which cleans up and reports the step.
 */
#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool fileExists(const std::string& path)
{
    struct stat info{};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool copyFile(const std::string& from, const std::string& to)
{
    if (!fileExists(from)) {
        return false;
    }
    std::FILE* in = std::fopen(from.c_str(), "rb");
    if (in == nullptr) {
        return false;
    }
    std::FILE* out = std::fopen(to.c_str(), "wb");
    if (out == nullptr) {
        std::fclose(in);
        return false;
    }
    bool ok = true;
    char buffer[16384];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        if (std::fwrite(buffer, 1, n, out) != n) {
            ok = false;
            break;
        }
    }
    // fread returns 0 for an error as well as at the end; ferror tells them apart.
    ok = ok && !std::ferror(in);
    std::fclose(in);
    // fclose flushes what is still buffered, so a full disk may show only here. It stands first in
    // the expression so that it runs even when ok is already false.
    ok = (std::fclose(out) == 0) && ok;
    return ok;
}

bool replaceFile(const std::string& path, const std::string& bytes, const char** failedStep)
{
    auto fail = [failedStep](const char* step) {
        if (failedStep != nullptr) *failedStep = step;
        return false;
    };
    mode_t mode = 0644;
    struct stat old{};
    if (stat(path.c_str(), &old) == 0) {
        // rename needs write permission on the folder, not on the file, so without this check a
        // read-only file would be replaced.
        if (access(path.c_str(), W_OK) != 0) return fail("not writable");
        mode = old.st_mode & 07777;
    }
    const std::string temporary = path + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return fail("create");
    // Leaves no temporary file behind and keeps the errno of the step that failed.
    auto discard = [&](const char* step, bool stillOpen) {
        const int reason = errno;
        if (stillOpen) close(fd);
        unlink(temporary.c_str());
        errno = reason;
        return fail(step);
    };
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A return of 0 sets no errno, so a reason is supplied for the caller.
            if (n == 0) errno = ENOSPC;
            return discard("write", true);
        }
        written += static_cast<size_t>(n);
    }
    // The umask may have narrowed the mode the file was made with.
    fchmod(fd, mode);
    if (fsync(fd) != 0) return discard("write", true);
    // close has already been called here, so discard must not close the same number again.
    if (close(fd) != 0) return discard("write", false);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) return discard("rename", false);
    return true;
}

}  // namespace platform
