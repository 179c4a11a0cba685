/*
 * Checks loading, panning, playing and stopping of sounds by running engine frames on a headless
 * audio device and examining the samples it captured. A test writes a WAV file, builds a Sound
 * from it, plays it and advances the frames, since output is captured only as frames run. Further
 * fixtures start the engine muted or without a device, where a Sound must stay inert. The fatal
 * cases run in a child process and are judged by its exit code and its log.
 */
#include "engine/Sound.h"

#include "engine/VynSound.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessClock.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WavFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

class SoundTest : public EngineFixture {
protected:
    // Only for tests with a device: current() is null when the engine is muted or has none, so
    // those tests call it directly.
    platform::HeadlessAudio& device() { return *platform::HeadlessAudio::current(); }

    // Each frame adds 882 samples to a captured channel, so 25 frames make 22050. The sample
    // positions in the tests are built on this number.
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            engine().runFrame(nullptr);
        }
    }
};

// Each sample is its index times the step, so a captured value tells which part of the sound was
// playing. The products must stay within 16 bits; the largest used here is 3999 * 5 = 19995.
std::vector<int16_t> ramp(int frames, int step)
{
    std::vector<int16_t> out(frames);
    for (int i = 0; i < frames; ++i) {
        out[i] = static_cast<int16_t>(i * step);
    }
    return out;
}

}  // namespace

TEST(SoundPan, PanIsTruncatedAndClamped)
{
    // The pan is scaled by 10000 and cut toward zero, so -0.99999 gives -9999. Converting a double
    // that is out of range to an integer is undefined in C++, so 1e300 has to be limited before
    // the conversion, and NaN needs a result of its own, 0.
    const struct {
        double pan;
        int32_t value;
    } cases[] = {{0.25, 2500}, {-1.5, -10000}, {0.00009, 0}, {-0.00009, 0}, {1.0, 10000}, {-0.99999, -9999},
                 {1e300, 10000}, {-1e300, -10000}, {std::nan(""), 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Sound::panValue(c.pan), c.value) << c.pan;
    }
}

TEST_F(SoundTest, LoadingLogsTheFormatTakingTheDepthFromTheBlockAlignment)
{
    WavSpec lying;
    lying.bitsField = 12;  // the block alignment says 16
    writeWav("sfx/tone.wav", lying, samples16(std::vector<int16_t>(100, 1000)));
    WavSpec stereo8;
    stereo8.channels = 2;
    stereo8.bits = 8;
    stereo8.rate = 11025;
    // 0x80 is the middle value of unsigned 8-bit samples, which is silence.
    writeWav("sfx/two.wav", stereo8, std::string(100, '\x80'));
    Sound tone("sfx/tone.wav");
    Sound two("sfx/two.wav");
    EXPECT_EQ(tone.fileName, "sfx/tone.wav");
    ASSERT_NE(tone.dxSoundBuffer, nullptr);
    EXPECT_EQ(tone.dxSoundBuffer->format().bitsPerSample, 16);
    // 100 samples of two bytes each.
    EXPECT_EQ(tone.dxSoundBuffer->size(), 200u);
    std::vector<std::string> lines = logLines();
    EXPECT_TRUE(hasLine(lines, "Sound::loadWAV(): Loading file 'sfx/tone.wav' (22050 Hz, 16-bit mono)."));
    EXPECT_TRUE(hasLine(lines, "Sound::loadWAV(): Loading file 'sfx/two.wav' (11025 Hz, 8-bit stereo)."));

    tone.play(false);
    frames(1);
    EXPECT_EQ(capturedChannel(0)[50], 1000);
}

TEST_F(SoundTest, AToneAtTheLeftScreenEdgeIsAbout25DecibelsQuieterOnTheRight)
{
    writeWav("sfx/tone.wav", WavSpec{}, samples16(sineTone(22050, 441, 16000)));
    Sound tone("sfx/tone.wav");
    engine().cameraX = 100;
    tone.playAt(100, false);  // the left edge of the screen
    int32_t pan = 0;
    ASSERT_EQ(tone.dxSoundBuffer->getPan(&pan), DS_OK);
    // The unit is a hundredth of a decibel, so -2500 lowers the right channel by 25 dB and leaves
    // the left alone.
    EXPECT_EQ(pan, -2500);
    frames(25);
    const std::vector<int> left = capturedChannel(0);
    const std::vector<int> right = capturedChannel(1);
    ASSERT_EQ(left.size(), 22050u);
    const double db = 20 * std::log10(rmsOf(right) / rmsOf(left));
    EXPECT_NEAR(db, -25.0, 0.2);
    // The RMS of a sine is its peak divided by the square root of 2, here about 11314, so the left
    // channel comes through at full strength.
    EXPECT_NEAR(rmsOf(left), 16000 / std::sqrt(2.0), 20);
}

TEST_F(SoundTest, PositionsPanFromTheScreenCentre)
{
    writeWav("sfx/tone.wav", WavSpec{}, samples16(std::vector<int16_t>(100, 1)));
    Sound tone("sfx/tone.wav");
    engine().cameraX = -50;
    // The camera offset is removed first: 270 + 50 = 320 is the centre of the 640-pixel screen.
    // Either edge, 320 pixels away, gives 2500 in size, and far positions stop at 10000.
    const struct {
        double x;
        int32_t pan;
    } cases[] = {{270, 0}, {-2050, -10000}, {590, 2500}, {-50, -2500}, {1000000, 10000}};
    for (const auto& c : cases) {
        tone.playAt(c.x, false);
        // Starts at a value that no case expects, so a getPan() that stores nothing is noticed.
        int32_t pan = 1;
        tone.dxSoundBuffer->getPan(&pan);
        EXPECT_EQ(pan, c.pan) << c.x;
    }
}

TEST_F(SoundTest, PlayingAgainRestartsTheSoundRatherThanOverlappingIt)
{
    writeWav("sfx/ramp.wav", WavSpec{}, samples16(ramp(4000, 5)));
    Sound sound("sfx/ramp.wav");
    device().clearEvents();
    sound.play(false);
    frames(2);  // 1764 samples in
    sound.play(false);
    frames(6);
    const std::vector<int> left = capturedChannel(0);
    // 8 * 882 = 7056 samples: 1764 of the first run, 4000 of the second, and 1292 of silence.
    ASSERT_EQ(left.size(), 8u * 882);
    for (int i = 0; i < 1764; ++i) {
        ASSERT_EQ(left[i], i * 5) << i;
    }
    for (int i = 0; i < 4000; ++i) {
        ASSERT_EQ(left[1764 + i], i * 5) << i;
    }
    for (size_t i = 1764 + 4000; i < left.size(); ++i) {
        ASSERT_EQ(left[i], 0) << i;
    }
    // Each play stops the buffer first, even when nothing is playing. The "end" is the sound
    // running out by itself.
    EXPECT_EQ(device().events(), (std::vector<std::string>{"stop sfx/ramp.wav", "play sfx/ramp.wav", "stop sfx/ramp.wav",
                                                           "play sfx/ramp.wav", "end sfx/ramp.wav"}));
}

TEST_F(SoundTest, ALoopingSoundRepeatsWithoutAGapAndStopsWhereItIs)
{
    // 1000 samples do not divide a frame period, so the joins fall inside frames.
    writeWav("sfx/loop.wav", WavSpec{}, samples16(ramp(1000, 7)));
    Sound sound("sfx/loop.wav");
    sound.play(true);
    frames(20);
    sound.stop();
    uint32_t cursor = 0;
    sound.dxSoundBuffer->getCurrentPosition(&cursor, nullptr);
    // 20 * 882 = 17640 samples are 17 full rounds and 640 more, at 2 bytes each: byte 1280. stop()
    // must not rewind.
    EXPECT_EQ(cursor, (20u * 882 % 1000) * 2);
    // One more frame after the stop, to show that the rest is silent.
    frames(1);
    const std::vector<int> left = capturedChannel(0);
    ASSERT_EQ(left.size(), 21u * 882);
    for (size_t i = 0; i < 20 * 882; ++i) {
        ASSERT_EQ(left[i], int(i % 1000) * 7) << i;
    }
    for (size_t i = 20 * 882; i < left.size(); ++i) {
        ASSERT_EQ(left[i], 0) << i;
    }
}

TEST_F(SoundTest, WithoutPanControlTheSoundIsMadeAgainWithoutFlagsAndStaysCentred)
{
    writeWav("sfx/tone.wav", WavSpec{}, samples16(sineTone(2205, 441, 8000)));
    device().refusePanControl(true);
    Sound tone("sfx/tone.wav");
    // The refusal is needed only while the buffer is made. The pan stays without effect afterwards
    // because this buffer was made without the flag.
    device().refusePanControl(false);
    EXPECT_TRUE(hasLine(logLines(), "Sound::loadWAV(): Warning! Could not create sound buffer with extraFlags=0x00000040. "
                                    "Removing flags and retrying..."));
    // With the camera at 0 this is the left screen edge, where a buffer with pan control would be
    // 25 dB quieter on the right.
    tone.playAt(0, false);
    frames(2);
    EXPECT_NEAR(rmsOf(capturedChannel(0)), rmsOf(capturedChannel(1)), 0.5);
    // Two silent channels would be equal as well, so the sound must also be audible.
    EXPECT_GT(rmsOf(capturedChannel(0)), 1000);
}

TEST_F(SoundTest, ALostBufferIsReloadedAtPlayAndPlaysAtTheNextPlay)
{
    writeWav("sfx/pop.wav", WavSpec{}, samples16(std::vector<int16_t>(2000, 3000)));
    Sound pop("sfx/pop.wav");
    device().loseBuffers();
    device().clearEvents();
    // This play finds the buffer lost and only loads the data again, so neither sound nor a "play"
    // event follows.
    pop.play(false);
    frames(1);
    EXPECT_EQ(rmsOf(capturedChannel(0)), 0.0);
    EXPECT_EQ(std::count(device().events().begin(), device().events().end(), "play sfx/pop.wav"), 0);
    pop.play(false);
    frames(1);
    // The second frame's samples start at 882; this is the 100th after that.
    EXPECT_EQ(capturedChannel(0)[882 + 100], 3000);
}

TEST_F(SoundTest, ClearSilencesTheBuffer)
{
    writeWav("sfx/pop.wav", WavSpec{}, samples16(std::vector<int16_t>(2000, 3000)));
    WavSpec eight;
    eight.bits = 8;
    writeWav("sfx/pop8.wav", eight, std::string(2000, '\xF0'));
    Sound pop("sfx/pop.wav");
    Sound pop8("sfx/pop8.wav");
    pop.clear();
    // Silence differs by depth: 0 for 16-bit samples but 0x80 for 8-bit ones. Filling the 8-bit
    // buffer with 0 would leave a constant offset and an RMS above 0.
    pop8.clear();
    pop.play(false);
    pop8.play(false);
    frames(2);
    EXPECT_EQ(rmsOf(capturedChannel(0)), 0.0);
}

class SoundMuted : public SoundTest {
    std::string configText() const override { return "[VynSound]\nbMute=Yes\n"; }
};

TEST_F(SoundMuted, MutedSoundsLogTheirSkipAndStaySilent)
{
    writeWav("sfx/pop.wav", WavSpec{}, samples16(std::vector<int16_t>(2000, 3000)));
    Sound pop("sfx/pop.wav");
    // A skipped sound keeps a null buffer and an empty name, so every call below has to cope with
    // the null buffer.
    EXPECT_EQ(pop.dxSoundBuffer, nullptr);
    EXPECT_FALSE(pop.isActive());
    EXPECT_TRUE(pop.fileName.empty());
    pop.play(true);
    pop.playAt(0, false);
    pop.setPan(0.5);
    pop.stop();
    pop.clear();
    frames(3);
    EXPECT_EQ(platform::HeadlessAudio::current(), nullptr);
    EXPECT_TRUE(hasLine(logLines(), "Sound::Sound(): DirectSound object not available, skipping sound 'sfx/pop.wav'."));
}

class SoundNoDevice : public SoundTest {
protected:
    void SetUp() override
    {
        // Must come before the base set-up, so that the engine starts with no device to find. The
        // switch is static and would reach into later tests, so TearDown() turns it back on, after
        // the base has finished.
        platform::HeadlessAudio::setAvailable(false);
        SoundTest::SetUp();
    }
    void TearDown() override
    {
        SoundTest::TearDown();
        platform::HeadlessAudio::setAvailable(true);
    }
};

TEST_F(SoundNoDevice, SoundsWithoutADeviceLogTheirSkipAndStaySilent)
{
    // Not even read: a missing file is no error without a device.
    Sound pop("sfx/missing.wav");
    EXPECT_FALSE(pop.isActive());
    pop.play(false);
    frames(2);
    EXPECT_EQ(platform::HeadlessAudio::current(), nullptr);
    EXPECT_TRUE(
        hasLine(logLines(), "Sound::Sound(): DirectSound object not available, skipping sound 'sfx/missing.wav'."));
}

namespace {

// A file a sound cannot use ends the program with the assertion report naming the
// condition that failed.
struct BadWav {
    const char* what;
    std::string bytes;
    const char* statement;
};

std::vector<BadWav> badWavs()
{
    WavSpec list;
    list.dataId = "LIST";
    WavSpec noChannels;
    noChannels.channels = 0;
    noChannels.blockAlign = 2;
    WavSpec pastEnd;
    pastEnd.dataSize = 1000;
    WavSpec huge;
    // Added to the 44-byte header in 32 bits, this size wraps round to 28 and would look small
    // enough. The condition subtracts the header from the file size instead, which cannot wrap
    // once the "short" check has passed.
    huge.dataSize = 0xFFFFFFF0u;
    const std::string good = makeWav(WavSpec{}, samples16({1, 2, 3, 4}));
    return {
        {"other chunk", makeWav(list, samples16({1, 2})), "header->dId==MAKEFOURCC('d','a','t','a')"},
        {"short", good.substr(0, 43), "size>=sizeof(*header)"},
        {"empty", "", "size>=sizeof(*header)"},
        {"no channels", makeWav(noChannels, samples16({1, 2})), "header->nChannels!=0"},
        {"data past end", makeWav(pastEnd, samples16({1, 2})), "header->dSize<=size-sizeof(*header)"},
        {"data size wraps", makeWav(huge, samples16({1, 2})), "header->dSize<=size-sizeof(*header)"},
    };
}


}  // namespace

TEST(SoundFatal, UnusableFilesEndInTheAssertionReport)
{
    for (const BadWav& bad : badWavs()) {
        SCOPED_TRACE(bad.what);
        // A new directory for each case, so the log examined below holds only this case's lines.
        TempWorkDir dir;
        writeFileBytes("bad.wav", bad.bytes);
        // The statement runs in a child process, because the error ends the program. The parent
        // builds no engine and afterwards reads the log the child left on disk.
        EXPECT_EXIT(
            {
                buildEngineInChild();
                new Sound("bad.wav");
            },
            ::testing::ExitedWithCode(255), "");
        EXPECT_TRUE(logHas("ErrorManager::error(): Error: Assertion failed."));
        EXPECT_TRUE(logHas(std::string(" Statement: ") + bad.statement));
        EXPECT_TRUE(logHas(" Function: Sound::loadWAV()"));
    }
}

TEST(SoundFatal, AFormatNoBufferTakesEndsInTheDeviceReportAfterTheRetry)
{
    TempWorkDir dir;
    WavSpec deep;
    // The device takes neither attempt, so the log must show the retry warning and then the fatal
    // report.
    deep.bits = 24;
    writeWav("deep.wav", deep, std::string(30, '\0'));
    EXPECT_EXIT(
        {
            buildEngineInChild();
            new Sound("deep.wav");
        },
        ::testing::ExitedWithCode(255), "");
    std::vector<std::string> lines = logLines();
    EXPECT_TRUE(hasLine(lines, "Sound::loadWAV(): Warning! Could not create sound buffer with extraFlags=0x00000040. "
                               "Removing flags and retrying..."));
    EXPECT_TRUE(hasLine(lines, " Statement: device->createSoundBuffer(desc, &dxSoundBuffer)"));
    EXPECT_TRUE(hasLine(lines, " Function: Sound::loadWAV()"));
}

TEST(SoundFatal, AMissingFileIsTheFileReport)
{
    TempWorkDir dir;
    EXPECT_EXIT(
        {
            buildEngineInChild();
            new Sound("sfx/none.wav");
        },
        ::testing::ExitedWithCode(255), "");
    EXPECT_TRUE(logHas("ErrorManager::error(): Error: File 'sfx/none.wav' does not exist."));
}
