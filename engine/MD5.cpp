/*
 * Computes an MD5 digest over data given in pieces. update() keeps a running bit count and gathers
 * bytes in buffer, and transform() mixes each full block of 64 into the four state words. final()
 * pads the message, adds its length and returns 32 lowercase hex digits. It feeds the padding
 * through update() and so changes the state: call it once, after all the data.
 */
#include "engine/MD5.h"

#include <cstring>

namespace {

constexpr uint32_t SINE_TABLE[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// Left-rotation amounts, four per round.
constexpr unsigned SHIFTS[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// n must be 1 to 31, since shifting a 32-bit value by 32 is undefined; the SHIFTS amounts lie
// between 4 and 23.
constexpr uint32_t rotateLeft(uint32_t x, unsigned n)
{
    return (x << n) | (x >> (32 - n));
}

// Built byte by byte, so the result does not depend on the machine's byte order or on p's
// alignment.
uint32_t readLittleEndian(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

MD5::MD5() : state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}
{
}

void MD5::transform(const uint8_t block[64])
{
    uint32_t x[16];
    for (int i = 0; i < 16; ++i) {
        x[i] = readLittleEndian(block + 4 * i);
    }
    uint32_t a = state[0];
    uint32_t b = state[1];
    uint32_t c = state[2];
    uint32_t d = state[3];
    for (unsigned i = 0; i < 64; ++i) {
        uint32_t f;
        unsigned word;
        unsigned round = i / 16;
        if (round == 0) {
            f = (b & c) | (~b & d);
            word = i;
        } else if (round == 1) {
            f = (b & d) | (c & ~d);
            // Each round visits all 16 words in its own order; this one starts at i = 16 with word
            // 81 % 16 = 1, then 86 % 16 = 6.
            word = (5 * i + 1) % 16;
        } else if (round == 2) {
            f = b ^ c ^ d;
            word = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            word = (7 * i) % 16;
        }
        // The sums are meant to wrap modulo 2^32, which unsigned arithmetic guarantees.
        uint32_t next = b + rotateLeft(a + f + SINE_TABLE[i] + x[word], SHIFTS[round][i % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void MD5::update(const char* data, unsigned length)
{
    const auto* input = reinterpret_cast<const uint8_t*>(data);
    // Bytes already waiting in buffer: after 70 bytes the count is 560 bits, and 560 >> 3 = 70, &
    // 0x3F = 6.
    unsigned index = (count[0] >> 3) & 0x3F;
    uint32_t bits = static_cast<uint32_t>(length) << 3;
    count[0] += bits;
    // A sum smaller than what was added has wrapped, so one is carried to the high word.
    if (count[0] < bits) {
        ++count[1];
    }
    // Adds the top three bits that the shift by 3 dropped: a length of 536870912 gives bits = 0
    // and 1 here.
    count[1] += static_cast<uint32_t>(length) >> 29;

    unsigned room = 64 - index;
    unsigned i = 0;
    if (length >= room) {
        std::memcpy(buffer + index, input, room);
        transform(buffer);
        // Whole blocks are hashed straight from the input. With 10 bytes waiting and a length of
        // 200, room is 54, blocks start at 54 and 118, and 18 bytes remain from 182.
        for (i = room; i + 63 < length; i += 64) {
            transform(input + i);
        }
        index = 0;
    }
    // If no block was filled, i is still 0 and the bytes join those already waiting.
    if (length > i) {
        std::memcpy(buffer + index, input + i, length - i);
    }
}

void MD5::updateString(const std::string& text)
{
    update(text.data(), static_cast<unsigned>(text.size()));
}

std::string MD5::final()
{
    uint8_t bitCount[8];
    for (int i = 0; i < 8; ++i) {
        // Saved low byte first, before the padding below is itself added to count.
        bitCount[i] = static_cast<uint8_t>(count[i / 4] >> (8 * (i % 4)));
    }
    // 0x80, then zeros up to 56 bytes modulo 64, then the bit count.
    static const uint8_t padding[64] = {0x80};
    unsigned index = (count[0] >> 3) & 0x3F;
    // Leaves exactly 8 bytes for the length: index 3 takes 53 to reach 56, while index 60 has no
    // room and takes 60 to reach 120, which is 56 in the next block.
    unsigned padLength = index < 56 ? 56 - index : 120 - index;
    update(reinterpret_cast<const char*>(padding), padLength);
    update(reinterpret_cast<const char*>(bitCount), 8);

    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (uint32_t word : state) {
        // Low byte first, so a word 0x67452301 prints as "01234567".
        for (int byte = 0; byte < 4; ++byte) {
            unsigned value = (word >> (8 * byte)) & 0xFF;
            text += digits[value >> 4];
            text += digits[value & 0x0F];
        }
    }
    return text;
}
