#include "Global.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "game/effects/Smoke.h"
#include "game/play/ContextGame.h"
#include "game/play/Message.h"
#include "game/player/PlayerData.h"
#include "game/scenes/CutsceneCop.h"
#include "game/scenes/CutsceneSaucer.h"
#include "game/scenes/CutsceneSigns.h"
#include "game/scenes/CutsceneStart.h"
#include "game/scenes/Cutscenes.h"
#include "game/scenes/FighterLaunch.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessInput.h"
#include "tests/game/scenes/SceneTiming.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace scenetiming;

const std::string MUSIC = "sfx/modformatsample.wav";

// A sound event and the frame of the scene in which it happened (1 = the first).
using Heard = std::pair<int, std::string>;

struct SceneRun {
    int end = 0;                // the frame in which the scene left the stack
    std::vector<Heard> played;  // "play" events of the effects, not the music
    std::vector<Heard> stopped; // "stop" events of the effects
    bool musicStopped = false;  // in the last frame
};

// The bursts made this frame (all of their particles still where they started), head
// first, by their centres.
std::vector<std::pair<double, double>> freshSmoke(const Context& scene)
{
    std::vector<std::pair<double, double>> centres;
    for (ListItem* item = scene.children.pHead; item != nullptr; item = item->pNext) {
        auto* smoke = dynamic_cast<Smoke*>(item);
        if (smoke == nullptr) continue;
        bool fresh = true;
        for (int i = 1; i < smoke->numSparcs; ++i) {
            fresh = fresh && smoke->sparcs[i].x == smoke->sparcs[0].x && smoke->sparcs[i].y == smoke->sparcs[0].y;
        }
        if (fresh) centres.emplace_back(smoke->sparcs[0].x, smoke->sparcs[0].y);
    }
    return centres;
}

class CutsceneTest : public WorldFixture {
protected:
    // The frame in which a scene's isTime(t) holds: its clock is tested after it advanced.
    static int at(double seconds) { return updateOfTime(seconds, true); }

    void TearDown() override
    {
        platform::headless::resetInput();
        WorldFixture::TearDown();
    }

    // Pushes the scene over the game and runs it until it has left the stack.
    // `each` is called with its number after every frame that leaves the scene on the stack.
    SceneRun runScene(Context* scene, int limit = 2000, const std::function<void(int)>& each = nullptr)
    {
        global->contextStack->push(scene);
        SceneRun result;
        for (int n = 1; n <= limit; ++n) {
            const std::vector<std::string> events = frame();
            for (const std::string& event : events) {
                if (event.find(MUSIC) != std::string::npos) continue;
                if (event.rfind("play ", 0) == 0) result.played.emplace_back(n, event);
                if (event.rfind("stop ", 0) == 0) result.stopped.emplace_back(n, event);
            }
            if (global->contextStack->top() != scene) {
                result.end = n;
                result.musicStopped = hasEvent(events, "stop " + MUSIC);
                break;
            }
            if (each) each(n);
        }
        return result;
    }

    // The first frame in which the sound was stopped after it had been played.
    static int firstStopAfterPlay(const SceneRun& run, const std::string& sound)
    {
        int played = 0;
        for (const Heard& heard : run.played) {
            if (heard.second.rfind("play " + sound, 0) == 0) {
                played = heard.first;
                break;
            }
        }
        for (const Heard& heard : run.stopped) {
            if (heard.second == "stop " + sound && played != 0 && heard.first > played) return heard.first;
        }
        return 0;
    }

    static void pressFire(int p)
    {
        if (p == 0) {
            platform::headless::pressMouseButton(0);  // the left player's default fire
        } else {
            platform::headless::pressKey(VynInput::KEY_SPACE);
        }
    }

    static void releaseFire(int p)
    {
        if (p == 0) {
            platform::headless::releaseMouseButton(0);
        } else {
            platform::headless::releaseKey(VynInput::KEY_SPACE);
        }
    }

    // The game as its start leaves it: marked finished until a player joins, over the
    // main menu.
    void startedLookingGame()
    {
        global->contextStack->children.append(global->mainMenu);
        game().finished = true;
    }
};

// A wait or a move of the actor's path, as the scene's script gives it.
struct Step {
    double seconds;  // a wait; 0 for a move
    double length;   // of a move's control polygon, pixels
    double speed;    // pixels per frame
    int frames() const { return seconds > 0.0 ? waitFrames(seconds) : moveFrames(length, speed); }
};

Step wait(double seconds)
{
    return {seconds, 0.0, 0.0};
}

Step move(double length, double speed)
{
    return {0.0, length, speed};
}

// Every scene whose actor runs its path to the end: the scene ends in the frame in which
// the path's last wait runs out, with its sounds at their times.
TEST_F(CutsceneTest, EachSystemSceneRunsItsScriptToTheEnd)
{
    struct Sound {
        double seconds;
        const char* event;
    };
    const double rightTurn = std::hypot(50, 150) + std::hypot(680 - 100 - 380 - 50, 240 - 180 - 150) + 100;
    const struct Case {
        int system;
        Point start;  // of the actor's path
        std::vector<Step> path;
        std::vector<Sound> sounds;
        const char* loops;  // the looping sound, stopped when the scene ends
    } cases[] = {
        {3, {260, 550}, {wait(4), move(310, 4), wait(6), move(290, 4), wait(1)},
         {{3.0, "play sfx/gasengstop.wav"}, {12.0, "play sfx/coinbnce.wav"}}, nullptr},
        {4, {270, 550},
         {wait(1), move(600, 8), wait(1), move(std::hypot(110, 230), 4), wait(1), move(rightTurn, 4), wait(1)},
         {{3.0, "play sfx/skid.wav"}}, nullptr},
        {5, {250, 550}, {wait(4), move(290, 4), wait(2), move(310, 4), wait(2)}, {}, nullptr},
        {6, {270, 550}, {wait(3), move(600, 8), wait(3)}, {{2.0, "play sfx/gasengstart.wav"}}, nullptr},
        {7, {270, 550}, {wait(3.5), move(600, 8), wait(5)},
         {{3.0, "play sfx/hb12.wav loop"}, {5.0, "play sfx/skid.wav"}, {5.5, "play sfx/carhorn.wav"}},
         "sfx/hb12.wav"},
        {8, {220, 550}, {wait(3), move(600, 8), wait(6)},
         {{2.0, "play sfx/gasengstart.wav"}, {7.0, "play sfx/police.wav loop"}}, "sfx/police.wav"},
        {9, {320, 550}, {wait(3), move(600, 8), wait(4)},
         {{2.0, "play sfx/gasengstart.wav"}, {5.0, "play sfx/police.wav loop"}}, "sfx/police.wav"},
        // The ship is held at its place: it never glides there.
        {10, {640, 520}, {wait(9)}, {{3.0, "play sfx/cursing.wav"}, {6.0, "play sfx/bonewah.wav"}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "system " << c.system);
        newGame();
        auto* audio = platform::HeadlessAudio::current();
        audio->clearEvents();
        Cutscene* scene = newSystemCutscene(c.system);
        EXPECT_TRUE(hasEvent(audio->events(), "play " + MUSIC + " loop"));
        EXPECT_EQ(global->contextStack->music, &scene->music);
        int end = 0;
        for (const Step& step : c.path) end += step.frames();
        std::vector<Heard> expected;
        for (const Sound& sound : c.sounds) expected.emplace_back(at(sound.seconds), sound.event);

        // The ship glides from the top-left corner: half-way to its start after a frame.
        const SceneRun run = runScene(scene, 2000, [&](int n) {
            if (n == 1) {
                EXPECT_EQ(scene->actor.Sprite::x, c.start.x / 2.0);
                EXPECT_EQ(scene->actor.Sprite::y, c.start.y / 2.0);
            }
        });
        EXPECT_EQ(run.end, end);
        EXPECT_TRUE(run.musicStopped);
        EXPECT_EQ(global->contextStack->music, nullptr);
        EXPECT_EQ(run.played, expected);
        if (c.loops != nullptr) {
            EXPECT_EQ(firstStopAfterPlay(run, c.loops), end);
        }
    }
}

// What each scene shows in its first frame, in the order drawn (the sky, the flames, the
// smoke and the texts left out, and whatever starts off the screen): its scenery, then the
// ships over it, each drawn twice (under and over its flames); and the actor's flame size. The actor has glided
// half-way from the top-left corner to its start; the start scene's ships are parked in
// their columns, and the game-over ship trails its path from (0, 0).
TEST_F(CutsceneTest, EachSceneDrawsItsSceneryUnderTheShips)
{
    const auto ship = [](int x, int y) {
        const std::string place = "gfx/fighter360#0 at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        return std::vector<std::string>{place, place};
    };
    const auto with = [](std::vector<std::string> scenery, const std::vector<std::string>& ships) {
        scenery.insert(scenery.end(), ships.begin(), ships.end());
        return scenery;
    };
    std::vector<std::string> parked = ship(214, 300);
    for (const std::string& place : ship(427, 300)) parked.push_back(place);
    const struct Case {
        int system;  // -1: the game-over scene
        std::vector<std::string> drawn;
        int flame;  // the size the actor's flames grow to; 0: no actor
    } cases[] = {
        {0, with({"gfx/burgerjoint#0 at (320, 240)"}, parked), 0},
        {1, with({"gfx/cutscene_trafficlight#0 at (320, 300)"}, ship(135, 275)), 2},  // the saucer is off the screen
        {2, with({"gfx/cutscene_signattention#0 at (320, 300)"}, ship(135, 275)), 2},  // and the pig
        {3, with({"gfx/cutscene_gaspump#0 at (320, 240)"}, ship(130, 275)), 2},
        {4, with({"gfx/cutscene_signarrow#0 at (320, 240)"}, ship(135, 275)), 5},
        {5, with({"gfx/cutscene_signbelt#0 at (320, 240)"}, ship(125, 275)), 2},
        {6, with({"gfx/cutscene_signspeedlimit#0 at (320, 240)"}, ship(135, 275)), 5},
        {7, with({"gfx/cutscene_signstop#0 at (320, 300)"}, ship(135, 275)), 5},
        // The police car behind the billboard.
        {8, with({"gfx/copcar#0 at (320, 240)", "gfx/cutscene_billboard#0 at (320, 240)"}, ship(110, 275)), 5},
        {9, ship(160, 275), 5},  // the police car below the screen
        {10, with({"gfx/copcar#0 at (330, 220)"}, ship(320, 260)), 2},
        {-1, with({"gfx/burgerjoint#0 at (320, 240)"}, ship(107, 275)), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "system " << c.system);
        newGame();
        player(0).setState(PlayerData::respawning, 0.0, false);
        Cutscene* scene = c.system < 0 ? newGameOverScene() : newSystemCutscene(c.system);
        global->contextStack->push(scene);
        DrawRecorder drawn;
        run(1);
        std::vector<Blit> shown;
        for (const Blit& blit : blitsOf(drawn.last())) {
            const bool left = blit.image == "gfx/salmonsky-tile" || blit.image == "gfx/engine" ||
                              blit.image == "gfx/smoke" || blit.image.rfind("system/", 0) == 0;
            if (!left) shown.push_back(blit);
        }
        EXPECT_EQ(drawOrder(drawn.last()).front(), "gfx/salmonsky-tile") << "the sky behind everything";
        EXPECT_EQ(placesOf(shown), c.drawn);
        if (c.flame != 0) {
            EXPECT_EQ(scene->actor.flames[0].targetSize, c.flame);
            EXPECT_EQ(scene->actor.flames[1].targetSize, c.flame);
        }
        scene->finished = true;
        run(1);
    }
}

// Neptune: the ship comes up to the light and leaves after it; the saucer hums across
// from 7.0 s, panned by where it is, and the hum stops once the saucer reaches x 670.
TEST_F(CutsceneTest, SaucerLightHumsUntilTheSaucerHasCrossed)
{
    auto* scene = static_cast<CutsceneSaucerLight*>(newSystemCutscene(1));
    const int moving = firstFrameAbove(7.0);  // the saucer's first step of 5 pixels
    double x = 0.0;
    int32_t pan = 0;
    const SceneRun run = runScene(scene, 2000, [&](int n) {
        if (n == moving + 100) {
            x = scene->saucer->x;
            global->sndHb12->dxSoundBuffer->getPan(&pan);
        }
    });
    EXPECT_EQ(run.end, waitFrames(4) + moveFrames(230, 4) + waitFrames(6) + moveFrames(370, 4) + waitFrames(1));
    ASSERT_FALSE(run.played.empty());
    EXPECT_EQ(run.played.front(), Heard(at(7.0), "play sfx/hb12.wav loop"));
    // A hundred and one steps from -30; the pan is (475 - 320) / 1280.
    EXPECT_EQ(x, 475.0);
    EXPECT_EQ(pan, 1210);
    // The 140th step reaches 670; the next frame stops the hum.
    EXPECT_EQ(firstStopAfterPlay(run, "sfx/hb12.wav"), moving + 140);
}

// Neptune's light shows red for 100 frames and amber for 150, each later light for a frame,
// and the last one stays.
TEST_F(CutsceneTest, SaucerLightsTrafficLightChangesAndHoldsItsLastLight)
{
    global->contextStack->push(newSystemCutscene(1));
    DrawRecorder drawn;
    std::vector<int> lights;
    for (int n = 0; n < 300; ++n) {
        run(1);
        const std::vector<int> shown = frameIndexes(blitsOf(drawn.last(), "gfx/cutscene_trafficlight"));
        ASSERT_EQ(shown.size(), 1u);
        lights.push_back(shown[0]);
    }
    std::vector<int> expected(100, 0);
    expected.resize(250, 1);
    expected.push_back(2);
    expected.resize(300, 3);
    EXPECT_EQ(lights, expected);
}

// Earth: the saucer crosses in 5-pixel steps from the frame after the hum starts at 3.0 s
// until 5.0 s, stands until 7.5 s, then drives off faster by 0.2 pixels a frame every
// frame.
TEST_F(CutsceneTest, StopSignSaucerCrossesStopsAndSpeedsOff)
{
    auto* scene = static_cast<CutsceneStopSign*>(newSystemCutscene(7));
    global->contextStack->push(scene);
    DrawRecorder drawn;
    const int steps = at(5.0) - 1 - at(3.0);
    const double stopped = -30.0 + 5.0 * steps;
    run(at(3.0));
    EXPECT_EQ(scene->saucer->x, -30.0) << "the hum starts; the saucer has not moved yet";
    run(1);
    EXPECT_EQ(scene->saucer->x, -25.0);
    run(at(5.0) - at(3.0) - 1);
    EXPECT_EQ(scene->saucer->x, stopped);
    const int off = firstFrameAbove(7.5);
    run(off - 1 - at(5.0));
    EXPECT_EQ(scene->saucer->x, stopped) << "it stands until 7.5 s";
    EXPECT_EQ(scene->saucerSpeed, 0.0);
    const std::vector<Blit> saucer = blitsOf(drawn.last(), "gfx/flyingsaucer");
    ASSERT_EQ(saucer.size(), 1u);
    EXPECT_EQ(saucer[0].at(), (Point{static_cast<int>(stopped), 200}));
    run(5);
    EXPECT_NEAR(scene->saucer->x, stopped + 0.2 * (1 + 2 + 3 + 4 + 5), 1e-9);
    scene->finished = true;
    run(1);
}

// Uranus: at 6.0 s the ship swerves from wherever it is, up and 100 pixels to the left,
// smoking for a quarter of a second, while the pig falls from 5.5 s.
TEST_F(CutsceneTest, TrafficLightSwervesFromWhereTheShipIsAtSixSeconds)
{
    auto* scene = static_cast<CutsceneTrafficLight*>(newSystemCutscene(2));
    const int swerve = at(6.0);
    double fromX = 0.0;
    double fromY = 0.0;
    std::vector<int> smoking;
    const SceneRun run = runScene(scene, 2000, [&](int n) {
        if (n == swerve) {
            fromX = scene->actor.Path::x;
            fromY = scene->actor.Path::y;
            EXPECT_EQ(fromX, scene->actor.Sprite::x);
            EXPECT_EQ(fromY, scene->actor.Sprite::y);
            EXPECT_EQ(scene->actor.startTangent[1], 0.0);
        }
        if (n == swerve + 1) {
            EXPECT_EQ(scene->actor.end[0], fromX - 100);
            EXPECT_EQ(scene->actor.end[1], -50.0);
            EXPECT_EQ(scene->actor.startTangent[1], -125.0);
        }
        if (!freshSmoke(*scene).empty()) smoking.push_back(n);
        if (n == firstFrameAbove(5.5) - 1) {
            EXPECT_EQ(scene->pig->x, 260.0);
            EXPECT_EQ(scene->pig->y, -50.0);
        }
        if (n == firstFrameAbove(5.5) + 9) {
            EXPECT_EQ(scene->pig->x, 300.0);
            EXPECT_EQ(scene->pig->y, -10.0);
        }
    });
    // The ship was on its way up: it is between its start and the top.
    EXPECT_EQ(fromX, 270.0);
    EXPECT_LT(fromY, 550.0);
    EXPECT_GT(fromY, -50.0);
    // A polygon of 125 up, then to (x - 100, -50); then a wait of 4 s.
    const double swerveLength = 125 + std::hypot(100, fromY - 125 + 50);
    EXPECT_EQ(run.end, swerve + moveFrames(swerveLength, 4) + waitFrames(4));
    const std::vector<Heard> expected = {
        {swerve, "play sfx/skid.wav"}, {at(6.5), "play sfx/carhorn.wav"}, {at(9.0), "play sfx/bonewah.wav"}};
    EXPECT_EQ(run.played, expected);
    std::vector<int> window;
    for (int n = firstFrameAbove(6.0); n < at(6.25); ++n) window.push_back(n);
    EXPECT_EQ(smoking, window);
}

// Two puffs behind the engines along the actor's exact heading, put at the head of the
// children, in the frames of each kind's smoking time.
TEST_F(CutsceneTest, EngineSmokeComesFromBehindTheActorsEnginesInItsTime)
{
    const struct Case {
        int system;
        int frame;
        int bursts;  // made in that frame
        double climb;  // of the police car, pixels per frame
        int flame;     // the size the actor's flames grow to
    } cases[] = {
        // The arrow sign smokes until 3.0 s, when the ship slows down.
        {4, at(3.0) - 1, 2, 0, 5}, {4, at(3.0), 0, 0, 3},
        {6, 40, 2, 0, 5},  // the speed limit always
        {7, 40, 2, 0, 5},  // the stop sign always
        {5, 40, 0, 0, 2},  // the belt sign never
        {8, 40, 2, 0, 5},
        // The police car's flames too, from the frame after the siren starts.
        {8, at(7.0) + 1, 4, 5, 5},
        {9, at(5.0) + 1, 4, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "system " << c.system << ", frame " << c.frame);
        newGame();
        Cutscene* scene = newSystemCutscene(c.system);
        global->contextStack->push(scene);
        run(c.frame);
        const auto bursts = freshSmoke(*scene);
        ASSERT_EQ(static_cast<int>(bursts.size()), c.bursts);
        for (ListItem* item = scene->children.pHead; item != nullptr; item = item->pNext) {
            if (auto* smoke = dynamic_cast<Smoke*>(item)) {
                EXPECT_EQ(smoke->numSparcs, 5);
            }
        }
        EXPECT_EQ(scene->actor.flames[0].targetSize, c.flame);
        EXPECT_EQ(scene->actor.flames[1].targetSize, c.flame);
        if (c.frame == 40 && c.bursts == 2) {
            // Resting at its start (x, 550), pointing up: 18 pixels below, 10 to either
            // side, the second burst first.
            const double x = scene->actor.Path::x;
            EXPECT_NEAR(bursts[0].first, x - 10, 1e-6);
            EXPECT_NEAR(bursts[1].first, x + 10, 1e-6);
            EXPECT_NEAR(bursts[0].second, 567, 1e-6);
            EXPECT_NEAR(bursts[1].second, 567, 1e-6);
        }
        if (c.bursts == 4) {
            // The car's bursts come first, at its flames 5 pixels either side and 15
            // below, where the previous frame put them.
            auto* cop = static_cast<CopChaseCutscene*>(scene);
            EXPECT_EQ(cop->leftCarFlame->targetSize, 3);
            EXPECT_EQ(cop->rightCarFlame->targetSize, 3);
            EXPECT_EQ(bursts[0].first, 325.0);
            EXPECT_EQ(bursts[1].first, 315.0);
            // The car has made its first climb since.
            EXPECT_EQ(bursts[0].second, cop->copCar->y + c.climb + 15);
            const double carStart = c.system == 8 ? 240 : 520;
            EXPECT_EQ(cop->copCar->y, carStart - c.climb);
        }
        // Popped by the stack, so that its music is handed back.
        scene->finished = true;
        run(1);
    }
}

// Escape or a fire control ends a scene early: its looping sound and its music stop and
// the previous music player is back; a saucer scene skipped before the hum never hums.
TEST_F(CutsceneTest, EscapeOrFireEndsASceneWithItsLoopingSound)
{
    const struct Case {
        int system;
        double seconds;  // when the key is pressed
        bool fire;       // the right player's fire, else Escape
        const char* stops;
        bool hummed;
    } cases[] = {
        {1, 8.0, false, "stop sfx/hb12.wav", true},
        {1, 6.0, true, "stop sfx/hb12.wav", false},
        {7, 4.0, true, "stop sfx/hb12.wav", true},
        {8, 8.0, false, "stop sfx/police.wav", true},
        {9, 6.0, true, "stop sfx/police.wav", true},
    };
    StreamingSound previous(MUSIC);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "system " << c.system << " at " << c.seconds);
        newGame();
        global->contextStack->music = &previous;
        Cutscene* scene = newSystemCutscene(c.system);
        EXPECT_EQ(scene->previousMusic, &previous);
        global->contextStack->push(scene);
        std::vector<std::string> events = run(firstFrameAbove(c.seconds));
        const bool hummed = hasEvent(events, "play sfx/hb12.wav loop") || hasEvent(events, "play sfx/police.wav loop");
        EXPECT_EQ(hummed, c.hummed);
        if (c.fire) {
            pressFire(1);
        } else {
            pressEscape();
        }
        events = run(1);
        releaseFire(1);
        releaseEscape();
        EXPECT_EQ(global->contextStack->top(), &game());
        EXPECT_TRUE(hasEvent(events, c.stops));
        EXPECT_TRUE(hasEvent(events, "stop " + MUSIC));
        EXPECT_EQ(global->contextStack->music, &previous);
    }
    global->contextStack->music = nullptr;
}

// The start scene: the burger joint, both ships parked, the two texts; each player's fresh
// fire press joins that player, and the first launched ship to leave ends the scene.
TEST_F(CutsceneTest, StartSceneJoinsThePlayersWhoPressFire)
{
    const struct Case {
        const char* name;
        bool left, right;
    } cases[] = {{"left", true, false}, {"right", false, true}, {"both in one frame", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        startedLookingGame();
        auto* scene = static_cast<CutsceneStart*>(newSystemCutscene(0));
        EXPECT_FALSE(scene->fireAlsoEscapes);
        EXPECT_EQ(scene->title->text, "start your engines!");
        EXPECT_EQ(scene->title->blink, 10);
        EXPECT_EQ(scene->title->y, 100);
        EXPECT_EQ(scene->hint->y, 465);
        EXPECT_EQ(scene->hint->text, "select players by pressing fire");
        EXPECT_EQ(scene->hint->font, global->fontTiny);
        for (int p = 0; p < 2; ++p) {
            EXPECT_EQ(scene->ships[p]->Sprite::x, p == 0 ? 214.0 : 427.0);
            EXPECT_EQ(scene->ships[p]->Sprite::y, 300.0);
            EXPECT_FALSE(scene->ships[p]->flames[0].enabled);
        }
        global->contextStack->push(scene);
        run(10);
        const bool joins[2] = {c.left, c.right};
        for (int p = 0; p < 2; ++p) {
            if (joins[p]) pressFire(p);
        }
        const std::vector<std::string> events = run(1);
        for (int p = 0; p < 2; ++p) releaseFire(p);
        EXPECT_TRUE(hasEvent(events, "play sfx/gasengstart.wav"));
        EXPECT_EQ(global->contextStack->top(), scene);  // fire does not end it
        EXPECT_FALSE(game().finished);
        for (int p = 0; p < 2; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(player(p).state, joins[p] ? PlayerData::respawning : PlayerData::absent);
            EXPECT_EQ(scene->ships[p]->state, joins[p] ? FighterLaunch::joined : FighterLaunch::waiting);
            EXPECT_EQ(scene->ships[p]->flames[1].enabled, joins[p]);
        }
        FighterLaunch& first = *scene->ships[c.left ? 0 : 1];
        // A second later the flames grow to 5 and the ship climbs, smoking in the first
        // half of its climb.
        const int launch = countdownFrames(1.0);
        run(launch - 1);
        EXPECT_EQ(first.state, FighterLaunch::joined);
        run(1);
        EXPECT_EQ(first.state, FighterLaunch::launching);
        EXPECT_EQ(first.flames[0].targetSize, 5);
        // 10 pixels either side of each climbing ship and 10 below it, the right ship's
        // (updated last) at the head.
        std::vector<std::pair<double, double>> puffs;
        for (int p = 1; p >= 0; --p) {
            if (!joins[p]) continue;
            const FighterLaunch& ship = *scene->ships[p];
            puffs.emplace_back(ship.Sprite::x + 10, ship.Sprite::y + 10);
            puffs.emplace_back(ship.Sprite::x - 10, ship.Sprite::y + 10);
        }
        EXPECT_EQ(freshSmoke(*scene), puffs);
        EXPECT_EQ(static_cast<Smoke*>(scene->children.pHead)->numSparcs, 5);
        // From (x, 300) to (x, -100) with the end tangent (0, -250): 150 + 250 at 7.
        const int climb = moveFrames(400, 7);
        run(climb - 2);
        EXPECT_TRUE(freshSmoke(*scene).empty());
        EXPECT_EQ(global->contextStack->top(), scene);
        if (!(c.left && c.right)) {
            // The other ship is still parked, without flames.
            const FighterLaunch& other = *scene->ships[c.left ? 1 : 0];
            EXPECT_EQ(other.state, FighterLaunch::waiting);
            EXPECT_EQ(other.Path::y, 300.0);
            EXPECT_FALSE(other.flames[0].enabled);
        }
        run(1);
        EXPECT_EQ(global->contextStack->top(), &game());
        run(1);
        EXPECT_EQ(global->contextStack->top(), &game());  // the joined game stays
    }
}

TEST_F(CutsceneTest, NobodyJoiningLeavesTheGameWithTheSceneAndTheMainMenuReturns)
{
    startedLookingGame();
    global->contextStack->push(newSystemCutscene(0));
    run(30);
    pressEscape();
    run(1);
    releaseEscape();
    EXPECT_EQ(global->contextStack->top(), global->mainMenu);
    EXPECT_EQ(player(0).state, PlayerData::absent);
    EXPECT_EQ(player(1).state, PlayerData::absent);
}

}  // namespace
