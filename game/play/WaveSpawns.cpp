// Every wave's enemies by stage and system: the chicken line, the formations, the bonus
// wave and the boss waves here; the asteroids and the stages 4 to 6 in their own files.
#include "game/play/WaveSpawns.h"

#include "engine/ObjectList.h"
#include "game/enemies/ChickenBoss.h"
#include "game/enemies/ChickenRules.h"
#include "game/enemies/Chicken.h"
#include "game/enemies/FlyingSaucer.h"
#include "game/enemies/FormationChicken.h"
#include "game/enemies/MotherEgg.h"
#include "game/enemies/SargeChicken.h"
#include "game/play/ContextGame.h"
#include "game/play/Message.h"
#include "platform/Random.h"

#include <algorithm>

namespace {

constexpr int SCREEN_WIDTH = 640;
constexpr double AUTO = Path::AUTO_TANGENT;

constexpr double REFUSAL_TIME = 2.0;  // seconds
constexpr int REFUSAL_BLINK = 4;
const char* const REFUSALS[] = {"sorry, no bonus!", "hmm, nothing here", "close, but no cigar"};

// One more chicken each system, evenly spread, each flying down from above the screen.
void chickenLine(ContextGame& game)
{
    const int s = game.system;
    const int spacing = SCREEN_WIDTH / (s + 2);
    for (int i = 0; i <= s; ++i) {
        const double x = (i + 1) * spacing;
        auto* chicken = wavespawns::add(game, new Chicken(x, -60.0, i % 8, 0.0));
        chicken->eggChance = (s + 10) * 500 / 40;
        chicken->addMove(x, 50.0, AUTO, AUTO, 0.0, 0.0, 0);
    }
}

// 40 chickens in 5 rows of 8 slots, 60 pixels apart from x 50, rows 40 apart from y 60;
// how they come in depends on the system.
void formation(ContextGame& game)
{
    constexpr int ROWS = 5;
    constexpr int COLUMNS = 8;
    const int arrangement = game.system % 6;
    const int colours = chickens::coloursInPlay();
    for (int r = 0; r < ROWS; ++r) {
        const double rowY = 60 + 40 * r;
        const bool odd = r % 2 == 1;
        // Rows alternate their order, but all go left to right in arrangement 2.
        const bool leftToRight = arrangement == 2 || (arrangement == 1 ? !odd : odd);
        for (int c = 0; c < COLUMNS; ++c) {
            const double slotX = leftToRight ? 50 + 60 * c : 470 - 60 * c;
            double delay = 0.0;
            switch (arrangement) {
            case 0:
            case 4:
                delay = r + 0.2 * c;
                break;
            case 1:
                delay = (5 - r) + 0.15 * c;
                break;
            case 3:
                delay = (5 - r) + 0.2 * c;
                break;
            default:
                break;
            }
            auto* chicken = wavespawns::add(game, new FormationChicken(slotX, rowY, c % colours, delay));
            chicken->useArcLength = false;
            switch (arrangement) {
            case 0: {
                // Down each side, the rows taking turns.
                const double edge = odd ? 600 : 40;
                chicken->setPosition(edge, -50);
                chicken->addMove(edge, rowY, AUTO, AUTO, AUTO, AUTO, 0);
                break;
            }
            case 1:
                // Straight down from above, spread twice as wide.
                chicken->setPosition(2 * (slotX - 320) + 320, -50);
                break;
            case 2:
                // All at once from far around the screen, setting off straight down.
                chicken->setPosition(4 * (slotX - 320) + 320, 3 * (rowY - 240));
                chicken->endTangent[0] = 0.0;
                chicken->endTangent[1] = 250.0;
                break;
            case 3: {
                // Up each side from below.
                const double edge = odd ? 600 : 40;
                chicken->setPosition(edge, 530);
                chicken->addMove(edge, rowY, AUTO, AUTO, AUTO, AUTO, 0);
                break;
            }
            default: {
                // In from the left and the right at mid-height.
                const double edge = odd ? 690 : -50;
                chicken->setPosition(edge, 240);
                chicken->addMove(slotX, 240, AUTO, AUTO, AUTO, AUTO, 0);
                break;
            }
            }
        }
    }
}

// The flying saucer, unless a missile was fired in this system: then nothing comes, and
// the empty wave ends a second later.
void bonusWave(ContextGame& game)
{
    if (game.missileUsedThisSystem) {
        game.messageLines[2]->set(REFUSALS[platform::rand() % 3], REFUSAL_TIME, REFUSAL_BLINK);
        return;
    }
    wavespawns::add(game, new FlyingSaucer(-50, 50 + platform::rand() % 100));
}

// The mother-hen ship closes saturn, mars and the sun; boss chickens the odd systems,
// sergeants the even ones, evenly spread.
void bossWave(ContextGame& game)
{
    const int s = game.system;
    if (s == 3 || s == 6 || s == LAST_SYSTEM) {
        wavespawns::add(game, new MotherEgg());
        return;
    }
    if (s % 2 == 1) {
        const int n = std::max(1, s / 3);
        const int spacing = SCREEN_WIDTH / (n + 1);
        for (int i = 0; i < n; ++i) {
            wavespawns::add(game, new ChickenBoss((i + 1) * spacing));
        }
        return;
    }
    const int n = s / 2 + 1 - (s > 6 ? 1 : 0);
    const int spacing = SCREEN_WIDTH / (n + 1);
    for (int i = 0; i < n; ++i) {
        wavespawns::add(game, new SargeChicken((i + 1) * spacing, -60));
    }
}

}  // namespace

void wavespawns::append(ContextGame& game, Enemy* enemy)
{
    game.enemies->children.append(enemy);
}

void ContextGame::spawnEnemies()
{
    if (system == ASTEROID_BELT) {
        wavespawns::asteroidBelt(*this);
        return;
    }
    switch (stage) {
    case 0:
        chickenLine(*this);
        break;
    case 1:
    case 2:
        formation(*this);
        break;
    case 3:
        wavespawns::meteorShower(*this);
        break;
    case 4:
    case 5:
    case 6:
        wavespawns::middleStage(*this);
        break;
    case 7:
        wavespawns::splittingAsteroid(*this);
        break;
    case BONUS_STAGE:
        bonusWave(*this);
        break;
    default:
        bossWave(*this);
        break;
    }
}
