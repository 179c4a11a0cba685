/*
 * Turns the text of settings entries into typed values and back. Each typed reader fetches the raw
 * text, takes the caller's default when it is empty, converts it, and writes the value in its
 * normal spelling before returning it. The number parsers use only the numeric start of the text,
 * so "12px" reads as 12. No setting is cached here: every read goes through the profile functions
 * again.
 */
#include "engine/Config.h"

#include "platform/Profile.h"

#include <charconv>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace config {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string readRaw(const std::string& section, const std::string& key)
{
    return platform::getProfileString(section, key, "", FILE_PATH);
}

void write(const std::string& section, const std::string& key, const std::string& value)
{
    // A file that cannot be written leaves the values read in use.
    platform::writeProfileString(section, key, value, FILE_PATH);
}

// The decimal point must not depend on the locale the program runs in.
locale_t cLocale()
{
    // Built on the first call and kept until the program ends, so callers must not free it.
    static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

int parseInt(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Out-of-range values stop at the nearest limit rather than wrapping.
    long long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // The cap is one past INT_MAX so that "-2147483648" still comes out exactly; a positive
        // 2147483648 is lowered after the sign is applied. Capping at each digit also keeps the
        // multiplication from overflowing, however long the text is.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        value = INT_MAX;
    }
    return static_cast<int>(value);
}

std::optional<double> parseReal(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "-" and
    // "." are refused.
    if (digits == 0) {
        return std::nullopt;
    }
    // An exponent counts only when digits follow its letter and sign.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // A second index looks ahead, and i moves only once a digit is found: "2e+" is cut back to
        // "2".
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) {
                ++j;
            }
            i = j;
        }
    }
    // Only a plain decimal number reaches the converter, which rounds it correctly and
    // gives infinity or zero for values out of range, as "%lf" does.
    std::string number(text.substr(0, i));
    return strtod_l(number.c_str(), nullptr, cLocale());
}

std::string formatReal(double value)
{
    // The largest double has 309 digits before the point; with sign, point and eight decimals that
    // makes 319 characters. to_chars adds no terminator, so the string is built up to end.
    char buffer[512];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 8);
    if (error != std::errc()) {
        return "0.00000000";
    }
    return std::string(buffer, end);
}

bool readYesNo(const std::string& section, const std::string& key, bool def)
{
    std::string text = readRaw(section, key);
    bool value = text.empty() ? def : text[0] == 'Y';
    write(section, key, value ? "Yes" : "No");
    return value;
}

int readInt(const std::string& section, const std::string& key, int def)
{
    std::string text = readRaw(section, key);
    int value = text.empty() ? def : parseInt(text);
    write(section, key, std::to_string(value));
    return value;
}

uint16_t readInt16(const std::string& section, const std::string& key, uint16_t def)
{
    std::string text = readRaw(section, key);
    // Only the low 16 bits survive: 65537 becomes 1 and -1 becomes 65535.
    uint16_t value = text.empty() ? def : static_cast<uint16_t>(static_cast<unsigned>(parseInt(text)));
    write(section, key, std::to_string(static_cast<unsigned>(value)));
    return value;
}

double readReal(const std::string& section, const std::string& key, double def)
{
    std::string text = readRaw(section, key);
    double value = def;
    // Text that cannot be parsed leaves the default in value, and the write below then replaces
    // that text.
    if (!text.empty()) {
        if (auto parsed = parseReal(text)) {
            value = *parsed;
        }
    }
    // The caller gets the unrounded value, but the file keeps eight decimals: 0.123456789 is
    // stored as 0.12345679.
    write(section, key, formatReal(value));
    return value;
}

std::string readText(const std::string& section, const std::string& key, const std::string& def)
{
    std::string text = readRaw(section, key);
    std::string value = text.empty() ? def : text;
    write(section, key, value);
    return value;
}

}  // namespace config
