/*
 * Takes a player's name for a score that beats the tenth hall-of-fame entry and writes the
 * finished entry into the save data. The constructor lays out the on-screen keys and finds the
 * place the score takes; update draws the heading and the name typed so far. onKey edits the name,
 * and on Enter it calls storeEntry and closes the screen. storeEntry relies on the position found
 * by the constructor, and fills in all the other fields before it computes the seal.
 */
#include "game/menus/ContextEnterName.h"

#include "Global.h"
#include "engine/Font.h"
#include "engine/MD5.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"
#include "game/core/ScrambledInt.h"
#include "game/menus/MenuButtonLetter.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"

#include <cstring>
#include <ctime>

const char* const placeNames[10] = {
    "first place", "second place",  "third place",  "fourth place", "fifth place",
    "sixth place", "seventh place", "eighth place", "ninth place",  "tenth place",
};

namespace {

constexpr int LETTERS = 26;
constexpr int KEYS_PER_ROW = 6;
constexpr double FIRST_KEY_X = 120.0;
constexpr double FIRST_KEY_Y = 180.0;
constexpr double KEY_STEP_X = 80.0;
constexpr double KEY_STEP_Y = 50.0;
constexpr uint32_t UNSEALED_WORD = 1;

// The order of the fields and their plain decimal text are part of the result: a score of 1200
// followed by wave 7 goes in as "12007". Changing either gives other digests for entries already
// stored.
std::string sealDigest(const std::string& title, const std::string& version, const HallOfFameEntry& entry)
{
    MD5 digest;
    digest.updateString(std::to_string(ContextEnterName::SEAL_CONSTANT));
    digest.updateString(title);
    digest.updateString(version);
    digest.updateString(entry.nameText());
    for (int32_t field : {entry.score, entry.wave, entry.difficulty, entry.players, entry.time}) {
        digest.updateString(std::to_string(field));
    }
    return digest.final();
}

}  // namespace

ContextEnterName::ContextEnterName(int forPlayer) : player(forPlayer)
{
    bDead = true;
    showCursor = true;
    backObject = global->mainMenu->backObject;

    auto addKey = [this](const std::string& text, char hotkey, double x, double y) {
        auto* key = new MenuButtonLetter(this, x, y, text, "");
        key->hotkey = hotkey;
        children.append(key);
    };
    for (int i = 0; i < LETTERS; ++i) {
        const char letter = static_cast<char>('a' + i);
        // Fills rows of six from the left: 'h' is i = 7, column 1 of row 1, at x = 200, y = 230.
        addKey(std::string(1, letter), letter, FIRST_KEY_X + KEY_STEP_X * (i % KEYS_PER_ROW),
               FIRST_KEY_Y + KEY_STEP_Y * (i / KEYS_PER_ROW));
    }
    // These three share the fifth row with y and z, at y = 180 + 4 * 50 = 380; their x values are
    // columns 2, 4 and 5 of the same grid.
    addKey(" ", ' ', 280, 380);
    addKey("del", CHAR_BACKSPACE, 440, 380);
    addKey("end", CHAR_ENTER, 520, 380);

    // An equal score stays above the new entry.
    const HallOfFameEntry* entries = global->saveData.hallOfFame;
    // The search relies on the entries being sorted from the highest score down. With 900, 700 and
    // 500 at the top, a new 700 gets position 2. If no entry is lower, the last place stays set,
    // but then qualifies is false and update closes the screen.
    position = SaveRecord::HALL_OF_FAME_SIZE - 1;
    for (int i = 0; i < SaveRecord::HALL_OF_FAME_SIZE; ++i) {
        if (entries[i].score < score()) {
            position = i;
            break;
        }
    }
}

int32_t ContextEnterName::score() const
{
    return global->game->players[player]->score.get();
}

bool ContextEnterName::qualifies() const
{
    // Strictly greater: a score equal to the tenth does not get in.
    return score() > global->saveData.hallOfFame[SaveRecord::HALL_OF_FAME_SIZE - 1].score;
}

void ContextEnterName::update()
{
    if (!qualifies()) {
        // Nothing to enter: only the sky shows, and the screen closes at once.
        finished = true;
        if (backObject != nullptr) {
            backObject->update();
        }
        return;
    }
    Context::update();
    Surface* back = vyn->pVynDraw->pBackSurface;
    global->fontSmall->print(back, 320, 45, std::string(placeNames[position]) + "!", Font::CENTRED);
    global->fontBig->print(back, 320, 70, name, Font::CENTRED);
    global->fontSmall->print(back, 320, 110, "well done! enter your name!", Font::CENTRED);
}

void ContextEnterName::onKey(char c)
{
    if (c == CHAR_ENTER) {
        storeEntry();
        finished = true;
    } else if (c == CHAR_BACKSPACE) {
        // pop_back on an empty string is undefined, so Backspace does nothing then.
        if (!name.empty()) {
            name.pop_back();
        }
    } else if (name.size() < MAX_NAME) {
        // The limit of 15 characters keeps the copy made in storeEntry to 16 bytes, its NUL
        // included.
        name += c;
    }
}

void ContextEnterName::finish()
{
}

void ContextEnterName::storeEntry()
{
    if (name.empty()) {
        // This has 14 characters, so it is within MAX_NAME too.
        name = NO_NAME;
    }
    SaveData& record = global->saveData;
    HallOfFameEntry* entries = record.hallOfFame;
    // Whole entries, the lowest first; the old tenth is lost.
    for (int i = SaveRecord::HALL_OF_FAME_SIZE - 2; i >= position; --i) {
        // Going from the bottom up copies each entry before it is overwritten: for position 7,
        // entry 8 goes to 9 and then 7 to 8. For position 9 nothing moves.
        entries[i + 1] = entries[i];
    }

    HallOfFameEntry& entry = entries[position];
    const PlayerData& data = *global->game->players[player];
    // The characters and their NUL; the bytes after it keep what they held.
    std::memcpy(entry.name, name.c_str(), name.size() + 1);
    entry.score = score();
    entry.wave = global->game->wave;
    entry.difficulty = data.difficulty.get();
    entry.players = global->game->countPlayersJoined();
    entry.time = static_cast<int32_t>(std::time(nullptr));

    if (data.unsealed.get() != 0) {
        for (uint32_t& word : entry.seal) {
            word = UNSEALED_WORD;
        }
        return;
    }
    for (uint32_t& word : entry.seal) {
        word = ScrambledInt::randomWord();
    }
    // Has to follow the assignments above, because the digest reads the name and numbers back from
    // the entry.
    const std::string hex = sealDigest(record.titleText(), record.versionText(), entry);
    // The 32 hexadecimal digits fill the first 8 words, without a NUL; the other 24 keep their
    // random values.
    std::memcpy(entry.seal, hex.data(), hex.size());
}
