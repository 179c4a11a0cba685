#pragma once
// The record kept between runs in "Pluckstormbrood2.hst": title and version, the hall of
// fame, both players' six control bindings and the four option words. The file is the
// record's 2000-byte memory image, integers 32-bit little-endian, with no header and no
// checksum; bytes that no default sets hold random filler.
//
// Nothing is validated on load, so the record is used as the file gives it; where a value
// serves as an index or a divisor, read it through the safe accessors below.
#include "game/core/HallOfFameEntry.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

static_assert(std::endian::native == std::endian::little, "the record is the little-endian memory image");

// The record's bytes as plain data, so that it can be copied to and from the file whole.
struct SaveRecord {
    static constexpr std::size_t SIZE = 2000;
    static constexpr int HALL_OF_FAME_SIZE = 10;
    static constexpr int CONTROLS = 12;  // both players' six

    // The six controls of a player, in the order in which the record keeps them.
    static constexpr int CONTROL_UP = 0;
    static constexpr int CONTROL_DOWN = 1;
    static constexpr int CONTROL_LEFT = 2;
    static constexpr int CONTROL_RIGHT = 3;
    static constexpr int CONTROL_FIRE = 4;
    static constexpr int CONTROL_MISSILE = 5;
    static constexpr int CONTROLS_PER_PLAYER = 6;

    // The entry of control k of player p (0 left, 1 right) in `controls`.
    static constexpr int controlIndex(int k, int p) { return 2 * k + p; }

    // Steps of the constructor before the file is read: filler, texts, the default hall
    // of fame, bindings and options.
    void fillDefaults();
    void resetHallOfFame();
    // Copies up to SIZE bytes over the start of the record; the rest keep their values.
    void readBytes(const uint8_t* data, std::size_t size);

    std::string titleText() const;
    std::string versionText() const;
    // The code of a control, or 0 (no input) when the record holds one outside 0..311.
    int safeControl(int index) const;
    // An option word other than 0 or 1 acts as its default.
    int safeDetail() const;
    int safeLivesMode() const;
    int safeDifficulty() const;
    // The control code of control k of player p, read safely.
    int controlCode(int k, int p) const { return safeControl(controlIndex(k, p)); }

    char title[32];
    char version[16];
    // Nothing reads or changes these after construction.
    char reservedText[32];
    int32_t reserved;
    // Two letters and two NULs; nothing in the program reads it.
    char country[4];
    // Best first.
    HallOfFameEntry hallOfFame[HALL_OF_FAME_SIZE];
    int32_t controls[CONTROLS];
    // 0 low, 1 high.
    int32_t detail;
    // 0 individual lives, 1 shared lives.
    int32_t livesMode;
    // 0 rookie, 1 veteran.
    int32_t difficulty;
    // Only a record file sets it; see the players' state.
    int32_t unsealed;
    uint8_t rest[208];
};

static_assert(sizeof(SaveRecord) == SaveRecord::SIZE);
static_assert(offsetof(SaveRecord, title) == 0);
static_assert(offsetof(SaveRecord, version) == 32);
static_assert(offsetof(SaveRecord, reservedText) == 48);
static_assert(offsetof(SaveRecord, reserved) == 80);
static_assert(offsetof(SaveRecord, country) == 84);
static_assert(offsetof(SaveRecord, hallOfFame) == 88);
static_assert(offsetof(SaveRecord, controls) == 1728);
static_assert(offsetof(SaveRecord, detail) == 1776);
static_assert(offsetof(SaveRecord, livesMode) == 1780);
static_assert(offsetof(SaveRecord, difficulty) == 1784);
static_assert(offsetof(SaveRecord, unsealed) == 1788);
static_assert(offsetof(SaveRecord, rest) == 1792);

// The record with its file: built with the defaults and the file read over them, and
// written back when destroyed.
class SaveData final : public SaveRecord {
public:
    static constexpr const char* FILE_NAME = "Pluckstormbrood2.hst";

    SaveData();
    ~SaveData();

    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;

    // A missing or unreadable file leaves the record as it is; a short file replaces only
    // the bytes it holds.
    void load();
    // Writes a temporary file beside the record and renames it over the record, so that an
    // interrupted write never loses the old one. A failure is reported on standard error.
    void save();
};
