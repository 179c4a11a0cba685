#pragma once
// Reading and searching the engine's log, or any list of lines, in tests.
#include <cstddef>
#include <string>
#include <vector>

// The lines of the engine's log (CR LF ends removed).
std::vector<std::string> logLines(const std::string& fileName = "Pluckstormbrood2.log");

// Whether one of the lines is exactly `line`, or holds `part`.
bool hasLine(const std::vector<std::string>& lines, const std::string& line);
bool hasLineWith(const std::vector<std::string>& lines, const std::string& part);
// The same for the engine's log as it is now.
bool logHas(const std::string& line);

// The index of the first line that is exactly `line`, or that holds `part`; lines.size()
// when there is none, so that an order checked with less-than needs its last index below
// the size.
size_t lineIndex(const std::vector<std::string>& lines, const std::string& line);
size_t lineIndexWith(const std::vector<std::string>& lines, const std::string& part);
