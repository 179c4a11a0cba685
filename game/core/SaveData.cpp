/*
 * Builds the saved record in layers and writes it back. Construction fills it with random words,
 * sets the defaults and then lays the file's bytes over the start, so a missing or short file
 * leaves defaults in place; destruction saves the whole image. Values from the file are not
 * checked when read, and the text and safe accessors bound them at the time of use instead.
 */
#include "game/core/SaveData.h"

#include "engine/Version.h"
#include "engine/VynInput.h"
#include "game/core/ScrambledInt.h"
#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const char* const DEFAULT_NAMES[SaveRecord::HALL_OF_FAME_SIZE] = {
    "herein", "lie", "the", "greatest", "chicken", "hunters", "of", "all", "time", " ",
};

// Left player on the mouse; right player on the arrows, Space and Enter. In the record's
// order: control k of player p at 2k + p.
constexpr int32_t DEFAULT_CONTROLS[SaveRecord::CONTROLS] = {
    VynInput::MOUSE_UP,      VynInput::KEY_UP,
    VynInput::MOUSE_DOWN,    VynInput::KEY_DOWN,
    VynInput::MOUSE_LEFT,    VynInput::KEY_LEFT,
    VynInput::MOUSE_RIGHT,   VynInput::KEY_RIGHT,
    VynInput::MOUSE_BUTTON0, VynInput::KEY_SPACE,
    VynInput::MOUSE_BUTTON1, VynInput::KEY_RETURN,
};

// A field read from a file may lack its NUL; strnlen then stops at the field's size, so a 16-byte
// name gives at most 16 characters.
std::string textWithin(const char* field, std::size_t size)
{
    return std::string(field, strnlen(field, size));
}

int oneOf(int32_t value, int def)
{
    return (value == 0 || value == 1) ? value : def;
}

}  // namespace

std::string HallOfFameEntry::nameText() const
{
    return textWithin(name, sizeof name);
}

void SaveRecord::fillDefaults()
{
    uint8_t* bytes = reinterpret_cast<uint8_t*>(this);
    // The filler covers all 2000 bytes as 500 words, so it has to come before the defaults that
    // are written over it.
    for (std::size_t i = 0; i < SIZE / 4; ++i) {
        uint32_t word = ScrambledInt::randomWord();
        std::memcpy(bytes + 4 * i, &word, 4);
    }
    std::memcpy(title, version::TITLE, std::strlen(version::TITLE) + 1);
    std::memcpy(version, version::VERSION, std::strlen(version::VERSION) + 1);
    std::memcpy(country, "--\0\0", 4);
    reservedText[0] = '\0';
    resetHallOfFame();
    reserved = 0;
    std::memcpy(controls, DEFAULT_CONTROLS, sizeof controls);
    detail = 1;
    livesMode = 1;
    difficulty = 0;
    unsealed = 0;
}

void SaveRecord::resetHallOfFame()
{
    for (int i = 0; i < HALL_OF_FAME_SIZE; ++i) {
        HallOfFameEntry& entry = hallOfFame[i];
        // Only the name and its NUL: the bytes after it keep what they hold.
        std::memcpy(entry.name, DEFAULT_NAMES[i], std::strlen(DEFAULT_NAMES[i]) + 1);
        // Scores run from 200000 down to 20000 and waves from 10 down to 1, which keeps the list
        // best first.
        entry.score = 200000 - 20000 * i;
        entry.wave = 10 - i;
        entry.difficulty = 0;
        entry.players = 0;
        entry.time = 0;
        std::memset(entry.seal, 0, sizeof entry.seal);
    }
}

void SaveRecord::readBytes(const uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return;
    }
    // With 100 bytes, everything before offset 88 and the first 12 bytes of the top name are
    // replaced.
    std::memcpy(reinterpret_cast<uint8_t*>(this), data, size < SIZE ? size : SIZE);
}

std::string SaveRecord::titleText() const
{
    return textWithin(title, sizeof title);
}

std::string SaveRecord::versionText() const
{
    return textWithin(version, sizeof version);
}

int SaveRecord::safeControl(int index) const
{
    if (index < 0 || index >= CONTROLS) {
        return VynInput::NO_KEY;
    }
    int32_t code = controls[index];
    // The stored code is bounded as well as the index, so a -1 from a file reads as no input.
    return (code >= 0 && code < VynInput::NUM_KEYS) ? code : VynInput::NO_KEY;
}

int SaveRecord::safeDetail() const
{
    return oneOf(detail, 1);
}

int SaveRecord::safeLivesMode() const
{
    return oneOf(livesMode, 1);
}

int SaveRecord::safeDifficulty() const
{
    return oneOf(difficulty, 0);
}

SaveData::SaveData()
{
    fillDefaults();
    load();
}

SaveData::~SaveData()
{
    save();
}

void SaveData::load()
{
    std::FILE* file = std::fopen(FILE_NAME, "rb");
    if (file == nullptr) {
        return;
    }
    uint8_t data[SIZE];
    std::size_t size = std::fread(data, 1, SIZE, file);
    std::fclose(file);
    readBytes(data, size);
}

void SaveData::save()
{
    // Stays a valid string for the message if replaceFile names no step.
    const char* step = "";
    const auto* bytes = reinterpret_cast<const char*>(static_cast<const SaveRecord*>(this));
    if (!platform::replaceFile(FILE_NAME, std::string(bytes, SIZE), &step)) {
        std::fprintf(stderr, "%s: could not save the record file \"%s\" (%s: %s)\n", version::TITLE, FILE_NAME, step,
                     std::strerror(errno));
    }
}
