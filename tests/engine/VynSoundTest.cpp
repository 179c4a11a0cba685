/*
 * Builds the engine under different sound settings and checks which output device it opens, what
 * it logs and which settings it writes back. Each fixture fixes its settings, or the lack of a
 * device, before construction, because the VynSound constructor does the work under test. When
 * sound is muted or no device can be had, dxSound stays null and the engine must still run frames.
 * A format that the device refuses ends the process, so that case runs in a child.
 */
#include "engine/VynSound.h"

#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessClock.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class VynSoundDefault : public EngineFixture {};

class VynSoundMuted : public EngineFixture {
    std::string configText() const override { return "[VynSound]\nbMute=Yes\n"; }
};

class VynSoundFormat : public EngineFixture {
    std::string configText() const override
    {
        return "[VynSound]\nformat.nChannels=1\nformat.nSamplesPerSec=44100\nformat.wBitsPerSample=8\n";
    }
};

// Both values are too large for 16 bits: 65538 is 65536 + 2 and 65552 is 65536 + 16. Keeping the
// low 16 bits leaves 2 channels and 16 bits per sample, an ordinary format.
class VynSoundWideFormat : public EngineFixture {
    std::string configText() const override
    {
        return "[VynSound]\nformat.nChannels=65538\nformat.nSamplesPerSec=22050\nformat.wBitsPerSample=65552\n";
    }
};

class VynSoundNoDevice : public EngineFixture {
protected:
    void SetUp() override
    {
        // Must come before the base SetUp(), since the device is looked for while the engine is
        // built.
        platform::HeadlessAudio::setAvailable(false);
        EngineFixture::SetUp();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        // Availability is shared by the whole process, so it is switched on again for later tests,
        // after the engine is gone.
        platform::HeadlessAudio::setAvailable(true);
    }
};

}  // namespace

TEST_F(VynSoundDefault, OpensTheDeviceLogsItAndWritesTheFormatBack)
{
    VynSound* sound = engine().pVynSound;
    // These are assertions that end the test, because the lines below go through the pointers.
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->dxSound, nullptr);
    ASSERT_NE(sound->dxPrimaryBuffer, nullptr);
    EXPECT_TRUE(sound->isAvailable());
    platform::WaveFormat output = sound->dxSound->outputFormat();
    EXPECT_EQ(output.channels, 2);
    EXPECT_EQ(output.samplesPerSec, 22050u);
    EXPECT_EQ(output.bitsPerSample, 16);
    EXPECT_TRUE(platform::HeadlessAudio::current()->isStarted());

    std::vector<std::string> lines = logLines();
    const size_t starting = lineIndex(lines, "VynSound::VynSound(): Starting...");
    const size_t device =
        lineIndex(lines, "VynSound::enumerateCallback(): DirectSound device: Headless mixer (memory)");
    const size_t flags = lineIndex(lines, "\tdwFlags: DSCAPS_CONTINUOUSRATE DSCAPS_EMULDRIVER DSCAPS_PRIMARY16BIT "
                                          "DSCAPS_PRIMARY8BIT DSCAPS_PRIMARYMONO DSCAPS_PRIMARYSTEREO "
                                          "DSCAPS_SECONDARY16BIT DSCAPS_SECONDARY8BIT DSCAPS_SECONDARYMONO "
                                          "DSCAPS_SECONDARYSTEREO");
    const size_t unsupported = lineIndex(lines, "\t(unsupported)  DSCAPS_CERTIFIED");
    const size_t firstValue = lineIndex(lines, "\tdwMinSecondarySampleRate: 1000");
    const size_t lastValue = lineIndex(lines, "\tdwPlayCpuOverheadSwBuffers: 0");
    const size_t heading = lineIndex(lines, "VynSound::dumpBufferCaps(): Primary sound buffer capabilities.");
    // 3528 bytes are 882 frames of 4 bytes each, two channels of 16 bits, which is 0.04 seconds at
    // 22050 Hz.
    const size_t bufferBytes = lineIndex(lines, "\tdwBufferBytes: 3528");
    const size_t started = lineIndex(lines, "VynSound::VynSound(): Started...");
    const size_t n = lines.size();
    // A line that was found has an index below n, so this loop tells a missing line from one that
    // is merely out of order.
    for (size_t index : {starting, device, flags, unsupported, firstValue, lastValue, heading, bufferBytes, started}) {
        EXPECT_LT(index, n);
    }
    EXPECT_LT(starting, device);
    EXPECT_LT(device, flags);
    // The capability dump must be one unbroken block: supported flags, unsupported flags, twenty
    // lines of values, and then at once the heading for the primary buffer. Output logged in
    // between would shift these indexes.
    EXPECT_EQ(unsupported, flags + 1);
    EXPECT_EQ(firstValue, unsupported + 1);
    EXPECT_EQ(lastValue, firstValue + 19);
    EXPECT_EQ(heading, lastValue + 1);
    EXPECT_LT(heading, bufferBytes);
    EXPECT_LT(bufferBytes, started);

    const std::string cfg = readFileBytes("Pluckstormbrood2.cfg");
    EXPECT_NE(cfg.find("bMute=No"), std::string::npos);
    const size_t channels = cfg.find("format.nChannels=2");
    const size_t rate = cfg.find("format.nSamplesPerSec=22050");
    const size_t bits = cfg.find("format.wBitsPerSample=16");
    ASSERT_NE(channels, std::string::npos);
    ASSERT_NE(rate, std::string::npos);
    ASSERT_NE(bits, std::string::npos);
    EXPECT_LT(channels, rate);
    EXPECT_LT(rate, bits);
}

TEST_F(VynSoundDefault, EachFrameOfTheEngineMixesOneFramePeriod)
{
    for (int i = 0; i < 10; ++i) {
        engine().runFrame(nullptr);
    }
    // Ten frames of 0.04 seconds at 22050 Hz make 10 * 882 = 8820 sample frames. The count is
    // exact because the engine runs on the headless clock and not on real time.
    EXPECT_EQ(platform::HeadlessAudio::current()->capturedFrames(), 8820u);
}

TEST_F(VynSoundFormat, TheConfiguredFormatBecomesTheOutputFormat)
{
    platform::WaveFormat output = engine().pVynSound->dxSound->outputFormat();
    EXPECT_EQ(output.channels, 1);
    EXPECT_EQ(output.samplesPerSec, 44100u);
    EXPECT_EQ(output.bitsPerSample, 8);
    // One channel of 8 bits takes 1 byte per sample frame, so blockAlign must follow from the
    // other fields.
    EXPECT_EQ(output.blockAlign, 1);
}

TEST_F(VynSoundWideFormat, ChannelsAndSampleSizeAreKeptAndWrittenBackIn16Bits)
{
    platform::WaveFormat output = engine().pVynSound->dxSound->outputFormat();
    EXPECT_EQ(output.channels, 2);
    EXPECT_EQ(output.bitsPerSample, 16);
    const std::string cfg = readFileBytes("Pluckstormbrood2.cfg");
    EXPECT_NE(cfg.find("format.nChannels=2\n"), std::string::npos) << cfg;
    EXPECT_NE(cfg.find("format.wBitsPerSample=16\n"), std::string::npos) << cfg;
}

TEST_F(VynSoundMuted, MutedOpensNothingAndWritesNoFormatKeys)
{
    VynSound* sound = engine().pVynSound;
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->bMute);
    EXPECT_EQ(sound->dxSound, nullptr);
    EXPECT_EQ(platform::HeadlessAudio::current(), nullptr);
    std::vector<std::string> lines = logLines();
    EXPECT_TRUE(hasLine(lines, "VynSound::VynSound(): Sound has been muted."));
    // The three dots matter: other services log "Started." with one dot, so this text can only be
    // the line of VynSound.
    EXPECT_FALSE(hasLineWith(lines, "Started..."));
    EXPECT_FALSE(hasLineWith(lines, "DirectSound device"));
    // The format keys are written only when a device has been opened, so a muted run leaves none
    // in the settings.
    EXPECT_EQ(readFileBytes("Pluckstormbrood2.cfg").find("format."), std::string::npos);
    engine().runFrame(nullptr);
}

TEST_F(VynSoundNoDevice, NoDeviceDisablesSoundAndWritesNoFormatKeys)
{
    VynSound* sound = engine().pVynSound;
    ASSERT_NE(sound, nullptr);
    // A missing device is not the same as muting. bMute stays No in the settings as well, so a
    // later run will try to open the device again.
    EXPECT_FALSE(sound->bMute);
    EXPECT_EQ(sound->dxSound, nullptr);
    EXPECT_FALSE(sound->isAvailable());
    std::vector<std::string> lines = logLines();
    EXPECT_TRUE(hasLine(lines, "VynSound::VynSound(): Could not create DirectSound. Disabling sound..."));
    EXPECT_FALSE(hasLineWith(lines, "Started..."));
    const std::string cfg = readFileBytes("Pluckstormbrood2.cfg");
    EXPECT_NE(cfg.find("bMute=No"), std::string::npos);
    EXPECT_EQ(cfg.find("format."), std::string::npos);
    // A whole frame must get through with dxSound null.
    engine().runFrame(nullptr);
}

// The child leaves its log in the directory shared with the parent, which reads it after the exit.
// A sample size of 12 bits is refused, and the report names the error and quotes the failing call
// as it stands in the source.
TEST(VynSoundFatal, AnOutputFormatTheDeviceRefusesIsAFatalReport)
{
    TempWorkDir dir;
    EXPECT_EXIT(
        {
            buildEngineInChild("[Vyn]\nbRelease=No\n[VynSound]\nformat.wBitsPerSample=12\n");
        },
        ::testing::ExitedWithCode(255), "");
    std::vector<std::string> lines = logLines();
    EXPECT_TRUE(hasLineWith(lines, "DSERR_BADFORMAT"));
    EXPECT_TRUE(hasLine(lines, " Statement: dxPrimaryBuffer->setFormat(format)"));
    EXPECT_TRUE(hasLine(lines, " Function: VynSound::VynSound()"));
}
