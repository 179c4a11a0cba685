// pluck_datagen: draws the game's pictures, synthesises its sounds and packs them into the
// data archive "Pluckstormbrood2.dat", beside the loose "channelLogo.bmp".
//
//   pluck_datagen [--output-dir DIR] [--contact-sheet FILE.png]
#include "tools/datagen/CollectingSink.h"
#include "tools/datagen/ContactSheet.h"

#include "tools/wad/WadWriter.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr const char* ARCHIVE_NAME = "Pluckstormbrood2.dat";
// The one picture the game always reads from its working directory.
constexpr const char* LOOSE_MEMBER = "channelLogo.bmp";

// Writes through a temporary name, so that an interrupted build never leaves a partial
// file that looks up to date.
bool writeFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    // Appending to the full name keeps the temporary file in the target's directory, so the rename
    // stays within one file system.
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        // The inner scope closes the stream before the rename, which Windows would otherwise
        // refuse.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return false;
    }
    std::error_code error;
    // Replaces an existing file; the error_code form reports failure through the return value
    // instead of throwing.
    std::filesystem::rename(temporary, path, error);
    return !error;
}

int usage()
{
    std::fprintf(stderr, "usage: pluck_datagen [--output-dir DIR] [--contact-sheet FILE.png]\n");
    return 2;
}

}  // namespace

// Builds all members in memory, splits the loose picture from the rest, encodes the archive and
// only then writes both files. Returns 0 on success, 1 when building or writing fails and 2 for
// bad arguments.
int main(int argc, char** argv)
{
    std::filesystem::path outputDir = ".";
    std::string contactSheet;
    for (int i = 1; i < argc; ++i) {
        // An option given last, without its value, fails this test and ends in the usage text.
        if (std::strcmp(argv[i], "--output-dir") == 0 && i + 1 < argc)
            outputDir = argv[++i];
        else if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc)
            contactSheet = argv[++i];
        else
            return usage();
    }

    const auto start = std::chrono::steady_clock::now();
    datagen::CollectingSink sink;
    datagen::buildInterfaceArt(sink);
    datagen::buildWorldArt(sink);
    datagen::buildSounds(sink);

    // The error is not examined here; if the directory is missing, the writes below fail and
    // report it.
    std::error_code error;
    std::filesystem::create_directories(outputDir, error);
    // The sheet's path is used as given, not placed under outputDir.
    if (!contactSheet.empty() && !datagen::writeContactSheet(sink.members(), contactSheet)) {
        std::fprintf(stderr, "pluck_datagen: cannot write the contact sheet '%s'\n", contactSheet.c_str());
        return 1;
    }
    std::vector<WadMember> archive;
    // Points at the member's own bytes, so that member must stay alive and unmoved until the final
    // write.
    const std::vector<uint8_t>* looseLogo = nullptr;
    for (const datagen::Member& member : sink.members()) {
        if (member.name == LOOSE_MEMBER)
            looseLogo = &member.data;
        else
            archive.push_back({member.name, member.data});
    }
    if (!looseLogo) {
        std::fprintf(stderr, "pluck_datagen: nothing made '%s'\n", LOOSE_MEMBER);
        return 1;
    }

    std::vector<uint8_t> archiveBytes;
    // Encoding finishes before the output is touched, so an exception here leaves an earlier
    // archive intact.
    try {
        archiveBytes = writeWad(archive);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pluck_datagen: %s\n", e.what());
        return 1;
    }
    // The archive goes first, and if it fails the picture is not attempted. If only the picture
    // fails, the new archive is already in place.
    if (!writeFileAtomically(outputDir / ARCHIVE_NAME, archiveBytes) ||
        !writeFileAtomically(outputDir / LOOSE_MEMBER, *looseLogo)) {
        std::fprintf(stderr, "pluck_datagen: cannot write into '%s'\n", outputDir.string().c_str());
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The count and size cover the archive alone, without the loose picture.
    std::printf("pluck_datagen: %zu members, %zu bytes in %.2f s\n", archive.size(), archiveBytes.size(),
                seconds);
    return 0;
}
