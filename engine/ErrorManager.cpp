/*
 * Turns every fatal error into one ending. error() and the failure functions in vyndetail word a
 * message and hand it to fail(), which lets one thread through, gives up full screen, logs, shows
 * the message boxes, copies the log and exits with -1. The steps use the global vyn and its logger
 * where they exist, so the path also works before the engine is built. Two atomics hold the shared
 * state: the registered hook and the id of the thread that is failing.
 */
#include "engine/ErrorManager.h"

#include "engine/Format.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <thread>

#include "engine/Logger.h"
#include "engine/ResultTable.h"
#include "engine/Vyn.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"

namespace {

// Atomic because a fatal error may be taken on a different thread from the one that registers the
// hook.
std::atomic<void (*)()> leaveFullScreenHook {nullptr};

// The thread on the fatal road, so that a second fatal error on it (from a hook, say)
// ends the process at once instead of going round again.
std::atomic<std::thread::id> failingThread {};


}  // namespace

ErrorManager::ErrorManager()
{
    VYN_LOG("Starting...");
    VYN_LOG("Started.");
}

ErrorManager::~ErrorManager() = default;

void ErrorManager::error(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string message = formatArgs(fmt, args);
    va_end(args);
    fail(message);
}

void ErrorManager::fail(const std::string& message)
{
    std::thread::id none {};
    std::thread::id self = std::this_thread::get_id();
    // When the exchange fails it writes the id already stored into none. If that id is this
    // thread's own, fail() was re-entered from one of its own steps, and waiting would hang for
    // ever.
    if (!failingThread.compare_exchange_strong(none, self)) {
        if (none == self) platform::exitImmediately(-1);
        // Another thread is reporting; the process ends when it is done.
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }

    // A hook that fails fatally comes back into fail() on this thread and meets the immediate exit
    // above.
    leaveFullScreen();

    // Logged under this fixed name, whichever function reported the error.
    constexpr const char* function = "ErrorManager::error";
    ::vyndetail::logLine(function, "%s", message.c_str());
    // Before the engine has read its settings the release default holds.
    bool release = vyn == nullptr || vyn->bRelease;
    if (release) platform::showMessageBox("Error", RELEASE_NOTICE, platform::MessageIcon::Warning);
    platform::showMessageBox("Error", message, platform::MessageIcon::Error);
    ::vyndetail::logLine(function, "Forced exit.");
    // Copied after the last line is logged, so the crash copy holds both the message and "Forced
    // exit.".
    if (vyn != nullptr && vyn->pLogger != nullptr) vyn->pLogger->saveCrashCopy();
    platform::exitImmediately(-1);
}

void ErrorManager::setLeaveFullScreen(void (*leave)())
{
    leaveFullScreenHook.store(leave);
}

void ErrorManager::leaveFullScreen()
{
    if (void (*leave)() = leaveFullScreenHook.load()) leave();
}

std::string ErrorManager::describeResult(HRESULT result)
{
    // Failure codes are negative as HRESULT; the unsigned form keeps the same bits for the table
    // lookup.
    auto code = static_cast<uint32_t>(result);
    for (const ResultRow& row : resultTable()) {
        if (row.code == code) return std::string(row.name) + " (" + row.description + ")";
    }
    return std::string("Unknown Return Value") + " (" + "There is no error description available for this return value." +
           ")";
}

namespace vyndetail {

void logLine(const char* function, const char* fmt, ...)
{
    // Dropping the line here is what lets fail() log before a logger exists.
    if (vyn == nullptr || vyn->pLogger == nullptr) return;
    va_list args;
    va_start(args, fmt);
    std::string message = formatArgs(fmt, args);
    va_end(args);
    vyn->pLogger->log("%s(): %s", function, message.c_str());
}

void directXFailure(HRESULT result, const char* statement, const char* function, const char* file, int line)
{
    std::string text = ErrorManager::describeResult(result);
    ErrorManager::fail(Vyn::format(ErrorManager::DIRECTX_FORM, text.c_str(), statement, function, file, line));
}

void assertionFailure(const char* condition, const char* function, const char* file, int line)
{
    assertionFailure("Assertion failed.", condition, function, file, line);
}

void assertionFailure(const std::string& message, const char* condition, const char* function, const char* file,
                      int line)
{
    // ASSERTION_FORM is the device-call form, so the condition fills its "Statement" line.
    ErrorManager::fail(Vyn::format(ErrorManager::ASSERTION_FORM, message.c_str(), condition, function, file, line));
}

void checkFailure(const char* function, const char* file, int line, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string message = formatArgs(fmt, args);
    va_end(args);
    // The finished message goes in as an argument, so a percent sign in it is not formatted a
    // second time.
    ErrorManager::fail(Vyn::format(ErrorManager::CHECK_FORM, message.c_str(), function, file, line));
}

std::string exceptionText(std::exception_ptr error)
{
    constexpr std::size_t LIMIT = 1023;
    std::string text;
    try {
        // Rethrowing is how the type behind an exception_ptr is reached; error must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = "unknown exception";
    }
    if (text.size() > LIMIT) text.resize(LIMIT);
    return text;
}

}  // namespace vyndetail
