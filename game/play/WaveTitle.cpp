/*
 * Builds the announcement of every wave from constant text tables. A wave number is split into a
 * system and a stage within it; the asteroid belt has a title table of its own, while the other
 * systems go through a switch that mixes fixed texts, a repeating table for the middle stages and
 * special lines for the bosses. The chosen texts and blink periods are then copied into the wave's
 * entry, beside its number and sky speed.
 */
#include "game/play/WaveTitle.h"

#include "engine/Vyn.h"
#include "game/play/SolarSystem.h"

namespace {

constexpr int BOSS_STAGE = STAGES - 1;

// Points only at string literals, so a Title can be copied and returned by value without owning
// anything.
struct Title {
    const char* text2;
    const char* text3;
    int blink2;
    int blink3;
};

// The belt's ten stages.
const Title BELT_TITLES[10] = {
    {"heads up!", "incoming asteroids", 0, 2},
    {"asteroids", "", 0, 0},
    {"more asteroids", "", 0, 0},
    {"yet more asteroids", "", 0, 0},
    {"halfway there", "", 0, 0},
    {"hang in there!", "", 0, 0},
    {"are we there yet?", "", 0, 0},
    {"almost there", "", 0, 0},
    {"just one more!", "", 0, 0},
    {"leaving asteroid belt", "bonus?", 0, 0},
};

// Stages 4 to 6 by system % 5, for the systems up to and including the belt (the
// "early" texts) and after it (the "late" ones); most rows read the same in both.
struct MiddleStage {
    Title early;
    Title late;
};

// Indexed by stage - 4, then by system % 5. Only the third column differs between early and late.
const MiddleStage MIDDLE_TITLES[3][5] = {
    {
        // stage 4
        {{"paratroopers!", "", 0, 0}, {"paratroopers!", "", 0, 0}},
        {{"one on one", "", 0, 0}, {"one on one", "", 0, 0}},
        {{"scramble!", "breakfast time", 0, 0}, {"berserk chickens!", "don't make them mad!", 0, 0}},
        {{"chicken interception", "stay near the center!", 0, 2},
         {"chicken interception", "stay near the center!", 0, 2}},
        {{"uh-oh", "terminator chickens", 2, 0}, {"uh-oh", "terminator chickens", 2, 0}},
    },
    {
        // stage 5
        {{"death from above", "", 0, 0}, {"death from above", "", 0, 0}},
        {{"reinforcements", "watch your back!", 0, 2}, {"reinforcements", "watch your back!", 0, 2}},
        {{"be quick or be dead", "", 0, 0}, {"shh... quiet...", "", 0, 0}},
        {{"incoming!", "", 0, 0}, {"incoming!", "", 0, 0}},
        {{"be quick or be dead", "", 0, 0}, {"be quick or be dead", "", 0, 0}},
    },
    {
        // stage 6
        {{"third time lucky", "", 0, 0}, {"third time lucky", "", 0, 0}},
        {{"help!", "hang in there", 2, 0}, {"help!", "hang in there", 2, 0}},
        {{"sunny side up", "", 0, 0}, {"speak softly and carry a big pan", "", 0, 0}},
        {{"engage!", "", 0, 0}, {"engage!", "", 0, 0}},
        {{"keep moving!", "", 0, 0}, {"keep moving!", "", 0, 0}},
    },
};

// Expects a stage from 0 to 9; the belt's own waves are titled by the caller and don't come
// through here.
Title systemTitle(int system, int stage)
{
    switch (stage) {
    case 0:
        return {system == 0 ? "first contact" : "initial approach", "", 0, 0};
    case 1:
        return {"classic invasion", "", 0, 0};
    case 2:
        return {"one more time", "", 0, 0};
    case 3:
        return {"meteor shower", "watch out!", 0, 2};
    case 4:
    case 5:
    case 6: {
        // The five columns repeat: systems 1 and 6 share a column, and stage 6 of system 3 reads
        // [2][3], "engage!".
        const MiddleStage& row = MIDDLE_TITLES[stage - 4][system % 5];
        return system <= ASTEROID_BELT ? row.early : row.late;
    }
    case 7:
        return {"asteroids!", "no,really", 0, 0};
    case 8:
        return {"bonus", "", 0, 0};
    default:
        // The boss waves; three systems end with the mother-hen ship instead.
        switch (system) {
        case 3:
            return {"mother-hen ship", "crack that shell!", 0, 1};
        case 6:
            return {"mother-hen ship", "crack that shell!", 0, 0};
        case LAST_SYSTEM:
            return {"mother-hen ship", "final showdown!", 0, 1};
        default:
            return {system % 2 == 0 ? "show'em who's boss!" : "fight!", "", 0, 0};
        }
    }
}

}  // namespace

void fillWaveTitles(WaveTitle (&titles)[WaveTitle::WAVES + 1])
{
    for (int wave = 1; wave <= WaveTitle::WAVES; ++wave) {
        // Waves count from 1, hence the subtraction: wave 10 is stage 9 of system 0, wave 11 is
        // stage 0 of system 1, and wave 110 is stage 9 of system 10.
        const int stage = (wave - 1) % 10;
        const int system = (wave - 1) / 10;
        WaveTitle& entry = titles[wave];
        entry.text1 = Vyn::format("%s %d", "wave", wave);
        // The sky speeds up through a system, from -1 at stage 0 to -7 at stage 6.
        entry.backgroundSpeed = -(stage + 1);
        const Title title = system == ASTEROID_BELT ? BELT_TITLES[stage] : systemTitle(system, stage);
        entry.text2 = title.text2;
        entry.text3 = title.text3;
        entry.blink2 = title.blink2;
        entry.blink3 = title.blink3;
        // Every boss wave is announced with the sky at its slowest.
        if (stage == BOSS_STAGE && system != ASTEROID_BELT) {
            // Replaces the stage's speed set above. The belt's last stage is no boss wave and
            // keeps its fast sky.
            entry.backgroundSpeed = -1;
        }
    }
}
