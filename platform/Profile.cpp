#include "platform/Profile.h"

#include "platform/Files.h"

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// One line of the file as it stands: its text and its own line end ("\r\n", "\n", or
// nothing for a last line without one), which a write keeps.
struct Line {
    std::string text;
    std::string eol;
};

struct ParsedFile {
    std::vector<Line> lines;
    // The first line end of the file, given to the lines a write adds.
    std::string eol = "\r\n";
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> readWhole(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        return std::nullopt;
    }
    std::string data;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        data.append(buffer, n);
    }
    std::fclose(f);
    return data;
}

ParsedFile parse(const std::string& data)
{
    ParsedFile file;
    bool eolSeen = false;
    std::size_t start = 0;
    while (start < data.size()) {
        std::size_t end = data.find('\n', start);
        if (end == std::string::npos) {
            file.lines.push_back({data.substr(start), ""});
            break;
        }
        std::size_t textEnd = end;
        bool crlf = end > start && data[end - 1] == '\r';
        if (crlf) {
            --textEnd;
        }
        std::string eol = crlf ? "\r\n" : "\n";
        if (!eolSeen) {
            file.eol = eol;
            eolSeen = true;
        }
        file.lines.push_back({data.substr(start, textEnd - start), eol});
        start = end + 1;
    }
    return file;
}

// The section name of a header line, if the line is one.
std::optional<std::string_view> sectionOf(std::string_view line)
{
    std::string_view t = trim(line);
    if (t.empty() || t.front() != '[') {
        return std::nullopt;
    }
    std::size_t close = t.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return trim(t.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> keyOf(std::string_view line)
{
    std::string_view t = trim(line);
    if (t.empty() || t.front() == ';') {
        return std::nullopt;
    }
    std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) {
        return std::nullopt;
    }
    return KeyLine{trim(t.substr(0, eq)), trim(t.substr(eq + 1))};
}

struct Location {
    // Index of the first matching section's header, if any.
    std::optional<std::size_t> section;
    // Index of the key's line in the first section that holds it, if any.
    std::optional<std::size_t> key;
    // Index of the last key line of the first matching section (or its header).
    std::size_t lastKeyOfSection = 0;
};

Location locate(const ParsedFile& file, std::string_view section, std::string_view key)
{
    Location where;
    bool inMatch = false;
    bool inFirst = false;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const std::string& text = file.lines[i].text;
        if (auto name = sectionOf(text)) {
            inMatch = sameName(*name, section);
            inFirst = inMatch && !where.section;
            if (inFirst) {
                where.section = i;
                where.lastKeyOfSection = i;
            }
            continue;
        }
        if (!inMatch) {
            continue;
        }
        auto entry = keyOf(text);
        if (!entry) {
            continue;
        }
        if (inFirst) {
            where.lastKeyOfSection = i;
        }
        if (!where.key && sameName(entry->key, key)) {
            where.key = i;
        }
    }
    return where;
}

std::string unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (value.size() > PROFILE_VALUE_MAX) {
        value = value.substr(0, PROFILE_VALUE_MAX);
    }
    return std::string(value);
}

}  // namespace

std::string getProfileString(const std::string& section, const std::string& key,
                             const std::string& defaultValue, const std::string& path)
{
    auto data = readWhole(path);
    if (!data) {
        return defaultValue.substr(0, PROFILE_VALUE_MAX);
    }
    ParsedFile file = parse(*data);
    Location where = locate(file, section, key);
    if (!where.key) {
        return defaultValue.substr(0, PROFILE_VALUE_MAX);
    }
    return unquote(keyOf(file.lines[*where.key].text)->value);
}

bool writeProfileString(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& path)
{
    ParsedFile file;
    if (auto data = readWhole(path)) {
        file = parse(*data);
    }
    std::string entry = key + "=" + value;
    Location where = locate(file, section, key);
    // A line added after a last line without a line end gives that line one.
    auto insertAt = [&file](std::size_t at, std::string text) {
        if (at == file.lines.size() && at > 0 && file.lines.back().eol.empty()) {
            file.lines.back().eol = file.eol;
        }
        file.lines.insert(file.lines.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), file.eol});
    };
    if (where.key) {
        file.lines[*where.key].text = entry;
    } else if (where.section) {
        insertAt(where.lastKeyOfSection + 1, entry);
    } else {
        insertAt(file.lines.size(), "[" + section + "]");
        insertAt(file.lines.size(), entry);
    }

    std::string out;
    for (const Line& line : file.lines) {
        out += line.text;
        out += line.eol;
    }
    // Whole or not at all: a full disk must not leave the file cut in the middle of a line.
    return replaceFile(path, out);
}

}  // namespace platform
