/*
 * Splits a log into lines and searches them. The yes-or-no searches rest on the index searches,
 * where an index equal to the number of lines means not found.
 */
#include "tests/support/LogLines.h"

#include <algorithm>
#include <sstream>

#include "tests/support/TempWorkDir.h"

std::vector<std::string> logLines(const std::string& fileName)
{
    std::istringstream in(readFileBytes(fileName));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // getline removes only the LF, so the CR is cut here; without this, exact matches would
        // fail. Blank lines are kept and count in the indexes.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

size_t lineIndex(const std::vector<std::string>& lines, const std::string& line)
{
    return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

size_t lineIndexWith(const std::vector<std::string>& lines, const std::string& part)
{
    const auto holds = [&part](const std::string& line) { return line.find(part) != std::string::npos; };
    return static_cast<size_t>(std::find_if(lines.begin(), lines.end(), holds) - lines.begin());
}

bool hasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return lineIndex(lines, line) < lines.size();
}

bool hasLineWith(const std::vector<std::string>& lines, const std::string& part)
{
    return lineIndexWith(lines, part) < lines.size();
}

bool logHas(const std::string& line)
{
    // Reads the file again at each call, so lines written since the last call are seen.
    return hasLine(logLines(), line);
}
