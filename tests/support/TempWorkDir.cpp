/*
 * Gives a test a folder of its own by switching the process's working directory, and reads and
 * writes whole files as raw bytes. The constructor notes the old directory before it switches, and
 * the destructor goes back there before it deletes the folder.
 */
#include "tests/support/TempWorkDir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

TempWorkDir::TempWorkDir()
{
    previous = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "pluck-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    dir = pattern;
    std::filesystem::current_path(dir);
}

TempWorkDir::~TempWorkDir()
{
    // Calls given an error code report failure through it instead of throwing; an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::current_path(previous, ignored);
    // Restore write access first so that a test's read-only files go too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ignored)) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(dir, ignored);
}

std::string readFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}
