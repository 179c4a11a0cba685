/*
 * Checks the machine's figures and the headless message box. Memory sizes come as 64-bit values
 * but are clamped to int32_t, so one that is too large becomes the maximum. The real machine is
 * tested by limits and relations between its figures, since the numbers differ from one machine to
 * the next.
 */
#include "platform/SystemInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/Backend.h"
#include "platform/MessageBox.h"

namespace {

TEST(SystemInfo, MemoryFiguresAreClampedNotCut)
{
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    const std::pair<uint64_t, int32_t> cases[] = {
        {0, 0},
        {12345, 12345},
        {static_cast<uint64_t>(MAX), MAX},
        {static_cast<uint64_t>(MAX) + 1, MAX},
        {(uint64_t {1} << 32) + 5, MAX},  // cut to 32 bits this would read as 5
        {std::numeric_limits<uint64_t>::max(), MAX},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(platform::clampToInt32(value), expected) << value;
}

TEST(SystemInfo, DescribesThisMachine)
{
    platform::SystemVersion version = platform::systemVersion();
    EXPECT_EQ(version.systemName, "Linux");
    EXPECT_GT(version.major, 0);
    EXPECT_FALSE(version.versionText.empty());

    platform::MemoryStatus memory = platform::memoryStatus();
    EXPECT_GE(memory.memoryLoad, 0);
    EXPECT_LE(memory.memoryLoad, 100);
    EXPECT_GT(memory.totalPhys, 0);
    EXPECT_LE(memory.availPhys, memory.totalPhys);
    // The page file total is expected to count physical memory as well, so it cannot be the
    // smaller one.
    EXPECT_LE(memory.totalPhys, memory.totalPageFile);
    EXPECT_LE(memory.availPageFile, memory.totalPageFile);
    EXPECT_GT(memory.totalVirtual, 0);
    EXPECT_LE(memory.availVirtual, memory.totalVirtual);
}

TEST(MessageBox, HeadlessBoxGoesToStandardErrorWithoutBlocking)
{
    platform::BackendKind previous = platform::backend();
    platform::setBackend(platform::BackendKind::Headless);
    ::testing::internal::CaptureStderr();
    // Returning at all is part of the test, as a box waiting for an answer would hang it. The
    // inner line break is kept and one is added at the end.
    platform::showMessageBox("Error", "Line one.\n Line two.", platform::MessageIcon::Error);
    std::string err = ::testing::internal::GetCapturedStderr();
    platform::setBackend(previous);
    EXPECT_EQ(err, "[Error] Line one.\n Line two.\n");
}

}  // namespace
