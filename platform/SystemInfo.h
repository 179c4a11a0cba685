#pragma once
// What the engine logs about the machine at start-up.
#include <cstdint>
#include <string>

namespace platform {

struct SystemVersion {
    int major = 0;
    int minor = 0;
    int build = 0;
    std::string systemName;   // the kernel's name, "Linux"
    std::string versionText;  // the kernel's build text
};

// Memory figures in bytes, each clamped to what a signed 32-bit number holds.
struct MemoryStatus {
    int32_t memoryLoad = 0;  // per cent of physical memory in use
    int32_t totalPhys = 0;
    int32_t availPhys = 0;
    int32_t totalPageFile = 0;  // physical memory and swap together
    int32_t availPageFile = 0;
    int32_t totalVirtual = 0;  // the address space a process may use
    int32_t availVirtual = 0;
};

SystemVersion systemVersion();
MemoryStatus memoryStatus();

// A count clamped into 0..INT32_MAX rather than cut to its low 32 bits.
int32_t clampToInt32(uint64_t value);

}  // namespace platform
