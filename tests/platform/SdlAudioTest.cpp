/*
 * Runs the sound layer on SDL's own callback thread with the dummy driver, so no hardware is
 * needed. One test changes eight voices from the test thread while the callback mixes them; the
 * others check the device list and a failure to open. SDL picks its driver from SDL_AUDIODRIVER,
 * so the variable has to be set before a device is created.
 */
#include "platform/Audio.h"
#include "platform/Backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace platform;

namespace {

// SDL's dummy output runs the real callback thread at the real rate without hardware.
class SdlDummyAudio : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        previous = backend();
        setBackend(BackendKind::Sdl);
        // GTEST_SKIP in SetUp skips the test body but TearDown still runs, so the device may be
        // null there and the backend is restored all the same.
        if (FAILED(AudioDevice::create(&device))) {
            GTEST_SKIP() << "SDL has no dummy audio driver here";
        }
    }

    void TearDown() override
    {
        device.reset();
        setBackend(previous);
    }

    BackendKind previous = BackendKind::Headless;
    std::unique_ptr<AudioDevice> device;
};

}  // namespace

TEST_F(SdlDummyAudio, VoiceChangesWhileTheCallbackMixesAreSafe)
{
    AudioBufferDesc primaryDesc;
    primaryDesc.flags = AUDIO_BUFFER_PRIMARYBUFFER;
    std::unique_ptr<PrimaryBuffer> primary;
    ASSERT_EQ(device->createPrimaryBuffer(primaryDesc, &primary), DS_OK);
    ASSERT_EQ(primary->setFormat(makePcmFormat(2, 44100, 16)), DS_OK);
    ASSERT_EQ(primary->play(true), DS_OK);
    EXPECT_EQ(device->outputFormat().samplesPerSec, 44100u);

    std::vector<std::unique_ptr<SoundBuffer>> voices(8);
    AudioBufferDesc desc;
    desc.flags = AUDIO_BUFFER_CTRLPAN | AUDIO_BUFFER_STATIC;
    // This is 2000 samples of 16 bits, about 91 ms at 22050 Hz; they have to be converted from
    // mono to the 44100 Hz stereo set above.
    desc.bufferBytes = 4000;
    desc.format = makePcmFormat(1, 22050, 16);
    for (auto& voice : voices) {
        ASSERT_EQ(device->createSoundBuffer(desc, &voice), DS_OK);
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    int round = 0;
    while (std::chrono::steady_clock::now() < end) {
        for (size_t i = 0; i < voices.size(); ++i) {
            SoundBuffer& voice = *voices[i];
            void* p1 = nullptr;
            void* p2 = nullptr;
            uint32_t n1 = 0;
            uint32_t n2 = 0;
            ASSERT_EQ(voice.lock(0, 0, &p1, &n1, &p2, &n2, AUDIO_LOCK_ENTIREBUFFER), DS_OK);
            // The lock covers the whole buffer from offset 0, so nothing wraps and only the first
            // part is filled.
            std::memset(p1, round & 0xFF, n1);
            voice.unlock(p1, n1, p2, n2);
            voice.stop();
            voice.setCurrentPosition(0);
            // Stays within -10000..10000, as the remainder is 0 to 20000. In round 0 voice 0 gets
            // -10000 and voice 7 gets -3000.
            voice.setPan((round * 37 + int(i) * 1000) % 20001 - 10000);
            voice.play((round + i) % 2 == 0);
        }
        // Rounds 0, 50, 100 and 150 replace voices 0, 2, 4 and 6, and round 200 starts again at 0.
        if (round % 50 == 0) {
            // A buffer deleted and made again while the device plays.
            voices[round % voices.size()].reset();
            ASSERT_EQ(device->createSoundBuffer(desc, &voices[round % voices.size()]), DS_OK);
        }
        ++round;
    }
    // A buffer kept past its device stays usable.
    std::unique_ptr<SoundBuffer> kept = std::move(voices[0]);
    primary.reset();
    device.reset();
    EXPECT_EQ(kept->play(true), DS_OK);
    EXPECT_EQ(kept->stop(), DS_OK);
}

TEST_F(SdlDummyAudio, EnumerationListsTheDefaultDeviceFirst)
{
    std::vector<std::string> names;
    ASSERT_EQ(device->enumerate([&](const std::string& description, const std::string& module) {
        names.push_back(description + " (" + module + ")");
        return true;
    }), DS_OK);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0], "Default audio device (dummy)");
}

TEST(SdlAudio, NoUsableDriverFailsToOpenWithoutADevice)
{
    const BackendKind previous = backend();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    setBackend(BackendKind::Sdl);
    std::unique_ptr<AudioDevice> device;
    EXPECT_EQ(AudioDevice::create(&device), DSERR_NODRIVER);
    EXPECT_EQ(device, nullptr);
    setBackend(previous);
    // Left set, the bad driver name would reach later tests in this process.
    unsetenv("SDL_AUDIODRIVER");
}
