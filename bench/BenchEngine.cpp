/*
 * Keeps a single headless engine alive between benchmarks, in a temporary folder that is the
 * current directory for as long as the engine lives.
 */
#include "bench/BenchEngine.h"

#include <cstdio>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/FileManager.h"
#include "engine/Vyn.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessVideo.h"

Vyn& BenchEngine::get(int bpp, bool withData)
{
    static std::unique_ptr<BenchEngine> current;
    if (!current || current->depth != bpp || current->data != withData) {
        // The old one must go first: both use the same folder, named by the process id, and its
        // destructor would delete the new one's files.
        current.reset();
        current = std::make_unique<BenchEngine>(bpp, withData);
    }
    return *current->engine;
}

BenchEngine::BenchEngine(int bpp, bool withData)
    : depth(bpp), data(withData)
{
    previous = std::filesystem::current_path();
    dir = std::filesystem::temp_directory_path() / ("pluck-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    if (data) {
        const std::filesystem::path build(PLUCK_BINARY_DIR);
        for (const char* name : {ARCHIVE, LOOSE_IMAGE}) {
            std::filesystem::copy_file(build / name, dir / name, std::filesystem::copy_options::overwrite_existing);
        }
    }
    // Entered before the config is written and the archive opened, as both are named by relative
    // paths.
    std::filesystem::current_path(dir);
    platform::setBackend(platform::BackendKind::Headless);
    platform::HeadlessVideo::reset();
    const std::string config =
        bpp == 16 ? "[VynDraw]\r\nbFullScreen=Yes\r\nbpp=16\r\n" : "[VynDraw]\r\nbFullScreen=No\r\n";
    FILE* file = std::fopen("Pluckstormbrood2.cfg", "wb");
    std::fwrite(config.data(), 1, config.size(), file);
    std::fclose(file);
    engine = new Vyn();
    if (data) engine->pFileManager->useWad(ARCHIVE);
}

BenchEngine::~BenchEngine()
{
    delete engine;
    std::filesystem::current_path(previous);
    // With an error code given, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
