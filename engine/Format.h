#pragma once
// printf-style formatting into a new string, shared by every engine message.
#include <cstdarg>
#include <string>

std::string formatArgs(const char* fmt, va_list args);
