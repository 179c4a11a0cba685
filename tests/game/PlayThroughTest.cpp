// Whole games on the headless backend over the real data archive, played from the main
// menu's start button by a test pilot through the player's own controls: a game won to
// its ending and back to the main menu, a game lost on purpose into the hall of fame, and
// the same game played twice from the same seed and input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Sprite.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/core/ContextManager.h"
#include "game/enemies/Enemy.h"
#include "game/menus/ContextEnterName.h"
#include "game/menus/HallOfFameTable.h"
#include "game/play/ContextGame.h"
#include "game/play/SolarSystem.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "game/scenes/ContextEnding.h"
#include "game/scenes/ContextMap.h"
#include "game/scenes/ContextStory.h"
#include "game/scenes/Cutscene.h"
#include "game/scenes/CutsceneStart.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/HeadlessVideo.h"
#include "tests/support/GameFixture.h"
#include "tests/support/KeyCodes.h"
#include "tests/support/TestPilot.h"

namespace {

constexpr int PILOT = 1;  // the right player: the arrow keys, Space and Enter
// Far beyond anything a game holds; only a runaway list reaches it.
constexpr int LIST_BOUND = 5000;
// Game frames one wave may take before the test gives up on it: ten minutes of play.
constexpr int WAVE_FRAME_LIMIT = 25 * 600;
constexpr int GAME_FRAME_LIMIT = 1000000;
// The main menu's "save the world", the hall of fame's "done".
constexpr double START_X = 320.0, START_Y = 250.0;
constexpr double DONE_X = 440.0, DONE_Y = 430.0;
// The ending waits for the player: fire once its camera pan (1280 frames) is over.
constexpr double ENDING_WATCHED = 52.0;  // seconds
const char* const PILOT_NAME = "pilot";

// What a game went through, screen by screen.
struct Road {
    int frames = 0;
    int livesRestored = 0;
    int missiles = 0;  // launched by the pilot
    int largestList = 0;
    // The screens that came up over the game, in order ("map 3", "scene 3", "story",
    // "ending", "game-over scene", "name entry 1", "hall of fame", "main menu"); a screen
    // that comes back on top after another counts again.
    std::vector<std::string> screens;
    std::set<int> warps;    // systems cleared
    bool gameOver = false;  // the game-over state was entered
    std::string insane;  // the first way the world went wrong; empty while it is sane
};

struct Plan {
    std::vector<int> players = {PILOT};  // those who join, each flown by a pilot
    bool win = true;  // restore the lives where the pilot would lose
    // The game lost on purpose: from this score on, the pilot crashes.
    int crashFromScore = -1;
    // Stop after this many frames (0: play to the main menu).
    int stopAfter = 0;
    // Called after every frame with its number, counted from the first of the game.
    std::function<void(int)> afterFrame;
};

int fireCode(int player)
{
    return global->saveData.controlCode(SaveRecord::CONTROL_FIRE, player);
}

bool isHallOfFame(const Context* screen)
{
    for (const ListItem* item = screen->children.pHead; item != nullptr; item = item->pNext) {
        if (dynamic_cast<const HallOfFameTable*>(item) != nullptr) {
            return true;
        }
    }
    return false;
}

// The first fault of one of the game's lists: broken links, a runaway length, a position
// that is not a number.
std::string checkList(const char* name, const ObjectList& list, int& largest)
{
    int length = 0;
    const ListItem* previous = nullptr;
    for (const ListItem* item = list.children.pHead; item != nullptr; item = item->pNext) {
        if (++length > LIST_BOUND) {
            return std::string(name) + " grows without end";
        }
        if (item->pPrev != previous) {
            return std::string(name) + ": an item's back link is broken";
        }
        if (const auto* sprite = dynamic_cast<const Sprite*>(item)) {
            if (!std::isfinite(sprite->x) || !std::isfinite(sprite->y)) {
                return std::string(name) + ": a sprite at a position that is not a number";
            }
        }
        if (const auto* enemy = dynamic_cast<const Enemy*>(item)) {
            if (!std::isfinite(enemy->Path::x) || !std::isfinite(enemy->Path::y)) {
                return std::string(name) + ": an enemy's path at a position that is not a number";
            }
        }
        previous = item;
    }
    if (previous != list.children.pTail) {
        return std::string(name) + ": the tail is not the last item";
    }
    largest = std::max(largest, length);
    return "";
}

std::string checkWorld(const ContextGame& game, int& largest)
{
    const std::pair<const char*, const ObjectList*> lists[] = {
        {"enemies", game.enemies},         {"enemyProjectiles", game.enemyProjectiles},
        {"playerShots", game.playerShots}, {"bonuses", game.bonuses},
        {"trails", game.trails},           {"sparkles", game.sparkles},
        {"effects", game.effects},
    };
    for (const auto& [name, list] : lists) {
        std::string fault = checkList(name, *list, largest);
        if (!fault.empty()) {
            return fault;
        }
    }
    for (const PlayerData* player : game.players) {
        if (!std::isfinite(player->ship->x) || !std::isfinite(player->ship->y)) {
            return "a ship at a position that is not a number";
        }
    }
    return "";
}

// The test's hands on the mouse and keyboard: input queued frame by frame.
class Hands {
public:
    void clickAt(double x, double y)
    {
        const double s = vyn->pVynInput->mouseSensitivity;
        // The screen's edges stop the mouse in the top-left corner; from there, counts.
        queue.push_back([] { platform::headless::moveMouse(-2000, -2000); });
        queue.push_back([x, y, s] {
            platform::headless::moveMouse(static_cast<int32_t>(std::lround(x / s)),
                                          static_cast<int32_t>(std::lround(y / s)));
        });
        queue.push_back([] { platform::headless::pressMouseButton(0); });
        queue.push_back([] { platform::headless::releaseMouseButton(0); });
    }
    // A key, or a mouse button, by its code.
    void tap(int code)
    {
        if (code >= VynInput::MOUSE_BUTTON0) {
            const int button = code - VynInput::MOUSE_BUTTON0;
            queue.push_back([button] { platform::headless::pressMouseButton(button); });
            queue.push_back([button] { platform::headless::releaseMouseButton(button); });
            return;
        }
        queue.push_back([code] { platform::headless::pressKey(code); });
        queue.push_back([code] { platform::headless::releaseKey(code); });
    }
    bool busy() const { return !queue.empty(); }
    // This frame's part.
    void act()
    {
        if (!queue.empty()) {
            queue.front()();
            queue.pop_front();
        }
    }

private:
    std::deque<std::function<void()>> queue;
};

// Plays one game from the main menu on top of the stack, as the plan says.
Road play(const Plan& plan)
{
    Road road;
    ContextManager& stack = *global->contextStack;
    std::vector<std::unique_ptr<TestPilot>> pilots;
    for (int p : plan.players) {
        pilots.push_back(std::make_unique<TestPilot>(p));
    }
    Hands hands;
    hands.clickAt(START_X, START_Y);
    bool started = false;
    const Context* handled = nullptr;  // the screen whose input has been queued
    int waveFrames = 0;
    int wave = 0;

    while (road.insane.empty() && !::testing::Test::HasFatalFailure()) {
        Context* top = stack.top();
        ContextGame* game = global->game;
        if (top == nullptr) {
            road.insane = "the screen stack ran empty";
            break;
        }
        if (started && top == global->mainMenu && !hands.busy()) {
            road.screens.push_back("main menu");
            break;
        }
        if (plan.stopAfter > 0 && road.frames >= plan.stopAfter) {
            break;
        }
        if (road.frames > GAME_FRAME_LIMIT) {
            road.insane = "the game did not end";
            break;
        }

        if (game != nullptr && top == game) {
            started = true;
            for (auto& pilot : pilots) {
                PlayerData& data = *game->players[pilot->player];
                if (plan.win && data.lives.get() < 2) {
                    data.lives.set(3);
                    ++road.livesRestored;
                }
                if (plan.crashFromScore >= 0 && data.score.get() > plan.crashFromScore) {
                    pilot->mode = TestPilot::Mode::crash;
                }
            }
            if (game->state == ContextGame::systemClear && game->pendingState == ContextGame::nextWave) {
                road.warps.insert(game->system);
            }
            road.gameOver = road.gameOver || game->state == ContextGame::gameOver;
            if (game->wave != wave) {
                wave = game->wave;
                waveFrames = 0;
            }
            if (++waveFrames > WAVE_FRAME_LIMIT) {
                road.insane = "wave " + std::to_string(wave) + " does not end";
                break;
            }
            for (auto& pilot : pilots) {
                pilot->fly();
            }
        } else {
            for (auto& pilot : pilots) {
                pilot->letGo();
            }
            if (top != handled && !hands.busy()) {
                handled = top;
                const std::string system = game != nullptr ? std::to_string(game->system) : "none";
                if (dynamic_cast<ContextMap*>(top) != nullptr) {
                    road.screens.push_back("map " + system);
                } else if (dynamic_cast<CutsceneStart*>(top) != nullptr) {
                    road.screens.push_back("scene " + system);
                    for (int p : plan.players) {
                        hands.tap(fireCode(p));  // joins
                    }
                } else if (dynamic_cast<ContextStory*>(top) != nullptr) {
                    road.screens.push_back("story");
                } else if (dynamic_cast<ContextEnding*>(top) != nullptr) {
                    road.screens.push_back("ending");
                } else if (auto* entry = dynamic_cast<ContextEnterName*>(top)) {
                    road.screens.push_back("name entry " + std::to_string(entry->player));
                    for (const char c : std::string(PILOT_NAME)) {
                        hands.tap(keyCodeNamed(std::string(1, static_cast<char>(std::toupper(c)))));
                    }
                    hands.tap(VynInput::KEY_RETURN);
                } else if (dynamic_cast<Cutscene*>(top) != nullptr) {
                    road.screens.push_back(game->finished ? "game-over scene" : "scene " + system);
                } else if (isHallOfFame(top)) {
                    road.screens.push_back("hall of fame");
                    hands.clickAt(DONE_X, DONE_Y);
                } else if (top != global->mainMenu) {
                    road.insane = "an unexpected screen came up";
                    break;
                }
            }
            if (dynamic_cast<ContextEnding*>(top) != nullptr && top->elapsed > ENDING_WATCHED && !hands.busy()) {
                hands.tap(fireCode(plan.players.front()));
            }
        }
        hands.act();
        vyn->runFrame(&stack);
        ++road.frames;
        if (global->game != nullptr) {
            road.insane = checkWorld(*global->game, road.largestList);
            if (!road.insane.empty()) {
                road.insane += " in wave " + std::to_string(global->game->wave);
            }
        }
        if (plan.afterFrame) {
            plan.afterFrame(road.frames);
        }
    }
    for (auto& pilot : pilots) {
        road.missiles += pilot->missilesLaunched;
    }
    return road;
}

// The headless device's events while it lives, each with its frame; the whole mix is not
// kept, which a long run could not afford.
class SoundLog {
public:
    SoundLog()
    {
        platform::HeadlessAudio::streamEventsTo(
            [this](const std::string& event) { lines.push_back(std::to_string(vyn->frameCount) + " " + event); });
    }
    ~SoundLog() { platform::HeadlessAudio::streamEventsTo(nullptr); }
    std::vector<std::string> lines;
};

// The picture is copied at a present only where a test looks at it.
class NoCapture {
public:
    NoCapture() { platform::HeadlessVideo::setCapturing(false); }
    ~NoCapture() { platform::HeadlessVideo::setCapturing(true); }
};

// The main menu on a fresh stack, the default hall of fame and the random generator
// seeded, as after the program's start.
void startOnMainMenu(unsigned seed)
{
    global->saveData.resetHallOfFame();
    global->contextStack->finished = false;
    global->contextStack->push(global->mainMenu);
    platform::srand(seed);
}

class PlayThroughTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        startOnMainMenu(1);
    }
};

TEST_F(PlayThroughTest, AWonGameRunsFromTheStartButtonThroughEverySystemToTheEndingAndBackToTheMainMenu)
{
    NoCapture fast;
    SoundLog sounds;
    const Road road = play(Plan{});
    ASSERT_EQ(road.insane, "");
    ASSERT_NE(global->game, nullptr);
    const ContextGame& game = *global->game;
    const PlayerData& pilot = *game.players[PILOT];
    std::printf("won game: %d frames, lives restored %d times, %d missiles, score %d, longest list %d\n",
                road.frames, road.livesRestored, road.missiles, pilot.score.get(), road.largestList);

    std::vector<std::string> screens;
    for (int system = 0; system < SYSTEMS; ++system) {
        screens.push_back("map " + std::to_string(system));
        screens.push_back("scene " + std::to_string(system));
    }
    // The game-over scene stands still under the name entry and comes back after it.
    for (const char* screen : {"story", "ending", "game-over scene", "name entry 1", "game-over scene",
                               "hall of fame", "main menu"}) {
        screens.push_back(screen);
    }
    EXPECT_EQ(road.screens, screens);
    EXPECT_EQ(game.wave, 110);
    EXPECT_TRUE(game.gameWon);
    EXPECT_EQ(road.warps, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "every system but the last ends in a warp";
    EXPECT_FALSE(road.gameOver);
    EXPECT_EQ(global->contextStack->top(), global->mainMenu);
    EXPECT_EQ(global->saveData.hallOfFame[0].nameText(), PILOT_NAME);
}

// The pilot scores past the tenth place, then flies into whatever is nearest until the
// last life is gone.
TEST_F(PlayThroughTest, AGameLostOnPurposeGoesThroughTheNameEntryIntoTheHallOfFame)
{
    NoCapture fast;
    SoundLog sounds;
    const HallOfFameEntry* entries = global->saveData.hallOfFame;
    std::vector<int> before;
    for (int i = 0; i < SaveRecord::HALL_OF_FAME_SIZE; ++i) {
        before.push_back(entries[i].score);
    }
    Plan plan;
    plan.win = false;
    plan.crashFromScore = before.back();
    const Road road = play(plan);
    ASSERT_EQ(road.insane, "");
    const ContextGame& game = *global->game;
    const PlayerData& pilot = *game.players[PILOT];
    const int score = pilot.score.get();
    std::printf("lost game: %d frames, over in wave %d with %d points\n", road.frames, game.wave, score);

    EXPECT_TRUE(road.gameOver);
    EXPECT_EQ(pilot.state, PlayerData::out);
    EXPECT_FALSE(game.gameWon);
    const std::vector<std::string> lastScreens = {"game-over scene", "name entry 1", "game-over scene",
                                                  "hall of fame", "main menu"};
    ASSERT_GE(road.screens.size(), lastScreens.size());
    EXPECT_EQ(std::vector<std::string>(road.screens.end() - lastScreens.size(), road.screens.end()), lastScreens);
    EXPECT_EQ(road.screens[0], "map 0");
    EXPECT_EQ(global->contextStack->top(), global->mainMenu);

    // Below every score it does not beat; the old tenth is gone.
    ASSERT_GT(score, before.back());
    int place = 0;
    while (before[place] >= score) {
        ++place;
    }
    EXPECT_EQ(entries[place].nameText(), PILOT_NAME);
    EXPECT_EQ(entries[place].score, score);
    EXPECT_EQ(entries[place].wave, game.wave);
    EXPECT_EQ(entries[place].players, 1);
    for (int i = place + 1; i < SaveRecord::HALL_OF_FAME_SIZE; ++i) {
        EXPECT_EQ(entries[i].score, before[i - 1]);
    }
}

// What a game showed and played: the pictures of the chosen frames and every sound event.
struct Recording {
    std::vector<platform::CapturedFrame> pictures;
    std::vector<std::string> sounds;
};

// Frames of the main menu, the map, the start scene, waves of the first system and the
// next system's map.
const std::vector<int> CHOSEN_FRAMES = {3, 120, 290, 700, 1200, 3000, 5100};

// A fresh program over the archive, and a game from its main menu to the last chosen frame.
Recording record(unsigned seed)
{
    // The loading draws from the generator's state at the start of a thread.
    platform::srand(1);
    LoadedGame loaded;
    freshScreenStack();
    startOnMainMenu(seed);
    Recording recording;
    NoCapture fast;
    {
        SoundLog sounds;
        Plan plan;
        // Both players, by the mouse and by the keyboard.
        plan.players = {0, 1};
        plan.stopAfter = CHOSEN_FRAMES.back();
        plan.afterFrame = [&recording](int frame) {
            const auto chosen = [](int n) {
                return std::find(CHOSEN_FRAMES.begin(), CHOSEN_FRAMES.end(), n) != CHOSEN_FRAMES.end();
            };
            if (chosen(frame)) {
                recording.pictures.push_back(platform::HeadlessVideo::current()->lastFrame());
            }
            platform::HeadlessVideo::setCapturing(chosen(frame + 1));
        };
        const Road road = play(plan);
        EXPECT_EQ(road.insane, "");
        recording.sounds = sounds.lines;
    }
    return recording;
}

TEST(PlayThroughReplay, TheSameSeedAndInputGiveTheSamePicturesAndSounds)
{
    const Recording first = record(7);
    const Recording second = record(7);
    ASSERT_EQ(first.pictures.size(), CHOSEN_FRAMES.size());
    ASSERT_EQ(second.pictures.size(), CHOSEN_FRAMES.size());
    for (size_t i = 0; i < CHOSEN_FRAMES.size(); ++i) {
        EXPECT_TRUE(first.pictures[i].pixels == second.pictures[i].pixels) << "frame " << CHOSEN_FRAMES[i];
        if (i > 0) {
            EXPECT_FALSE(first.pictures[i].pixels == first.pictures[i - 1].pixels)
                << "frames " << CHOSEN_FRAMES[i - 1] << " and " << CHOSEN_FRAMES[i] << " show the same picture";
        }
    }
    EXPECT_FALSE(first.sounds.empty());
    const auto [one, other] = std::mismatch(first.sounds.begin(), first.sounds.end(), second.sounds.begin(),
                                            second.sounds.end());
    EXPECT_TRUE(one == first.sounds.end() && other == second.sounds.end())
        << "the sound logs part at \"" << (one != first.sounds.end() ? *one : "(end)") << "\" against \""
        << (other != second.sounds.end() ? *other : "(end)") << "\"";
}

}  // namespace
