/*
 * Looks up the character of a key code in two arrays of 256 entries, one without and one with
 * Shift, which are filled at compile time from a short list of keys. Codes the list does not name
 * keep the value 0, the answer for no character.
 */
#include "platform/KeyAscii.h"

namespace platform {

namespace {

// One key's code with its two characters. A key that Shift does not change repeats its character,
// as code 1 gives 27 in both.
struct KeyCharacters {
    int code;
    char plain;
    char shifted;
};

// The keys that give a character; the keypad's digits and point give none, as they move
// the cursor while Num Lock is not taken into account.
constexpr KeyCharacters CHARACTERS[] = {
    {1, 27, 27},     {2, '1', '!'},   {3, '2', '@'},   {4, '3', '#'},    {5, '4', '$'},   {6, '5', '%'},
    {7, '6', '^'},   {8, '7', '&'},   {9, '8', '*'},   {10, '9', '('},   {11, '0', ')'},  {12, '-', '_'},
    {13, '=', '+'},  {14, 8, 8},      {15, '\t', '\t'}, {16, 'q', 'Q'},  {17, 'w', 'W'},  {18, 'e', 'E'},
    {19, 'r', 'R'},  {20, 't', 'T'},  {21, 'y', 'Y'},  {22, 'u', 'U'},   {23, 'i', 'I'},  {24, 'o', 'O'},
    {25, 'p', 'P'},  {26, '[', '{'},  {27, ']', '}'},  {28, 13, 13},     {30, 'a', 'A'},  {31, 's', 'S'},
    {32, 'd', 'D'},  {33, 'f', 'F'},  {34, 'g', 'G'},  {35, 'h', 'H'},   {36, 'j', 'J'},  {37, 'k', 'K'},
    {38, 'l', 'L'},  {39, ';', ':'},  {40, '\'', '"'}, {41, '`', '~'},   {43, '\\', '|'}, {44, 'z', 'Z'},
    {45, 'x', 'X'},  {46, 'c', 'C'},  {47, 'v', 'V'},  {48, 'b', 'B'},   {49, 'n', 'N'},  {50, 'm', 'M'},
    {51, ',', '<'},  {52, '.', '>'},  {53, '/', '?'},  {55, '*', '*'},   {57, ' ', ' '},  {74, '-', '-'},
    {78, '+', '+'},  {86, '\\', '|'},
};

struct Table {
    char plain[256] = {};
    char shifted[256] = {};

    constexpr Table()
    {
        // Runs in the compiler, as TABLE is constexpr, so a listed code outside the arrays stops
        // the build.
        for (const KeyCharacters& key : CHARACTERS) {
            plain[key.code] = key.plain;
            shifted[key.code] = key.shifted;
        }
    }
};

constexpr Table TABLE;

}  // namespace

char keyToAscii(int code, bool shift)
{
    // Keeps the index inside the arrays. Code 2 with shift gives '!'; code 200 passes this test
    // but is not listed, so it gives 0 too.
    if (code <= 0 || code >= 256) return 0;
    return shift ? TABLE.shifted[code] : TABLE.plain[code];
}

}  // namespace platform
