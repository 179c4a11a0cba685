/*
 * Gathers the kernel's version and the machine's memory figures from uname(), sysinfo(), the
 * address space limit and /proc. Both queries start from a zeroed structure and return it
 * unchanged when the system call fails, so callers get zeros rather than an error. Memory sums are
 * done in 64 bits and clamped only when stored.
 */
#include "platform/SystemInfo.h"

#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform {

namespace {

// A 64-bit process may address 128 TiB; a limit set on the address space is smaller.
uint64_t addressSpace()
{
    rlimit limit {};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return limit.rlim_cur;
    // 1 << 47 is 128 TiB; a 32-bit process is given 2 GiB.
    return sizeof(void*) >= 8 ? (uint64_t {1} << 47) : (uint64_t {1} << 31);
}

uint64_t addressSpaceInUse()
{
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (file == nullptr) return 0;
    // The first number in statm is the process's total virtual size, counted in pages.
    unsigned long long pages = 0;
    int got = std::fscanf(file, "%llu", &pages);
    std::fclose(file);
    long pageSize = sysconf(_SC_PAGESIZE);
    // An unreadable figure counts as 0 in use, so all of the address space is then reported
    // available.
    return got == 1 && pageSize > 0 ? pages * static_cast<uint64_t>(pageSize) : 0;
}

}  // namespace

int32_t clampToInt32(uint64_t value)
{
    constexpr uint64_t largest = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(value > largest ? largest : value);
}

SystemVersion systemVersion()
{
    SystemVersion version;
    utsname name {};
    if (uname(&name) != 0) return version;
    version.systemName = name.sysname;
    version.versionText = name.version;
    // The release reads "major.minor.build" and then anything.
    const char* p = name.release;
    int* parts[] = {&version.major, &version.minor, &version.build};
    // "6.8.0-45" gives 6, 8 and 0 and stops at the dash; "5.15" leaves build at 0.
    for (int* part : parts) {
        char* end = nullptr;
        long value = std::strtol(p, &end, 10);
        if (end == p) break;
        *part = static_cast<int>(value);
        p = end;
        if (*p != '.') break;
        p++;
    }
    return version;
}

MemoryStatus memoryStatus()
{
    MemoryStatus status;
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return status;
    // The kernel counts in units of mem_unit bytes; 0 is taken as 1 so that the figures are not
    // wiped out.
    uint64_t unit = info.mem_unit == 0 ? 1 : info.mem_unit;
    uint64_t totalPhys = info.totalram * unit;
    uint64_t availPhys = (info.freeram + info.bufferram) * unit;
    uint64_t totalSwap = info.totalswap * unit;
    uint64_t freeSwap = info.freeswap * unit;
    // Uses the unclamped figures, or the ratio would be wrong above 2 GiB. The division cuts down,
    // so the load rounds up: one third available gives 100 - 33 = 67.
    status.memoryLoad = totalPhys == 0 ? 0 : static_cast<int32_t>(100 - availPhys * 100 / totalPhys);
    status.totalPhys = clampToInt32(totalPhys);
    status.availPhys = clampToInt32(availPhys);
    status.totalPageFile = clampToInt32(totalPhys + totalSwap);
    status.availPageFile = clampToInt32(availPhys + freeSwap);
    uint64_t space = addressSpace();
    uint64_t used = addressSpaceInUse();
    status.totalVirtual = clampToInt32(space);
    // The test keeps the unsigned subtraction from wrapping round to a huge value.
    status.availVirtual = clampToInt32(used < space ? space - used : 0);
    return status;
}

}  // namespace platform
