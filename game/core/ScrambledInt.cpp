/*
 * Hides a counter by storing it XOR-ed with a fresh random key among decoy words; each set
 * replaces both, and get XORs them back.
 */
#include "game/core/ScrambledInt.h"

#include "platform/Random.h"

ScrambledInt::ScrambledInt(int32_t value)
{
    // The two decoy blocks are filled alternately; the order fixes which draws land where.
    for (int i = 0; i < 32; ++i) {
        words[i] = randomWord();
        words[33 + i] = randomWord();
    }
    // set() replaces this key at once, but its 32 draws still advance the random sequence.
    words[KEY_WORD] = randomWord();
    set(value);
}

int32_t ScrambledInt::get() const
{
    return static_cast<int32_t>(words[VALUE_WORD] ^ words[KEY_WORD]);
}

void ScrambledInt::set(int32_t value)
{
    uint32_t key = randomWord();
    words[KEY_WORD] = key;
    words[VALUE_WORD] = static_cast<uint32_t>(value) ^ key;
}

// Added as unsigned, since signed overflow is undefined: 2147483647 plus 1 gives -2147483648.
void ScrambledInt::add(int32_t amount)
{
    set(static_cast<int32_t>(static_cast<uint32_t>(get()) + static_cast<uint32_t>(amount)));
}

uint32_t ScrambledInt::randomWord()
{
    uint32_t result = 0;
    for (int i = 0; i < 32; ++i) {
        result = (result << 1) | static_cast<uint32_t>(platform::rand() & 1);
    }
    return result;
}
