// The profile functions on a configuration file as a user or a damaged disk may leave it.
// The input's first line names what to write, "section|key|value"; the rest is the file.
// After reading, writing and reading back: what was written reads back, and the file
// differs from the old one only by that key's line (replaced in place, or added with its
// section), every other line byte for byte with its own line end.
#include "platform/Profile.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Each line with its own line end.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, next - start));
        start = next;
    }
    return lines;
}

// "\r\n", "\n" or nothing.
std::string endOf(const std::string& line)
{
    if (line.empty() || line.back() != '\n') return "";
    return line.size() >= 2 && line[line.size() - 2] == '\r' ? "\r\n" : "\n";
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string trimmed(std::string s)
{
    while (!s.empty() && isBlank(s.front())) s.erase(s.begin());
    while (!s.empty() && isBlank(s.back())) s.pop_back();
    return s;
}

// A name that a profile line can hold: no line breaks, brackets, equals signs or leading
// comment mark, no blanks at its ends.
std::string asName(std::string s, const char* fallback)
{
    std::string out;
    for (char c : s) {
        if (c != '\r' && c != '\n' && c != '[' && c != ']' && c != '=') out += c;
    }
    out = trimmed(out);
    while (!out.empty() && out.front() == ';') out = trimmed(out.substr(1));
    return out.empty() ? fallback : out;
}

// A value that reads back as written: no line breaks, no blanks at its ends, not wrapped
// in a pair of quotes, within the length a read takes.
std::string asValue(std::string s)
{
    std::string out;
    for (char c : s) {
        if (c != '\r' && c != '\n') out += c;
    }
    for (;;) {
        out = trimmed(out);
        if (out.size() > platform::PROFILE_VALUE_MAX) {
            out.resize(platform::PROFILE_VALUE_MAX);
            continue;
        }
        if (out.size() >= 2 && (out.front() == '"' || out.front() == '\'') && out.back() == out.front()) {
            out.pop_back();
            continue;
        }
        return out;
    }
}

void check(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string request = newline == std::string::npos ? "" : input.substr(0, newline);
    const std::string before = newline == std::string::npos ? input : input.substr(newline + 1);
    const std::size_t bar1 = request.find('|');
    const std::size_t bar2 = bar1 == std::string::npos ? std::string::npos : request.find('|', bar1 + 1);
    const std::string section = asName(request.substr(0, bar1), "Vyn");
    const std::string key = asName(bar1 == std::string::npos ? "" : request.substr(bar1 + 1, bar2 - bar1 - 1), "k");
    const std::string value = asValue(bar2 == std::string::npos ? "" : request.substr(bar2 + 1));

    static const std::string path =
        (std::filesystem::temp_directory_path() / ("fuzz_profile_" + std::to_string(getpid()) + ".ini")).string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << before;
    }
    platform::getProfileString(section, key, "", path);
    check(platform::writeProfileString(section, key, value, path));
    check(platform::getProfileString(section, key, "default", path) == value);
    const std::string after = readAll(path);
    std::filesystem::remove(path);

    std::vector<std::string> old = linesOf(before);
    const std::vector<std::string> now = linesOf(after);
    // Added lines end as the first line does.
    const std::string eol = old.empty() || endOf(old.front()).empty() ? "\r\n" : endOf(old.front());
    const std::string entry = key + "=" + value;
    check(now.size() >= old.size() && now.size() - old.size() <= 2);
    const std::size_t added = now.size() - old.size();
    std::size_t i = 0;
    while (i < old.size() && i < now.size() && old[i] == now[i]) ++i;
    // A last line without a line end gets one when a line is added after it.
    if (added > 0 && i + 1 == old.size() && endOf(old[i]).empty() && now[i] == old[i] + eol) ++i;
    if (added == 0) {
        // Replaced in place, keeping the line's own end (or already what was written).
        if (i == old.size()) return 0;
        check(now[i] == entry + endOf(old[i]));
        ++i;
    } else if (added == 1) {
        check(now[i] == entry + eol);
    } else {
        check(i == old.size() && now[i] == "[" + section + "]" + eol && now[i + 1] == entry + eol);
    }
    for (std::size_t k = i; k < old.size(); ++k) {
        check(old[k] == now[k + added]);
    }
    return 0;
}
