#pragma once
// The hall-of-fame name entry of one player whose score beats the tenth entry: an
// on-screen keyboard typed with the mouse or the keyboard. "end" (or Enter) stores the
// entry at the player's place, moving the lower entries down, and seals it; Escape leaves
// the hall of fame as it was.
//
// The seal: 32 random words, the first 32 bytes then overwritten with the MD5 digest (in
// lower-case hexadecimal) of SEAL_CONSTANT, the record's title and version, and the
// entry's name, score, wave, difficulty, players and time, all as text and joined with
// nothing between them. A player whose record option `unsealed` is set gets 32 words of 1.
#include "game/core/Context.h"

#include <cstddef>
#include <cstdint>
#include <string>

class ContextEnterName final : public Context {
public:
    static constexpr std::size_t MAX_NAME = 15;  // characters
    // Fixed for good: another value gives other seals for the same entries.
    static constexpr int32_t SEAL_CONSTANT = 1587671053;
    // The characters of the keyboard's Backspace and Enter.
    static constexpr char CHAR_BACKSPACE = 8;
    static constexpr char CHAR_ENTER = 13;
    static constexpr const char* NO_NAME = "mystery player";

    // player: 0 left, 1 right, in the running game.
    explicit ContextEnterName(int player);

    void update() override;
    // A typed character: Enter stores and closes, Backspace takes the last one back, any
    // other is added while the name is shorter than MAX_NAME.
    void onKey(char c);
    void storeEntry();
    void finish() override;

    int player;
    std::string name;
    int position;  // 0 to 9: the place the entry takes

private:
    int32_t score() const;
    // The score still beats the tenth entry: with two players, the first one's entry may
    // have pushed the second one's score out of the ten.
    bool qualifies() const;
};

// "first place" ... "tenth place", by position.
extern const char* const placeNames[10];
