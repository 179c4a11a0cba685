#pragma once
// One place of the hall of fame as it stands in the record file: 164 bytes, integers
// 32-bit little-endian.
#include <cstddef>
#include <cstdint>
#include <string>

struct HallOfFameEntry {
    static constexpr std::size_t NAME_SIZE = 16;
    static constexpr std::size_t SEAL_WORDS = 32;

    // The name as text, read only within its field even when the record holds no NUL.
    std::string nameText() const;

    // NUL-terminated, at most 15 characters.
    char name[NAME_SIZE];
    int32_t score;
    // 1 to 110.
    int32_t wave;
    // 0 rookie, 1 veteran.
    int32_t difficulty;
    // Players who joined the game, 1 or 2.
    int32_t players;
    // Seconds since 1970-01-01 00:00 UTC.
    int32_t time;
    uint32_t seal[SEAL_WORDS];
};

static_assert(sizeof(HallOfFameEntry) == 164);
static_assert(offsetof(HallOfFameEntry, name) == 0);
static_assert(offsetof(HallOfFameEntry, score) == 16);
static_assert(offsetof(HallOfFameEntry, wave) == 20);
static_assert(offsetof(HallOfFameEntry, difficulty) == 24);
static_assert(offsetof(HallOfFameEntry, players) == 28);
static_assert(offsetof(HallOfFameEntry, time) == 32);
static_assert(offsetof(HallOfFameEntry, seal) == 36);
