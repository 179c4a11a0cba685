#pragma once
// A fresh temporary folder that becomes the working directory for the life of the
// object; the previous working directory comes back and the folder is removed after.
#include <filesystem>
#include <string>

class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();

    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    const std::filesystem::path& path() const { return dir; }

private:
    std::filesystem::path previous;
    std::filesystem::path dir;
};

// Whole-file helpers for tests.
std::string readFileBytes(const std::filesystem::path& path);
void writeFileBytes(const std::filesystem::path& path, const std::string& bytes);
