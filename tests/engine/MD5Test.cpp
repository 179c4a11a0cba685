/*
 * Checks the MD5 digest against known results and against itself. The inputs aim at the places
 * where a block-wise hash can go wrong: lengths near the 64-byte block, data arriving in pieces,
 * and bytes that are zero or above 127.
 */
#include "engine/MD5.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Uses a new MD5 for each text, so no state carries over from one digest to the next.
std::string digestOf(const std::string& text)
{
    MD5 md5;
    md5.updateString(text);
    return md5.final();
}

}  // namespace

TEST(MD5, PublishedTestSuite)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(digestOf(text), digest) << '"' << text << '"';
    }
}

TEST(MD5, LengthsAroundTheBlockAndPaddingBoundaries)
{
    // Padding adds one byte and an 8-byte length. 55 + 1 + 8 = 64 still fits one block, while 56
    // spills into a second; at 64 the data fills its block and the padding gets one of its own.
    const std::pair<std::size_t, std::string> cases[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"}, {56, "3b0c8ac703f828b04c6c197006d17218"},
        {63, "b06521f39153d618550606be297466d5"}, {64, "014842d480b571495a4a0363793f7367"},
        {65, "c743a45e0d2e6a95cb859adae0248435"}, {1000, "cabe45dcc9ae5b66ba86600cca6b8ba8"},
    };
    for (const auto& [length, digest] : cases) {
        EXPECT_EQ(digestOf(std::string(length, 'a')), digest) << length;
    }
}

TEST(MD5, SplitUpdatesGiveTheSameDigest)
{
    std::string text;
    for (int i = 0; i < 300; ++i) {
        // 7 is odd, so the first 256 bytes are all different, and a swapped or repeated piece
        // would change the digest.
        text += static_cast<char>(i * 7 + 3);
    }
    const std::string whole = digestOf(text);
    // Splits that end inside a block, exactly at a block's end, and empty pieces.
    for (std::size_t first : {0u, 1u, 55u, 63u, 64u, 65u, 128u, 200u}) {
        for (std::size_t second : {0u, 1u, 64u, 70u}) {
            if (first + second > text.size()) {
                continue;
            }
            // With 55 and 64, for example, the second piece completes the first block with 9 bytes
            // and leaves 55 waiting for the third.
            MD5 md5;
            md5.update(text.data(), static_cast<unsigned>(first));
            md5.update(text.data() + first, static_cast<unsigned>(second));
            md5.update(text.data() + first + second, static_cast<unsigned>(text.size() - first - second));
            EXPECT_EQ(md5.final(), whole) << first << "+" << second;
        }
    }
    MD5 bytewise;
    for (char c : text) {
        bytewise.update(&c, 1);
    }
    EXPECT_EQ(bytewise.final(), whole);
}

TEST(MD5, BytesWithTheHighBitSetAndNuls)
{
    const char bytes[] = {'\0', '\x80', '\xff'};
    MD5 md5;
    // The length is passed explicitly because the array has no terminator and begins with a zero
    // byte.
    md5.update(bytes, 3);
    EXPECT_EQ(md5.final(), "edaa0390b22ab88b20932fa7a5e019ff");
}
