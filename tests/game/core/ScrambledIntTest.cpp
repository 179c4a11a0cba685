/*
 * Pins down how ScrambledInt uses the random generator: how a word is built from single draws,
 * where the constructor puts each word, and what a change replaces. wordsAfterSeed computes the
 * same words independently, so after seeding again the tests can compare them one by one. The
 * order and number of draws are therefore part of what is checked.
 */
#include "game/core/ScrambledInt.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

namespace {

// The words that randomWord gives for the next n calls after srand(seed).
std::vector<uint32_t> wordsAfterSeed(uint32_t seed, int n)
{
    platform::srand(seed);
    std::vector<uint32_t> words;
    for (int i = 0; i < n; ++i) {
        uint32_t word = 0;
        for (int bit = 0; bit < 32; ++bit) {
            // Each word takes 32 draws, and doubling first makes the first draw end up in bit 31.
            word = word * 2 + static_cast<uint32_t>(platform::rand() % 2);
        }
        words.push_back(word);
    }
    return words;
}

}  // namespace

TEST(ScrambledInt, RandomWordTakesTheLowBitOfEachDrawTopBitFirst)
{
    platform::srand(1);
    int firstDraw = platform::rand();
    platform::srand(1);
    uint32_t word = ScrambledInt::randomWord();
    EXPECT_EQ(word >> 31, static_cast<uint32_t>(firstDraw & 1));
    EXPECT_EQ(word, wordsAfterSeed(1, 1)[0]);
    platform::srand(1);
    EXPECT_EQ(ScrambledInt::randomWord(), word);
}

TEST(ScrambledInt, ConstructionPlacesDecoysKeyAndValueInDrawOrder)
{
    // 64 decoys, the first key and the key from set() make 66 words; the 67th shows where the
    // generator must stand afterwards.
    const std::vector<uint32_t> expected = wordsAfterSeed(77, 67);
    platform::srand(77);
    ScrambledInt counter(-12345);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(counter.words[i], expected[2 * i]) << i;
        EXPECT_EQ(counter.words[33 + i], expected[2 * i + 1]) << i;
    }
    // The first key drawn is replaced by the one that set() draws.
    EXPECT_EQ(counter.words[ScrambledInt::KEY_WORD], expected[65]);
    // The value is stored XORed with its key, so the same key brings it back.
    EXPECT_EQ(counter.words[ScrambledInt::VALUE_WORD], static_cast<uint32_t>(-12345) ^ expected[65]);
    // 66 words were drawn, no more.
    EXPECT_EQ(ScrambledInt::randomWord(), expected[66]);
}

TEST(ScrambledInt, HoldsEveryValue)
{
    for (int32_t value : {0, 1, -1, -12345, INT_MAX, INT_MIN}) {
        ScrambledInt counter(value);
        EXPECT_EQ(counter.get(), value);
    }
}

TEST(ScrambledInt, EveryChangeDrawsANewKey)
{
    ScrambledInt counter(5);
    uint32_t key = counter.words[ScrambledInt::KEY_WORD];
    uint32_t stored = counter.words[ScrambledInt::VALUE_WORD];
    uint32_t decoys[ScrambledInt::WORDS];
    std::memcpy(decoys, counter.words, sizeof decoys);
    // Setting the same value again leaves the key as the only reason for the stored word to
    // change.
    counter.set(5);
    EXPECT_EQ(counter.get(), 5);
    EXPECT_NE(counter.words[ScrambledInt::KEY_WORD], key);
    EXPECT_NE(counter.words[ScrambledInt::VALUE_WORD], stored);
    for (int i = 0; i < ScrambledInt::WORDS; ++i) {
        if (i != ScrambledInt::KEY_WORD && i != ScrambledInt::VALUE_WORD) {
            EXPECT_EQ(counter.words[i], decoys[i]) << i;
        }
    }
}

TEST(ScrambledInt, AddWrapsInTwosComplement)
{
    struct Case {
        int32_t start;
        int32_t amount;
        int32_t result;
    };
    // INT_MAX + 1 is undefined for plain signed int, but the counter must give INT_MIN, as
    // 0x7FFFFFFF + 1 = 0x80000000.
    for (Case c : {Case{0, -1, -1}, Case{3, 4, 7}, Case{INT_MAX, 1, INT_MIN}, Case{INT_MIN, -1, INT_MAX}}) {
        ScrambledInt counter(c.start);
        counter.add(c.amount);
        EXPECT_EQ(counter.get(), c.result) << c.start << " + " << c.amount;
    }
}

TEST(ScrambledInt, TwoCountersOfOneValueDiffer)
{
    ScrambledInt a(100);
    // There is no new seed in between, so the second counter gets later words of the same
    // sequence.
    ScrambledInt b(100);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(std::memcmp(a.words, b.words, sizeof a.words), 0);
}
