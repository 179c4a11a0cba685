#pragma once
// The engine's settings file. Each engine service reads its keys while it is built, from
// a section named after its class, and writes every value back at once, so that after one
// start the file lists every key read with the value taken, in the order they were read.
//
// Rules per type (a missing or empty value keeps the default for every type):
// - yes/no: yes exactly when the text begins with an upper-case 'Y'; written "Yes"/"No";
// - integer: the decimal number at the start (optional sign, digits), 0 when there is
//   none; written "%d";
// - 16-bit integer: as integer, kept in 16 bits; written as the unsigned 16-bit value;
// - real: the decimal number at the start (optional sign, digits, optional fraction,
//   optional exponent); a text that does not begin with one keeps the default; written
//   with eight decimals ("0.04000000");
// - text: the value as it stands.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace config {

inline constexpr const char* FILE_PATH = "./Pluckstormbrood2.cfg";

bool readYesNo(const std::string& section, const std::string& key, bool def);
int readInt(const std::string& section, const std::string& key, int def);
uint16_t readInt16(const std::string& section, const std::string& key, uint16_t def);
double readReal(const std::string& section, const std::string& key, double def);
std::string readText(const std::string& section, const std::string& key, const std::string& def);

// The number readers on their own, for a value already read as text.
int parseInt(std::string_view text);
// Empty when the text does not begin with a decimal number; never accepts "inf", "nan"
// or hexadecimal forms.
std::optional<double> parseReal(std::string_view text);
std::string formatReal(double value);

}  // namespace config
