#pragma once
// An engine on the headless backend in a folder of its own, its screen in one depth: 16
// bits in full screen, 32 in a window. One is kept at a time, made again when a benchmark
// asks for another depth or for the data.
#include <filesystem>

class Vyn;

class BenchEngine {
public:
    // With data, the folder holds the built archive and the loose image, and the archive
    // is in use.
    static Vyn& get(int bpp, bool withData = false);

    static constexpr const char* ARCHIVE = "Pluckstormbrood2.dat";
    static constexpr const char* LOOSE_IMAGE = "channelLogo.bmp";

    BenchEngine(int bpp, bool withData);
    ~BenchEngine();
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;

private:
    int depth;
    bool data;
    Vyn* engine = nullptr;
    std::filesystem::path previous;
    std::filesystem::path dir;
};
