#pragma once
// The one road of every fatal error: leave full screen, log, message boxes, crash copy of
// the log, and an immediate process exit with code -1. Also the check macros that word a
// failed device call, a failed assertion or any other check in the three report forms.
#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "platform/Result.h"

#define VYN_PRINTF_FORMAT(fmtIndex, firstArg) __attribute__((format(printf, fmtIndex, firstArg)))

class ErrorManager final {
public:
    // Report forms; each line after the first begins with one blank.
    static constexpr const char* DIRECTX_FORM = "Error: %s\n Statement: %s\n Function: %s()\n File: %s\n Line: %d";
    static constexpr const char* ASSERTION_FORM = DIRECTX_FORM;
    static constexpr const char* CHECK_FORM = "Error: %s\n Function: %s()\n File: %s\n Line: %d";
    static constexpr const char* RELEASE_NOTICE =
        "An error has occurred (detailed error information follows). Please check the documentation for getting help with this error.";

    ErrorManager();
    ~ErrorManager();
    ErrorManager(const ErrorManager&) = delete;
    ErrorManager& operator=(const ErrorManager&) = delete;

    // Formats the message printf-style and ends the process; never returns.
    [[noreturn]] void error(const char* fmt, ...) VYN_PRINTF_FORMAT(2, 3);

    // "NAME (description)" for a result code, or the unknown-code text.
    static std::string describeResult(HRESULT result);

    // The fatal road for an already formatted message; usable before the engine object
    // or its error service exists.
    [[noreturn]] static void fail(const std::string& message);

    // The draw service registers how to give the display back from full screen; the hook
    // itself tests whether a device exists and runs full screen, so a fatal error taken
    // while the device is still being made is safe. Null clears it.
    static void setLeaveFullScreen(void (*leave)());
    // The fatal road's first step: the registered hook, when there is one.
    static void leaveFullScreen();
};

namespace vyndetail {

// The qualified name of a function from its compiler signature:
// "void Surface::loadBMP(const char*)" gives "Surface::loadBMP"; a lambda gives the
// function that holds it.
template <std::size_t N>
struct FunctionName {
    char text[N] {};
};

constexpr bool startsWith(const char* text, const char* prefix)
{
    while (*prefix != '\0' && *text == *prefix) { text++; prefix++; }
    return *prefix == '\0';
}

template <std::size_t N>
constexpr FunctionName<N> qualifiedName(const char (&pretty)[N])
{
    // The parameter list opens at the first parenthesis, except that a compiler may name
    // an unnamed namespace "(anonymous namespace)".
    std::size_t open = 0;
    for (;;) {
        while (open + 1 < N && pretty[open] != '(') open++;
        if (open + 1 >= N || !startsWith(pretty + open, "(anonymous")) break;
        while (open + 1 < N && pretty[open] != ')') open++;
    }
    // Walk back over the name, stepping over template arguments and parenthesized parts.
    std::size_t begin = open;
    int depth = 0;
    while (begin > 0) {
        char c = pretty[begin - 1];
        if (c == '>' || c == ')') depth++;
        else if (c == '<' || c == '(') depth--;
        else if (c == ' ' && depth <= 0) break;
        begin--;
    }
    FunctionName<N> name;
    std::size_t out = 0;
    for (std::size_t i = begin; i < open && out + 1 < N; ++i) name.text[out++] = pretty[i];
    name.text[out] = '\0';
    return name;
}

void logLine(const char* function, const char* fmt, ...) VYN_PRINTF_FORMAT(2, 3);
[[noreturn]] void directXFailure(HRESULT result, const char* statement, const char* function, const char* file, int line);
[[noreturn]] void assertionFailure(const char* condition, const char* function, const char* file, int line);
// The same with a message of its own in place of "Assertion failed.", to say what failed it.
[[noreturn]] void assertionFailure(const std::string& message, const char* condition, const char* function,
                                   const char* file, int line);
[[noreturn]] void checkFailure(const char* function, const char* file, int line, const char* fmt, ...) VYN_PRINTF_FORMAT(4, 5);
// The message of an exception that escaped, at most 1023 characters.
std::string exceptionText(std::exception_ptr error);

inline HRESULT checkResult(HRESULT result, const char* statement, const char* function, const char* file, int line)
{
    if (FAILED(result)) directXFailure(result, statement, function, file, line);
    return result;
}

}  // namespace vyndetail

#define VYN_FUNC \
    ([]() -> const char* { \
        static constexpr auto name_ = ::vyndetail::qualifiedName(__PRETTY_FUNCTION__); \
        return name_.text; \
    }())

// The source file relative to the source tree ("engine/Surface.cpp"): the build maps the
// tree's own prefix away from __FILE__.
#define VYN_FILE __FILE__

// An engine line "%s(): %s" of the enclosing function.
#define VYN_LOG(...) ::vyndetail::logLine(VYN_FUNC, __VA_ARGS__)

#define ASSERT(cond) \
    ((cond) ? static_cast<void>(0) : ::vyndetail::assertionFailure(#cond, VYN_FUNC, VYN_FILE, __LINE__))

// Evaluates to the call's result; a negative result is fatal.
#define DX_CHECK(call) (::vyndetail::checkResult((call), #call, VYN_FUNC, VYN_FILE, __LINE__))

#define VYN_FATAL(...) ::vyndetail::checkFailure(VYN_FUNC, VYN_FILE, __LINE__, __VA_ARGS__)

// Runs body; any exception that leaves it becomes the fatal "Unhandled exception: %s"
// report of the given place, never std::terminate.
template <class Body>
void runGuarded(const char* function, const char* file, int line, Body&& body)
{
    try {
        std::forward<Body>(body)();
    } catch (...) {
        std::string text = ::vyndetail::exceptionText(std::current_exception());
        ::vyndetail::checkFailure(function, file, line, "Unhandled exception: %s", text.c_str());
    }
}

#define VYN_GUARDED(body) runGuarded(VYN_FUNC, VYN_FILE, __LINE__, body)
