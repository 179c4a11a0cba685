/*
 * Checks how the engine reports failures: the text given for a result code, the function name and
 * file path that the check macros capture, and the whole fatal path from a failed check to the end
 * of the process. The fatal cases end the process, so each runs in a forked child that redirects
 * its standard error to a file, builds the engine and fails. The parent then compares the files
 * left in the shared working folder with a report it composes itself from the same function names
 * and line constants.
 */
#include "engine/ErrorManager.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ResultTable.h"
#include "engine/Vyn.h"
#include "tests/support/EngineFixture.h"

namespace checknames {

// Gives VYN_FUNC one place of each kind to be expanded in: a constructor's initializer list, a
// destructor, a method and a lambda. Its qualified names are what the test expects, so renaming
// anything here changes the expected strings.
struct Surface {
    Surface() : built(VYN_FUNC) {}
    // Nobody can read a member after destruction, so the name goes out through a pointer. It has
    // to be set before the object dies.
    ~Surface() { *destroyed = VYN_FUNC; }
    std::string loadBMP(const char*) { return VYN_FUNC; }
    std::string fromLambda()
    {
        // The expansion inside the lambda must still name the enclosing method, not the lambda's
        // call operator.
        auto inner = [] { return std::string(VYN_FUNC); };
        return inner();
    }
    std::string built;
    std::string* destroyed = nullptr;
};

// The function pointer parameter puts more parentheses into the signature, so a parser that takes
// the wrong pair would cut the name in the wrong place.
const char* freeFunction(int (*)(int)) { return VYN_FUNC; }

}  // namespace checknames

// The fatal cases, each with the line of its check right after it on the same line.
namespace fatalcases {

// The failing assertion compares 300 with this limit. The report shows the macro argument as
// written, so the name MAXSPARCS appears there and not 250.
constexpr int MAXSPARCS = 250;
HRESULT lostSurfaceCall(int) { return DDERR_SURFACELOST; }

// The spacing inside ASSERT is part of the expected report: the tests look for
// "numSparcs<=MAXSPARCS" without blanks.
void failAssertion() { int numSparcs = 300; ASSERT(numSparcs<=MAXSPARCS); } constexpr int ASSERT_LINE = __LINE__;
void failDirectX() { DX_CHECK(lostSurfaceCall(3)); } constexpr int DIRECTX_LINE = __LINE__;
void failCheck() { VYN_FATAL("File '%s' does not exist.", "gfx/x.bmp"); } constexpr int CHECK_LINE = __LINE__;
// The reported line is that of the guard, because a caught exception does not tell where it was
// thrown.
void failException() { VYN_GUARDED([] { throw std::runtime_error("boom"); }); } constexpr int EXCEPTION_LINE = __LINE__;
// An int carries no message, so this takes the road of exceptions that do not derive from
// std::exception.
void failOther() { VYN_GUARDED([] { throw 7; }); } constexpr int OTHER_LINE = __LINE__;
// Calls error() directly, without a macro, so the report has no function, file or line. The
// percent sign arrives as an argument and would only do harm if the finished message were used as
// a format again.
void failWithPercent() { vyn->pErrorManager->error("%s", "100% broken"); }

}  // namespace fatalcases

namespace {

// --- Result texts ---------------------------------------------------------------------

struct ResultCase {
    HRESULT code;
    const char* text;
};

// The texts are compared whole, including rows that cover several meanings of one code. The last
// case is a code without a row, which must give the fallback text.
TEST(DescribeResult, QuotedRowsGiveNameAndDescription)
{
    const ResultCase cases[] = {
        {DDERR_SURFACELOST,
         "DDERR_SURFACELOST (Access to the surface is refused because the surface memory is gone. Call the "
         "IDirectDrawSurface7::Restore method on this surface to restore the memory associated with it.)"},
        {DDERR_OUTOFVIDEOMEMORY,
         "DDERR_OUTOFVIDEOMEMORY (DirectDraw does not have enough display memory to perform the operation.)"},
        {DDERR_UNSUPPORTEDMODE, "DDERR_UNSUPPORTEDMODE (The display is currently in an unsupported mode.)"},
        {DSERR_NODRIVER, "DSERR_NODRIVER (No sound driver is available for use.)"},
        {E_INVALIDARG,
         "E_INVALIDARG (INVALIDPARAMS) (Invalid argument. Often, this error results from failing to initialize "
         "the dwSize member of a structure before passing it to the method. For DirectInput also: The object was "
         "not in a state that permitted the function to be called)"},
        {S_FALSE,
         "S_FALSE (The method succeeded, but there was nothing to do. Could be DI_BUFFEROVERFLOW: The device "
         "buffer overflowed and some input was lost. Or DI_NOTATTACHED: The device exists but is not currently "
         "attached. Or DI_PROPNOEFFECT: The change in device properties had no effect.)"},
        {makeResult(0x12345678u),
         "Unknown Return Value (There is no error description available for this return value.)"},
    };
    for (const ResultCase& c : cases) EXPECT_EQ(ErrorManager::describeResult(c.code), c.text) << std::hex << c.code;
}

TEST(DescribeResult, EveryPlatformCodeHasItsOwnName)
{
    // Codes that are aliases of a generic code carry the generic row's name.
    const std::pair<HRESULT, std::string> cases[] = {
        {DDERR_INVALIDRECT, "DDERR_INVALIDRECT"},       {DDERR_NOTFOUND, "DDERR_NOTFOUND"},
        {DDERR_SURFACEBUSY, "DDERR_SURFACEBUSY"},       {DDERR_WASSTILLDRAWING, "DDERR_WASSTILLDRAWING"},
        {DDERR_NODIRECTDRAWHW, "DDERR_NODIRECTDRAWHW"}, {DDERR_GENERIC, "E_FAIL (GENERIC)"},
        {DDERR_UNSUPPORTED, "E_NOTIMPL (UNSUPPORTED)"}, {DSERR_ALLOCATED, "DSERR_ALLOCATED"},
        {DSERR_CONTROLUNAVAIL, "DSERR_CONTROLUNAVAIL"}, {DSERR_INVALIDCALL, "DSERR_INVALIDCALL"},
        {DSERR_PRIOLEVELNEEDED, "DSERR_PRIOLEVELNEEDED"}, {DSERR_BADFORMAT, "DSERR_BADFORMAT"},
        {DSERR_ALREADYINITIALIZED, "DSERR_ALREADYINITIALIZED"}, {DSERR_BUFFERLOST, "DSERR_BUFFERLOST"},
        {DSERR_OTHERAPPHASPRIO, "DSERR_OTHERAPPHASPRIO"}, {DSERR_UNINITIALIZED, "DSERR_UNINITIALIZED"},
        {DIERR_NOTACQUIRED, "DIERR_NOTACQUIRED"},       {DIERR_INPUTLOST, "DIERR_INPUTLOST"},
        {DIERR_OTHERAPPHASPRIO, "E_ACCESSDENIED"},      {S_OK, "S_OK"},
    };
    for (const auto& [code, name] : cases) {
        std::string text = ErrorManager::describeResult(code);
        // The " (" after the name makes the match exact at its end: for "S_OK" the first six
        // characters must be "S_OK (", so a longer name with the same beginning fails.
        EXPECT_EQ(text.substr(0, name.size() + 2), name + " (") << text;
        EXPECT_EQ(text.back(), ')');
    }
}

TEST(DescribeResult, TableHoldsEachCodeOnce)
{
    std::set<uint32_t> seen;
    for (const ResultRow& row : resultTable()) {
        // insert() returns false in second for a code already seen, so a duplicate row fails here
        // and is named in the message.
        EXPECT_TRUE(seen.insert(row.code).second) << row.name;
        EXPECT_NE(std::string(row.name), "");
        EXPECT_NE(std::string(row.description), "");
    }
}

// --- Names and places of checks -------------------------------------------------------

TEST(CheckMacros, FunctionNameIsTheQualifiedName)
{
    // Declared outside the inner block because the destructor of surface writes to it when that
    // block ends.
    std::string destroyed;
    {
        checknames::Surface surface;
        surface.destroyed = &destroyed;
        EXPECT_EQ(surface.built, "checknames::Surface::Surface");
        EXPECT_EQ(surface.loadBMP("x"), "checknames::Surface::loadBMP");
        EXPECT_EQ(surface.fromLambda(), "checknames::Surface::fromLambda");
    }
    EXPECT_EQ(destroyed, "checknames::Surface::~Surface");
    EXPECT_STREQ(checknames::freeFunction(nullptr), "checknames::freeFunction");
}

// Feeds signatures in the styles of different compilers to the parser, so that all of them are
// covered whichever one builds the test. Return types, parameters and trailing lambda parts must
// go, while template arguments of the function and "(anonymous namespace)" stay.
TEST(CheckMacros, NameIsParsedFromTheSignature)
{
    const std::pair<std::string, std::string> cases[] = {
        {"void Surface::loadBMP(const char*)", "Surface::loadBMP"},
        {"Vyn::Vyn()", "Vyn::Vyn"},
        {"Vyn::~Vyn()", "Vyn::~Vyn"},
        {"std::string Vyn::format(const char*, ...)", "Vyn::format"},
        {"static std::vector<int, std::allocator<int> > A::b(int)", "A::b"},
        {"void A::c<int, char>(T) [with T = int]", "A::c<int, char>"},
        {"CMainFrame::GameThread()::<lambda()>", "CMainFrame::GameThread"},
        {"auto (anonymous namespace)::f()::(anonymous class)::operator()() const", "(anonymous namespace)::f"},
    };
    for (const auto& [signature, expected] : cases) {
        // The parser works on arrays; copy into one of fixed size.
        char buffer[128] = {};
        // copy() adds no terminator. The array starts zeroed and at most 127 of its 128 characters
        // are filled, so a NUL is left at the end.
        signature.copy(buffer, sizeof buffer - 1);
        EXPECT_EQ(std::string(vyndetail::qualifiedName(buffer).text), expected) << signature;
    }
}

TEST(CheckMacros, FileIsThePathBelowTheSourceTree)
{
    EXPECT_STREQ(VYN_FILE, "tests/engine/ErrorManagerTest.cpp");
}

// S_FALSE is a success code, so DX_CHECK must hand it back unchanged instead of treating anything
// other than S_OK as a failure.
TEST(CheckMacros, PassingChecksGoOn)
{
    int numSparcs = 3;
    ASSERT(numSparcs <= 250);
    EXPECT_EQ(DX_CHECK(S_FALSE), S_FALSE);
    EXPECT_EQ(DX_CHECK(S_OK), S_OK);
    bool ran = false;
    runGuarded("f", "file", 1, [&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(CheckMacros, ExceptionTextIsCut)
{
    // Of the 5000 characters 1023 remain. The int thrown below has no text and gives the fixed
    // wording.
    std::string longText(5000, 'x');
    std::string text = vyndetail::exceptionText(std::make_exception_ptr(std::runtime_error(longText)));
    EXPECT_EQ(text, std::string(1023, 'x'));
    EXPECT_EQ(vyndetail::exceptionText(std::make_exception_ptr(42)), "unknown exception");
}

// --- The fatal road, in a child process ----------------------------------------------

const std::string NOTICE_BOX = std::string("[Error] ") + ErrorManager::RELEASE_NOTICE + "\n";
// Has to equal what VYN_FILE yields for this source, so it changes along with the path if the test
// is moved.
constexpr const char* FILE_NAME = "tests/engine/ErrorManagerTest.cpp";

// Composes the report of an assertion or a failed call: five lines, each after the first indented
// by one blank, without a newline at the end. The "()" is added here, so callers pass the bare
// function name.
std::string directXForm(const std::string& error, const std::string& statement, const std::string& function, int line)
{
    return "Error: " + error + "\n Statement: " + statement + "\n Function: " + function + "()\n File: " + FILE_NAME +
           "\n Line: " + std::to_string(line);
}

// The same form without the statement line, used for checks and exceptions that have no expression
// to show.
std::string checkForm(const std::string& error, const std::string& function, int line)
{
    return "Error: " + error + "\n Function: " + function + "()\n File: " + FILE_NAME + "\n Line: " +
           std::to_string(line);
}

// Cuts at each newline and keeps what follows the last one: "a\nb" gives "a" and "b". The result
// has at least one element even for an empty text, which lets expectReport() change its front
// without a check.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Each case runs in a child process in the fixture's folder; the parent then reads what
// the child left there: its standard error, its log and the log's crash copy.
class FatalRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fast style forks on the spot, so the child inherits the working folder and the
        // backend chosen below, and the parent finds the child's files where it looks for them.
        GTEST_FLAG_SET(death_test_style, "fast");
        previousBackend = platform::backend();
        platform::setBackend(platform::BackendKind::Headless);
    }

    // The backend is a process-wide setting, so the tests that follow get back the one they had.
    void TearDown() override { platform::setBackend(previousBackend); }

    // In the child: standard error goes to a file, then the engine is built.
    static void startChild(const char* configText, bool buildEngine = true)
    {
        // O_TRUNC matters when one test starts two children in the same folder: the second must
        // not leave its report behind the first one's.
        int fd = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        ::close(fd);
        // With an empty text no settings file is written, and the engine starts from its own
        // defaults.
        if (configText[0] != '\0') writeFileBytes("Pluckstormbrood2.cfg", configText);
        // The engine is not deleted, because the child ends inside the fatal call.
        if (buildEngine) new Vyn();
    }

    // What the child wrote: the boxes on standard error, the report and "Forced exit." at
    // the end of the log, the crash copy equal to the log, and no other file.
    void expectReport(const std::string& report, bool release)
    {
        // Release mode shows two boxes, the general notice and then the report; otherwise only the
        // report appears.
        std::string expectedErr = (release ? NOTICE_BOX : "") + "[Error] " + report + "\n";
        EXPECT_EQ(readFileBytes("stderr.txt"), expectedErr);

        std::string log = readFileBytes("Pluckstormbrood2.log");
        EXPECT_EQ(readFileBytes("crash.Pluckstormbrood2.log"), log);
        std::vector<std::string> expected = splitLines(report);
        // Only the first line of the report carries the logger's prefix. A five-line report thus
        // becomes six expected lines, the last being the forced exit.
        expected.front() = "ErrorManager::error(): " + expected.front();
        expected.push_back("ErrorManager::error(): Forced exit.");
        std::vector<std::string> lines = logLines();
        // Guards the subtraction below, which would step in front of the first line if the log
        // were too short.
        ASSERT_GE(lines.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(expected.size()), lines.end()), expected);

        // The whole folder is compared, so a stray file fails the test as much as a missing one.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(".")) names.insert(entry.path().filename());
        EXPECT_EQ(names, (std::set<std::string> {"stderr.txt", "Pluckstormbrood2.cfg", "Pluckstormbrood2.log",
                                                 "crash.Pluckstormbrood2.log"}));
    }

    TempWorkDir dir;
    platform::BackendKind previousBackend {};
};

constexpr const char* RELEASE_MODE = "";
// Turning bRelease off is what removes the notice in front of the report.
constexpr const char* DEBUG_MODE = "[Vyn]\nbRelease=No\n";

TEST_F(FatalRoad, AssertionInReleaseModeShowsTheNoticeFirst)
{
    EXPECT_EXIT({ startChild(RELEASE_MODE); fatalcases::failAssertion(); }, ::testing::ExitedWithCode(255), "");
    expectReport(directXForm("Assertion failed.", "numSparcs<=MAXSPARCS", "fatalcases::failAssertion",
                             fatalcases::ASSERT_LINE),
                 true);
}

TEST_F(FatalRoad, AssertionOutsideReleaseModeShowsOnlyTheReport)
{
    EXPECT_EXIT({ startChild(DEBUG_MODE); fatalcases::failAssertion(); }, ::testing::ExitedWithCode(255), "");
    expectReport(directXForm("Assertion failed.", "numSparcs<=MAXSPARCS", "fatalcases::failAssertion",
                             fatalcases::ASSERT_LINE),
                 false);
}

// The statement must show the call with its argument, and the error line must be the same text
// that describeResult() gives for the returned code.
TEST_F(FatalRoad, FailedCallReportsItsResultAndStatement)
{
    EXPECT_EXIT({ startChild(DEBUG_MODE); fatalcases::failDirectX(); }, ::testing::ExitedWithCode(255), "");
    expectReport(directXForm(ErrorManager::describeResult(DDERR_SURFACELOST), "lostSurfaceCall(3)",
                             "fatalcases::failDirectX", fatalcases::DIRECTX_LINE),
                 false);
}

TEST_F(FatalRoad, OtherCheckReportsItsMessage)
{
    EXPECT_EXIT({ startChild(RELEASE_MODE); fatalcases::failCheck(); }, ::testing::ExitedWithCode(255), "");
    expectReport(checkForm("File 'gfx/x.bmp' does not exist.", "fatalcases::failCheck", fatalcases::CHECK_LINE), true);
}

TEST_F(FatalRoad, EscapedExceptionsBecomeTheUnhandledExceptionReport)
{
    EXPECT_EXIT({ startChild(DEBUG_MODE); fatalcases::failException(); }, ::testing::ExitedWithCode(255), "");
    expectReport(checkForm("Unhandled exception: boom", "fatalcases::failException", fatalcases::EXCEPTION_LINE),
                 false);

    // Runs in the folder of the first child. Only the end of the log is compared, so older lines
    // in front of it would do no harm.
    EXPECT_EXIT({ startChild(DEBUG_MODE); fatalcases::failOther(); }, ::testing::ExitedWithCode(255), "");
    expectReport(checkForm("Unhandled exception: unknown exception", "fatalcases::failOther", fatalcases::OTHER_LINE),
                 false);
}

TEST_F(FatalRoad, PercentSignInTheMessageIsLoggedUnchanged)
{
    EXPECT_EXIT({ startChild(DEBUG_MODE); fatalcases::failWithPercent(); }, ::testing::ExitedWithCode(255), "");
    expectReport("100% broken", false);
}

// The report must reach standard error and the exit code must still be 255 without an engine.
// There is no log to write or copy then, so expectReport() does not fit and the files are checked
// here.
TEST_F(FatalRoad, WorksBeforeTheEngineExists)
{
    EXPECT_EXIT({ startChild(RELEASE_MODE, false); fatalcases::failAssertion(); }, ::testing::ExitedWithCode(255), "");
    std::string report =
        directXForm("Assertion failed.", "numSparcs<=MAXSPARCS", "fatalcases::failAssertion", fatalcases::ASSERT_LINE);
    EXPECT_EQ(readFileBytes("stderr.txt"), NOTICE_BOX + "[Error] " + report + "\n");
    EXPECT_FALSE(std::filesystem::exists("Pluckstormbrood2.log"));
    EXPECT_FALSE(std::filesystem::exists("crash.Pluckstormbrood2.log"));
}

TEST_F(FatalRoad, DisplayLeavesFullScreenBeforeTheBoxes)
{
    EXPECT_EXIT(
        {
            startChild(DEBUG_MODE);
            ErrorManager::setLeaveFullScreen([] { std::fputs("left full screen\n", stderr); });
            fatalcases::failCheck();
        },
        ::testing::ExitedWithCode(255), "");
    std::string report = checkForm("File 'gfx/x.bmp' does not exist.", "fatalcases::failCheck", fatalcases::CHECK_LINE);
    EXPECT_EQ(readFileBytes("stderr.txt"), "left full screen\n[Error] " + report + "\n");
}

}  // namespace
