/*
 * Runs parsed scripts against a real engine on the headless backend and checks input, pictures,
 * sound log and the end of the run. For each frame beforeFrame comes first, then the engine's
 * runFrame, then afterFrame, whose result says whether to go on. Input handed over in the first
 * step is thus seen by the poll of that same frame, and a shot holds the picture that frame
 * painted. Once the frames are done, finish returns an empty string or the message of what went
 * wrong. The engine and the backend are global state, so the fixture resets and restores the
 * backend around each test.
 */
#include "ScriptedRun.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/ListItem.h"
#include "engine/Sound.h"
#include "engine/Surface.h"
#include "engine/Vyn.h"
#include "engine/VynDraw.h"
#include "engine/VynInput.h"
#include "platform/Window.h"
#include "platform/headless/FrameFile.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/HeadlessVideo.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WavFixture.h"

namespace {

constexpr int KEY_SPACE = 57;
constexpr int WIDTH = 64;
constexpr int HEIGHT = 48;

uint32_t colourOfFrame(int frame)
{
    // Adding 1 keeps frame 0 from being black, which could pass for an unpainted surface. Frame 5
    // gives 6 * 0x010203 = 0x060C12.
    return 0x010203u * static_cast<uint32_t>(frame + 1);
}

// Stands in for the screen stack: every frame it paints the picture in a colour of its
// own frame number, notes what the input service read, and in frame 2 plays a sound.
class FrameWitness final : public ListItem {
public:
    struct Seen {
        int frame;
        bool space;
        bool joystickUp;
        bool rightButton;
        double mouseDX;
    };

    explicit FrameWitness(Sound* sound) : sound(sound) {}

    void update() override
    {
        const VynInput& input = *vyn->pVynInput;
        seen.push_back({vyn->frameCount, input.keyHeld(KEY_SPACE), input.keyHeld(VynInput::JOY_UP),
                        input.keyHeld(VynInput::MOUSE_BUTTON0 + 1), input.mouseDX});
        vyn->pVynDraw->pBackSurface->fill(nullptr, colourOfFrame(vyn->frameCount));
        if (vyn->frameCount == 2) sound->play(false);
    }

    // One entry per update, so the index equals the frame number when the engine starts at frame
    // 0.
    std::vector<Seen> seen;

private:
    Sound* sound;
};

class ScriptedRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The backend in use is saved before the switch so that TearDown can put it back for later
        // tests.
        previous = platform::backend();
        platform::setBackend(platform::BackendKind::Headless);
        platform::HeadlessVideo::reset();
        platform::headless::resetInput();
    }
    void TearDown() override
    {
        // The headless state is cleared while that backend is still selected; the earlier one
        // returns last.
        platform::HeadlessVideo::reset();
        platform::headless::resetInput();
        platform::setBackend(previous);
    }

    // Parses the text and hands the commands over to a new run. The checks are the non-fatal kind,
    // because a fatal one cannot be used in a function that returns a value. Without withSoundLog
    // the run still gets a log object, but one that was never opened.
    std::unique_ptr<ScriptedRun> makeRun(const std::string& text, bool withSoundLog = false)
    {
        ParsedScript parsed = parseScript(text, "run.txt");
        EXPECT_EQ(parsed.error, "");
        auto soundLog = std::make_unique<platform::headless::SoundEventLog>();
        std::string error;
        if (withSoundLog) {
            EXPECT_TRUE(soundLog->open((dir.path() / "sound.txt").string(), error)) << error;
        }
        return std::make_unique<ScriptedRun>(std::move(parsed.commands), "run.txt", std::move(soundLog));
    }

    // Frames as the game loop runs them, until the run says it is over or `limit` have
    // run; their number.
    static int runFrames(ScriptedRun& run, ListItem& root, int limit = INT_MAX)
    {
        // The frame in which afterFrame returns false is counted as well: a run whose last command
        // is in frame 6 gives 7. The frame number is taken once per pass, so both calls get the
        // same one even though the engine's counter moves on.
        int frames = 0;
        for (bool going = true; going && frames < limit; ++frames) {
            const int frame = vyn->frameCount;
            run.beforeFrame(frame);
            vyn->runFrame(&root);
            going = run.afterFrame(frame);
        }
        return frames;
    }

    platform::BackendKind previous = platform::BackendKind::Sdl;
    TempWorkDir dir;
};

TEST_F(ScriptedRunTest, InputActsInThePollOfItsFrameAndAShotKeepsThatFramesPicture)
{
    std::unique_ptr<ScriptedRun> run = makeRun("2 key 57 down\n"
                                               "3 key 57 up\n"
                                               "3 key 256 down   # joystick up\n"
                                               "4 mouse 8 0\n"
                                               "4 key 309 down   # right mouse button\n"
                                               "5 key 256 up\n"
                                               "5 shot five.bmp\n"
                                               "5 shot five.png\n"
                                               "6 button 1 up\n",
                                               true);
    ScopedEngine engine("[VynDraw]\nwidth=64\nheight=48\nbpp=32\n[VynInput]\nmouseSensitivity=0.5\n");
    // At 882 samples a frame, two frames mix 1764 of the 2205 samples and the third passes the
    // end. A sound started in frame 2 therefore ends in frame 4.
    writeWav("pop.wav", WavSpec{}, samples16(std::vector<int16_t>(2205, 4000)));  // 0.1 s
    Sound pop("pop.wav");
    FrameWitness witness(&pop);

    EXPECT_EQ(runFrames(*run, witness), 7) << "the run is over after the last command's frame";
    // One row per frame, from 0. The mouse moves 8 counts in frame 4, which a sensitivity of 0.5
    // turns into 4, and the motion is gone again in frame 5. The right button goes down as key 309
    // and up as button 1: both name the same button.
    const struct {
        bool space;
        bool joystickUp;
        bool rightButton;
        double mouseDX;
    } expected[] = {{false, false, false, 0}, {false, false, false, 0}, {true, false, false, 0},
                    {false, true, false, 0},  {false, true, true, 4},   {false, false, true, 0},
                    {false, false, false, 0}};
    ASSERT_EQ(witness.seen.size(), std::size(expected));
    for (size_t frame = 0; frame < std::size(expected); ++frame) {
        SCOPED_TRACE(frame);
        const FrameWitness::Seen& seen = witness.seen[frame];
        EXPECT_EQ(seen.frame, static_cast<int>(frame));
        EXPECT_EQ(seen.space, expected[frame].space);
        EXPECT_EQ(seen.joystickUp, expected[frame].joystickUp);
        EXPECT_EQ(seen.rightButton, expected[frame].rightButton);
        EXPECT_EQ(seen.mouseDX, expected[frame].mouseDX);
    }

    // The expected picture is built by hand and passed through the same encoders, so the
    // comparison is about which frame was kept and which format the file name's ending chose.
    platform::CapturedFrame five;
    five.width = WIDTH;
    five.height = HEIGHT;
    five.pixels.assign(WIDTH * HEIGHT, colourOfFrame(5));
    const auto bytes = [](const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); };
    EXPECT_EQ(readFileBytes("five.bmp"), bytes(platform::encodeFrameBmp(five)));
    EXPECT_EQ(readFileBytes("five.png"), bytes(platform::encodeFramePng(five)));
    // Frame 6 was presented but not copied: only frames with a shot are.
    EXPECT_EQ(platform::HeadlessVideo::current()->lastFrame().pixels, five.pixels);

    // The log is compared only after the engine is gone and finish has returned.
    engine.deleteEngine();
    EXPECT_EQ(run->finish(), "");
    // Played in frame 2; the mix at the end of frame 4 reaches its end (3 x 882 samples).
    EXPECT_EQ(readFileBytes(dir.path() / "sound.txt"), "2 stop pop.wav\n2 play pop.wav\n4 end pop.wav\n");
}

TEST_F(ScriptedRunTest, AQuitAsksTheWindowToCloseInItsFrame)
{
    std::unique_ptr<ScriptedRun> run = makeRun("2 shot two.bmp\n3 quit\n");
    ScopedEngine engine("[VynDraw]\nwidth=64\nheight=48\n");
    ListItem idle;
    for (int frame = 0; frame < 3; ++frame) {
        run->beforeFrame(frame);
        EXPECT_FALSE(platform::quitRequested()) << frame;
        vyn->runFrame(&idle);
        EXPECT_TRUE(run->afterFrame(frame)) << frame;
    }
    // The request to close is there before the frame runs. Frame 3 is still run in full, and only
    // its afterFrame ends the run.
    run->beforeFrame(3);
    EXPECT_TRUE(platform::quitRequested());
    vyn->runFrame(&idle);
    EXPECT_FALSE(run->afterFrame(3));
    EXPECT_EQ(run->finish(), "");
}

TEST_F(ScriptedRunTest, AShotAfterTheEndOfTheGameIsAResultMissing)
{
    std::unique_ptr<ScriptedRun> run = makeRun("2 key 1 down\n5 shot five.bmp\n9 quit\n");
    ScopedEngine engine("[VynDraw]\nwidth=64\nheight=48\n");
    ListItem idle;
    // The limit stops the loop after frames 0 to 2 while the shot of frame 5 and the quit of frame
    // 9 are still waiting. The message names the shot, as it is the result that is missing.
    EXPECT_EQ(runFrames(*run, idle, 3), 3);
    // The game ends here, as when its screen stack runs empty.
    EXPECT_EQ(run->finish(), "run.txt:2: the run ended after frame 2, before the shot of frame 5");
    EXPECT_FALSE(std::filesystem::exists("five.bmp"));
}

TEST_F(ScriptedRunTest, AShotThatCannotBeWrittenEndsTheRunNamingItsLine)
{
    std::unique_ptr<ScriptedRun> run = makeRun("# pictures\n1 shot missing/one.bmp\n9 quit\n");
    ScopedEngine engine("[VynDraw]\nwidth=64\nheight=48\n");
    ListItem idle;
    EXPECT_EQ(runFrames(*run, idle), 2);
    EXPECT_EQ(run->finish(), "run.txt:2: cannot write the shot 'missing/one.bmp': No such file or directory");
}

}  // namespace
