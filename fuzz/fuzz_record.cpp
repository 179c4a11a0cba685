// The record file as a damaged or hostile file may hold it: read over the defaults, then
// used the way the game uses it (texts, bindings as input codes, options as indexes, the
// hall-of-fame seal's digest).
#include "engine/MD5.h"
#include "engine/VynInput.h"
#include "game/core/SaveData.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SaveRecord record;
    record.fillDefaults();
    record.readBytes(data, size);

    MD5 md5;
    md5.updateString(record.titleText());
    md5.updateString(record.versionText());
    for (const HallOfFameEntry& entry : record.hallOfFame) {
        std::string name = entry.nameText();
        if (name.size() > HallOfFameEntry::NAME_SIZE) {
            std::abort();
        }
        md5.updateString(name + std::to_string(entry.score) + std::to_string(entry.wave));
    }
    if (md5.final().size() != 32) {
        std::abort();
    }

    static const int optionTexts[2] = {0, 1};
    int sum = optionTexts[record.safeDetail()] + optionTexts[record.safeLivesMode()] +
              optionTexts[record.safeDifficulty()];
    // Difficulty divides in the scoring; the safe value never makes that a division by zero.
    sum += 1000 / (record.safeDifficulty() + 1);

    static bool held[VynInput::NUM_KEYS];
    for (int i = 0; i < SaveRecord::CONTROLS; ++i) {
        sum += held[record.safeControl(i)] ? 1 : 0;
    }
    return sum < 0 ? -1 : 0;
}
