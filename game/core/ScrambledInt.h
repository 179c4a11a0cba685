#pragma once
// A signed 32-bit counter whose plain value never stands in memory: it is held XOR-ed
// with a random key, and key and scrambled value sit at fixed places among 64 random
// decoy words. Every change draws a new key. Never written to a file.
#include <cstdint>

class ScrambledInt {
public:
    explicit ScrambledInt(int32_t value = 0);

    int32_t get() const;
    void set(int32_t value);
    // Wraps as 32-bit two's-complement arithmetic.
    void add(int32_t amount);

    // A word of the low bits of 32 draws of platform::rand(), the first draw giving the
    // top bit.
    static uint32_t randomWord();

    static constexpr int WORDS = 66;
    static constexpr int KEY_WORD = 32;
    static constexpr int VALUE_WORD = 65;

    // Decoys in 0..31 and 33..64.
    uint32_t words[WORDS];
};

static_assert(sizeof(ScrambledInt) == 264);
