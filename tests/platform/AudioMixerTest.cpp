/*
 * Drives the headless sound device the way a game would and checks what comes out of it. A test
 * makes buffers through the device, fills them through lock and unlock, and starts them. It then
 * asks for output with mixFrames or frameElapsed, so sound advances by an exact number of frames
 * and not by the wall clock. The results are read back as captured samples, byte cursors, return
 * codes and a list of play, stop and end events. Starting the fixture again replaces the device
 * and drops the buffers made before it.
 */
#include "platform/Audio.h"
#include "platform/AudioMixer.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/SoundEventLog.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

class HeadlessDevice : public ::testing::Test {
protected:
    void SetUp() override { start(defaultOutputFormat()); }

    // Tests call this again to get a fresh device with another output format. Pointers handed out
    // by make or make16 before the call dangle afterwards, because the buffers are destroyed
    // first. A failed ASSERT here leaves only this function, not the test that called it.
    void start(const WaveFormat& output)
    {
        buffers.clear();
        device.reset();
        ASSERT_EQ(HeadlessAudio::open(&device), DS_OK);
        // The device is owned through its interface; this second pointer reaches the calls that
        // only the headless one has, and it has to be fetched anew after each open.
        headless = HeadlessAudio::current();
        ASSERT_NE(headless, nullptr);
        AudioBufferDesc primaryDesc;
        primaryDesc.flags = AUDIO_BUFFER_PRIMARYBUFFER;
        ASSERT_EQ(device->createPrimaryBuffer(primaryDesc, &primary), DS_OK);
        // The primary buffer carries the format of the mixed output, so this sets the rate and
        // channels that the captured samples are in.
        ASSERT_EQ(primary->setFormat(output), DS_OK);
        ASSERT_EQ(primary->play(true), DS_OK);
    }

    // A buffer holding these 16-bit samples (interleaved when stereo).
    SoundBuffer* make16(const std::vector<int16_t>& samples, uint16_t channels = 1, uint32_t rate = 22050,
                        uint32_t flags = AUDIO_BUFFER_CTRLPAN | AUDIO_BUFFER_STATIC)
    {
        std::vector<uint8_t> bytes(samples.size() * 2);
        std::memcpy(bytes.data(), samples.data(), bytes.size());
        return make(bytes, makePcmFormat(channels, rate, 16), flags);
    }

    // Returns a borrowed pointer: the fixture's list owns the buffer. The pointer stays valid as
    // the list grows, since only the unique_ptr moves and not the buffer. A refused description is
    // recorded as a failure and gives nullptr.
    SoundBuffer* make(const std::vector<uint8_t>& bytes, const WaveFormat& format,
                      uint32_t flags = AUDIO_BUFFER_CTRLPAN | AUDIO_BUFFER_STATIC)
    {
        AudioBufferDesc desc;
        desc.flags = flags;
        desc.bufferBytes = static_cast<uint32_t>(bytes.size());
        desc.format = format;
        std::unique_ptr<SoundBuffer> buffer;
        EXPECT_EQ(device->createSoundBuffer(desc, &buffer), DS_OK);
        if (!buffer) {
            return nullptr;
        }
        fill(*buffer, 0, bytes);
        buffers.push_back(std::move(buffer));
        return buffers.back().get();
    }

    // Writes bytes at an offset and wraps round the buffer's end when the lock comes back in two
    // regions. For 1000 bytes at offset 1600 of a 2000-byte buffer, the first 400 go to the end
    // and the remaining 600 to the start.
    static void fill(SoundBuffer& buffer, uint32_t offset, const std::vector<uint8_t>& bytes)
    {
        void* p1 = nullptr;
        void* p2 = nullptr;
        uint32_t n1 = 0;
        uint32_t n2 = 0;
        ASSERT_EQ(buffer.lock(offset, static_cast<uint32_t>(bytes.size()), &p1, &n1, &p2, &n2, 0), DS_OK);
        std::memcpy(p1, bytes.data(), n1);
        // Without a wrap the second pointer is null, and memcpy must not be given a null pointer
        // even for zero bytes.
        if (n2 > 0) {
            std::memcpy(p2, bytes.data() + n1, n2);
        }
        ASSERT_EQ(buffer.unlock(p1, n1, p2, n2), DS_OK);
    }

    // Left or right channel of the captured stereo mix.
    std::vector<int> channel(int which) const
    {
        std::vector<int> out;
        const auto& all = headless->captured();
        // Samples are interleaved left, right, so channel 1 takes indexes 1, 3, 5. This holds only
        // for a stereo output format.
        for (size_t i = which; i < all.size(); i += 2) {
            out.push_back(all[i]);
        }
        return out;
    }

    static double rms(const std::vector<int>& samples)
    {
        double sum = 0;
        for (int s : samples) {
            // The product is taken in double, because summed squares of 16-bit samples would soon
            // overflow an int. An empty list divides by 1 below and gives 0.
            sum += double(s) * s;
        }
        return std::sqrt(sum / std::max<size_t>(samples.size(), 1));
    }

    // Members are destroyed in reverse order, so the buffers go before the primary buffer and the
    // device.
    std::unique_ptr<AudioDevice> device;
    std::unique_ptr<PrimaryBuffer> primary;
    std::vector<std::unique_ptr<SoundBuffer>> buffers;
    HeadlessAudio* headless = nullptr;
};

// A sine with the given peak, whose RMS over whole periods is the peak divided by the square root
// of 2. The amplitude has to stay within the 16-bit range, as the cast does not clamp.
std::vector<int16_t> tone(int frames, double hz, double amplitude, uint32_t rate = 22050)
{
    std::vector<int16_t> out(frames);
    for (int i = 0; i < frames; ++i) {
        out[i] = static_cast<int16_t>(std::lrint(amplitude * std::sin(2 * M_PI * hz * i / rate)));
    }
    return out;
}

}  // namespace

TEST_F(HeadlessDevice, PanTakesHundredthsOfADecibelOffTheOppositeChannel)
{
    // A negative pan quiets the right channel and a positive one the left; the side panned towards
    // keeps its full level. A pan of -2500 takes 25 dB off the right, which leaves about 0.056 of
    // the amplitude.
    struct Case {
        int32_t pan;
        double leftDb;
        double rightDb;
    } cases[] = {{0, 0, 0}, {-2500, 0, -25}, {2500, -25, 0}, {-600, 0, -6}, {10000, -100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pan);
        headless->clearCapture();
        SoundBuffer* sound = make16(tone(22050, 441, 20000));
        ASSERT_EQ(sound->setPan(c.pan), DS_OK);
        ASSERT_EQ(sound->play(false), DS_OK);
        // Exactly the length of the sound, so it has played out before the next case starts its
        // own and the two are not summed.
        headless->mixFrames(22050);
        const double reference = 20000 / std::sqrt(2.0);
        // Fully to one side leaves less than one step of 16 bits on the other.
        for (int side = 0; side < 2; ++side) {
            const double expected = side == 0 ? c.leftDb : c.rightDb;
            if (expected < -90) {
                EXPECT_LT(rms(channel(side)), 1.0);
            } else {
                EXPECT_NEAR(20 * std::log10(rms(channel(side)) / reference), expected, 0.1);
            }
        }
    }
}

TEST_F(HeadlessDevice, PanWithoutPanControlIsRefusedAndLeavesTheSoundCentred)
{
    // The pan-control flag is left out on purpose here; it is part of the defaults of make16.
    SoundBuffer* sound = make16(tone(2205, 441, 10000), 1, 22050, AUDIO_BUFFER_STATIC);
    EXPECT_EQ(sound->setPan(-2500), DSERR_CONTROLUNAVAIL);
    sound->play(false);
    headless->mixFrames(2205);
    EXPECT_NEAR(rms(channel(0)), rms(channel(1)), 0.5);
}

TEST_F(HeadlessDevice, PlayingFromPositionZeroAgainRestartsInsteadOfOverlapping)
{
    // A rising ramp: an overlap would sum two ramps, a restart jumps back to the start.
    std::vector<int16_t> ramp(2000);
    for (int i = 0; i < 2000; ++i) {
        ramp[i] = static_cast<int16_t>(i * 10);
    }
    SoundBuffer* sound = make16(ramp);
    sound->play(false);
    headless->mixFrames(500);
    sound->stop();
    sound->setCurrentPosition(0);
    sound->play(false);
    // The 2000 samples of the ramp and then 500 frames of silence, which shows that the first,
    // interrupted play leaves no tail behind.
    headless->mixFrames(2500);
    const std::vector<int> left = channel(0);
    ASSERT_EQ(left.size(), 3000u);
    for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(left[i], i * 10) << i;
    }
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(left[500 + i], i * 10) << i;
    }
    for (int i = 2500; i < 3000; ++i) {
        ASSERT_EQ(left[i], 0) << i;
    }
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(HeadlessDevice, StopKeepsThePositionAndPlayGoesOnFromIt)
{
    std::vector<int16_t> ramp(1000);
    for (int i = 0; i < 1000; ++i) {
        ramp[i] = static_cast<int16_t>(i);
    }
    SoundBuffer* sound = make16(ramp);
    sound->play(false);
    headless->mixFrames(300);
    sound->stop();
    uint32_t cursor = 0;
    sound->getCurrentPosition(&cursor, nullptr);
    // The cursor counts bytes: 300 mono frames of two bytes each.
    EXPECT_EQ(cursor, 600u);
    // Silence while stopped fills captured frames 300 to 399. The sound then resumes at frame 400
    // with sample 300, so time spent stopped does not move the position.
    headless->mixFrames(100);
    sound->play(false);
    headless->mixFrames(100);
    const std::vector<int> left = channel(0);
    EXPECT_EQ(left[350], 0);
    EXPECT_EQ(left[400], 300);
    EXPECT_EQ(left[499], 399);
}

TEST_F(HeadlessDevice, ALoopJoinsItsEndToItsStartWithoutAGap)
{
    // The length of 37 does not divide the 882 frames mixed at a time (23 rounds and 31 samples
    // over), so the seam falls at a different place in each block. No sample is 0, so an inserted
    // gap would show.
    std::vector<int16_t> period(37);
    for (int i = 0; i < 37; ++i) {
        period[i] = static_cast<int16_t>(1000 + i * 100);
    }
    SoundBuffer* sound = make16(period);
    sound->play(true);
    for (int frame = 0; frame < 10; ++frame) {
        headless->mixFrames(882);
    }
    const std::vector<int> left = channel(0);
    ASSERT_EQ(left.size(), 8820u);
    for (size_t i = 0; i < left.size(); ++i) {
        ASSERT_EQ(left[i], period[i % 37]) << i;
    }
    EXPECT_TRUE(sound->isPlaying());
}

TEST_F(HeadlessDevice, EightBitUnsignedAndSixteenBitStereoAreConverted)
{
    // 8-bit samples are unsigned around 128; mono goes to both channels.
    SoundBuffer* eight = make(std::vector<uint8_t>(100, 0xC0), makePcmFormat(1, 22050, 8));
    eight->play(false);
    headless->mixFrames(100);
    // 0xC0 is 192, which is 64 above the midpoint of 128; scaled to 16 bits that is 64 * 256 =
    // 16384.
    EXPECT_EQ(channel(0)[50], 0x40 * 256);
    EXPECT_EQ(channel(1)[50], 0x40 * 256);
    eight->stop();

    headless->clearCapture();
    std::vector<int16_t> stereo;
    for (int i = 0; i < 100; ++i) {
        stereo.push_back(1234);
        stereo.push_back(-4321);
    }
    SoundBuffer* sixteen = make16(stereo, 2);
    sixteen->play(false);
    headless->mixFrames(100);
    EXPECT_EQ(channel(0)[50], 1234);
    EXPECT_EQ(channel(1)[50], -4321);
}

TEST_F(HeadlessDevice, ABufferInTheMixersOwnFormatIsHeardOnlyAsUnlockedWhateverItsOwnerDoes)
{
    // 16-bit stereo at the output rate: the mixer's own format.
    auto pairs = [](int left, int right) {
        std::vector<uint8_t> bytes(1000 * 4);
        for (size_t i = 0; i < bytes.size(); i += 4) {
            const int16_t both[2] = {static_cast<int16_t>(left), static_cast<int16_t>(right)};
            std::memcpy(bytes.data() + i, both, 4);
        }
        return bytes;
    };
    // Locks the whole buffer, runs what comes between, writes the bytes, then unlocks.
    auto write = [](SoundBuffer& buffer, const std::vector<uint8_t>& bytes, auto&& beforeWriting, auto&& beforeUnlock) {
        void* p1 = nullptr;
        void* p2 = nullptr;
        uint32_t n1 = 0;
        uint32_t n2 = 0;
        ASSERT_EQ(buffer.lock(0, 0, &p1, &n1, &p2, &n2, AUDIO_LOCK_ENTIREBUFFER), DS_OK);
        beforeWriting();
        std::memcpy(p1, bytes.data(), n1);
        beforeUnlock();
        ASSERT_EQ(buffer.unlock(p1, n1, p2, n2), DS_OK);
    };
    auto nothing = [] {};
    SoundBuffer* sound = make(pairs(100, -100), makePcmFormat(2, 22050, 16));
    sound->play(true);
    headless->mixFrames(10);
    EXPECT_EQ(channel(0).back(), 100);
    EXPECT_EQ(channel(1).back(), -100);

    // Written while it plays: the old sound goes on until the unlock.
    write(*sound, pairs(300, -300), nothing, [&] {
        // The new bytes are already in the locked memory at this point, yet the mix must still
        // carry 100. Only the unlock makes them audible.
        headless->mixFrames(10);
        EXPECT_EQ(channel(0).back(), 100);
    });
    headless->mixFrames(10);
    EXPECT_EQ(channel(0).back(), 300);
    EXPECT_EQ(channel(1).back(), -300);

    // Started while its owner holds a lock on it.
    SoundBuffer* other = make(pairs(0, 0), makePcmFormat(2, 22050, 16));
    // Stopped so that its 300 is not added to what the other buffer plays.
    sound->stop();
    write(*other, pairs(700, 0), [&] { other->play(true); }, [&] {
        headless->mixFrames(10);
        EXPECT_EQ(channel(0).back(), 0);
    });
    headless->mixFrames(10);
    EXPECT_EQ(channel(0).back(), 700);

    // At another output rate the same bytes are resampled, and at the first rate again
    // they are played as they are.
    other->stop();
    SoundBuffer* third = make(pairs(700, 0), makePcmFormat(2, 22050, 16));
    // The 1000 source frames become about 2000 output frames at 44100 and 1000 at 22050, so 3000
    // frames are enough for the sound to end either way. The capture is not cleared here: the
    // second count can come near 1000 only if the format change has dropped the first pass's
    // samples.
    for (uint32_t rate : {44100u, 22050u}) {
        ASSERT_EQ(primary->setFormat(makePcmFormat(2, rate, 16)), DS_OK);
        third->setCurrentPosition(0);
        third->play(false);
        headless->mixFrames(3000);
        const std::vector<int> left = channel(0);
        // The margin of 10 around 700, and that of 200 on the count, leave room for resampled
        // values that differ slightly or lie near the sound's edges.
        const auto sounding = std::count_if(left.begin(), left.end(), [](int v) { return std::abs(v - 700) <= 10; });
        EXPECT_NEAR(static_cast<double>(sounding), 1000.0 * rate / 22050, 200.0) << rate;
        EXPECT_FALSE(third->isPlaying());
    }
}

TEST_F(HeadlessDevice, OtherRatesAreResampledAndTheCursorStaysInTheBuffersOwnBytes)
{
    SoundBuffer* slow = make16(tone(11025, 200, 8000, 11025), 1, 11025);
    slow->play(false);
    // Half a second of output uses up 5512.5 source frames, and the cursor reports whole ones.
    headless->mixFrames(11025);
    uint32_t cursor = 0;
    slow->getCurrentPosition(&cursor, nullptr);
    EXPECT_EQ(cursor, 11024u);  // 5512 of the source's frames, two bytes each
    // Brings the total to 22060 output frames, 10 more than the one-second sound fills, so that it
    // ends.
    headless->mixFrames(11025 + 10);
    EXPECT_FALSE(slow->isPlaying());
    // The resampled tone keeps its level.
    const std::vector<int> left = channel(0);
    // Leaves out the start and the end, where the tone sets in and breaks off and the silence
    // after it would lower the level.
    std::vector<int> middle(left.begin() + 1000, left.begin() + 21000);
    EXPECT_NEAR(rms(middle), 8000 / std::sqrt(2.0), 150);
    // The buffer was never given a name, so nothing follows the space.
    ASSERT_EQ(headless->events().back(), "end ");
}

TEST_F(HeadlessDevice, ARateThatDividesTheOutputRateKeepsItsSamplesAndInterpolatesBetweenThem)
{
    start(makePcmFormat(2, 44100, 16));
    const double hz = 5000;
    const double amplitude = 12000;
    SoundBuffer* sound = make16(tone(2000, hz, amplitude), 1, 22050);
    sound->play(false);
    headless->mixFrames(4000);
    const std::vector<int> left = channel(0);
    const std::vector<int16_t> source = tone(2000, hz, amplitude);
    double worst = 0;
    for (int i = 100; i < 1900; ++i) {
        // At twice the source rate, even output frames fall on source samples and must equal them
        // exactly: output 200 is source 100. Output 201 lies at source position 100.5 and is
        // compared with the true sine there.
        ASSERT_EQ(left[2 * i], source[i]) << i;
        const double between = amplitude * std::sin(2 * M_PI * hz * (i + 0.5) / 22050);
        worst = std::max(worst, std::abs(left[2 * i + 1] - between));
    }
    // Tight enough to rule out straight-line interpolation. At 5000 Hz and 22050 samples a second,
    // the midpoint of two neighbours reaches only about 0.76 of the sine's peak, an error near
    // 2900 where 240 is allowed.
    EXPECT_LT(worst, 0.02 * amplitude);
    EXPECT_EQ(channel(1), left);
}

TEST_F(HeadlessDevice, OutputFormatsOfTheDeviceAreHonoured)
{
    start(makePcmFormat(1, 11025, 8));
    // 8192 is 32 * 256, a level that 8 bits hold exactly, so the captured value can be compared
    // without a rounding margin.
    SoundBuffer* sound = make16(std::vector<int16_t>(2205, 8192), 1, 11025);
    sound->play(false);
    headless->frameElapsed(0.04);
    // 0.04 s at 11025 frames a second is 441 frames.
    ASSERT_EQ(headless->capturedFrames(), 441u);
    EXPECT_EQ(headless->captured()[200], 8192);
}

TEST_F(HeadlessDevice, EachFrameMixesExactlyOneFramePeriod)
{
    for (int i = 0; i < 25; ++i) {
        headless->frameElapsed(0.04);
    }
    EXPECT_EQ(headless->capturedFrames(), 22050u);
    start(makePcmFormat(2, 44100, 16));
    for (int i = 0; i < 30; ++i) {
        // Each period is 1470 frames, but 1.0 / 30 has no exact double. The total must still come
        // out exact, with no frame lost or gained to rounding.
        headless->frameElapsed(1.0 / 30);
    }
    EXPECT_EQ(headless->capturedFrames(), 44100u);
}

TEST_F(HeadlessDevice, LocksGiveTwoRegionsAcrossTheEndAndRefuseTooMuch)
{
    SoundBuffer* ring = make(std::vector<uint8_t>(1000, 0), makePcmFormat(1, 22050, 16),
                             AUDIO_BUFFER_GETCURRENTPOSITION2);
    void* p1 = nullptr;
    void* p2 = nullptr;
    uint32_t n1 = 0;
    uint32_t n2 = 0;
    ASSERT_EQ(ring->lock(800, 400, &p1, &n1, &p2, &n2, 0), DS_OK);
    EXPECT_EQ(n1, 200u);
    EXPECT_EQ(n2, 200u);
    // The second region begins at the buffer's first byte, so the first lies 800 bytes after it.
    EXPECT_EQ(static_cast<uint8_t*>(p1) - static_cast<uint8_t*>(p2), 800);
    ring->unlock(p1, n1, p2, n2);

    ASSERT_EQ(ring->lock(100, 200, &p1, &n1, &p2, &n2, 0), DS_OK);
    EXPECT_EQ(n1, 200u);
    EXPECT_EQ(n2, 0u);
    EXPECT_EQ(p2, nullptr);
    ring->unlock(p1, n1, p2, n2);

    // One byte more than the buffer holds is refused, and so is an offset equal to its size, since
    // the last valid offset is 999.
    EXPECT_EQ(ring->lock(0, 1001, &p1, &n1, &p2, &n2, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(ring->lock(1000, 10, &p1, &n1, &p2, &n2, 0), DSERR_INVALIDPARAM);
    // With the entire-buffer flag both the offset of 500 and the size of 1 are ignored.
    ASSERT_EQ(ring->lock(500, 1, &p1, &n1, &p2, &n2, AUDIO_LOCK_ENTIREBUFFER), DS_OK);
    EXPECT_EQ(n1, 1000u);
    EXPECT_EQ(n2, 0u);
    ring->unlock(p1, n1, p2, n2);
    // Regions that are not the buffer's own are refused.
    int16_t elsewhere[4] = {};
    EXPECT_EQ(ring->unlock(elsewhere, sizeof elsewhere, nullptr, 0), DSERR_INVALIDPARAM);
}

TEST_F(HeadlessDevice, ARingPlaysWhatIsWrittenBehindItsCursorAndWraps)
{
    const uint32_t frames = 1000;
    SoundBuffer* ring = make(std::vector<uint8_t>(frames * 2, 0), makePcmFormat(1, 22050, 16),
                             AUDIO_BUFFER_GETCURRENTPOSITION2);
    std::vector<int16_t> first(frames, 100);
    std::vector<uint8_t> bytes(frames * 2);
    std::memcpy(bytes.data(), first.data(), bytes.size());
    fill(*ring, 0, bytes);
    ring->play(true);
    headless->mixFrames(600);
    uint32_t cursor = 0;
    ring->getCurrentPosition(&cursor, nullptr);
    EXPECT_EQ(cursor, 1200u);
    // Rewrite the half already played and a little past the end of the ring's first half.
    std::vector<int16_t> second(500, 200);
    // Only the first 1000 bytes are replaced; the rest of the array still holds the old samples,
    // hence the cut range in the next call.
    std::memcpy(bytes.data(), second.data(), 1000);
    fill(*ring, 1600, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 1000));  // frames 800..999, 0..299
    headless->mixFrames(1000);
    // Captured frame n is ring frame n modulo 1000. Frames 800 to 1299 therefore carry the new
    // 200s across the wrap, and frame 1300 is back on ring frame 300, which was not rewritten.
    const std::vector<int> left = channel(0);
    EXPECT_EQ(left[799], 100);
    EXPECT_EQ(left[800], 200);
    EXPECT_EQ(left[1299], 200);
    EXPECT_EQ(left[1300], 100);
}

TEST_F(HeadlessDevice, BadBufferDescriptionsAreRefused)
{
    struct Case {
        const char* what;
        WaveFormat format;
        uint32_t bytes;
        HRESULT expected;
    };
    WaveFormat twentyFour = makePcmFormat(1, 22050, 24);
    WaveFormat threeChannels = makePcmFormat(3, 22050, 16);
    WaveFormat misaligned = makePcmFormat(2, 22050, 16);
    // Two channels of 16 bits need 4 bytes per frame, so 3 contradicts the other fields.
    misaligned.blockAlign = 3;
    WaveFormat noRate = makePcmFormat(1, 0, 16);
    WaveFormat noChannels = makePcmFormat(0, 22050, 16);
    WaveFormat notPcm = makePcmFormat(1, 22050, 16);
    notPcm.formatTag = 3;
    // The sizes are whole numbers of frames wherever the format has a usable frame size, so those
    // refusals come from the format and not from the length. The last row is the reverse, a good
    // format with no bytes, and has its own error code.
    const Case cases[] = {
        {"24-bit", twentyFour, 300, DSERR_BADFORMAT},       {"3 channels", threeChannels, 600, DSERR_BADFORMAT},
        {"misaligned", misaligned, 600, DSERR_BADFORMAT},   {"rate 0", noRate, 100, DSERR_BADFORMAT},
        {"0 channels", noChannels, 100, DSERR_BADFORMAT},   {"float", notPcm, 100, DSERR_BADFORMAT},
        {"empty", makePcmFormat(1, 22050, 16), 0, DSERR_INVALIDPARAM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioBufferDesc desc;
        desc.flags = AUDIO_BUFFER_STATIC;
        desc.bufferBytes = c.bytes;
        desc.format = c.format;
        std::unique_ptr<SoundBuffer> buffer;
        EXPECT_EQ(device->createSoundBuffer(desc, &buffer), c.expected);
        EXPECT_EQ(buffer, nullptr);
    }
}

TEST_F(HeadlessDevice, EventsNameTheBuffer)
{
    SoundBuffer* sound = make16(std::vector<int16_t>(100, 1));
    sound->setName("sfx/pop.wav");
    headless->clearEvents();
    sound->play(true);
    sound->stop();
    sound->play(false);
    // Longer than the 100 samples, so the unlooped sound runs out and is reported as an end and
    // not as a stop.
    headless->mixFrames(200);
    EXPECT_EQ(headless->events(),
              (std::vector<std::string>{"play sfx/pop.wav loop", "stop sfx/pop.wav", "play sfx/pop.wav", "end sfx/pop.wav"}));
}

TEST_F(HeadlessDevice, ASoundLogWritesEachEventWithItsFrameAndTheDeviceKeepsNothing)
{
    TempWorkDir dir;
    headless::SoundEventLog log;
    std::string error;
    // The folder does not exist, and the system's own error text is handed back.
    EXPECT_FALSE(log.open("missing/sound.txt", error));
    EXPECT_EQ(error, "No such file or directory");
    ASSERT_TRUE(log.open("sound.txt", error)) << error;
    // The device is opened anew while the log is open; the matching restart after the log is
    // closed is the one that records in memory again.
    start(defaultOutputFormat());
    SoundBuffer* sound = make16(std::vector<int16_t>(100, 5000));
    sound->setName("sfx/pop.wav");
    // The number stays in force until it is set again, so both the play and the end that follow
    // are written with 3.
    log.setFrame(3);
    sound->play(false);
    headless->mixFrames(300);
    log.setFrame(12);
    sound->play(true);
    sound->stop();
    EXPECT_TRUE(headless->events().empty());
    EXPECT_EQ(headless->capturedFrames(), 0u);
    ASSERT_TRUE(log.close(error)) << error;
    EXPECT_EQ(readFileBytes("sound.txt"),
              "3 play sfx/pop.wav\n3 end sfx/pop.wav\n12 play sfx/pop.wav loop\n12 stop sfx/pop.wav\n");

    // Once the log is closed, a new device keeps its record for a test again.
    start(defaultOutputFormat());
    make16(std::vector<int16_t>(100, 5000))->play(false);
    headless->mixFrames(50);
    // Only the play is recorded, as 50 of the 100 frames are not enough to reach the end.
    EXPECT_EQ(headless->events().size(), 1u);
    EXPECT_EQ(headless->capturedFrames(), 50u);
}

TEST_F(HeadlessDevice, ALostBufferFailsUntilRestoredAndComesBackSilent)
{
    SoundBuffer* sound = make16(std::vector<int16_t>(1000, 5000));
    headless->loseBuffers();
    EXPECT_EQ(sound->play(false), DSERR_BUFFERLOST);
    // Restoring brings back the memory but not the samples, so an owner has to fill the buffer
    // again before it is heard.
    EXPECT_EQ(sound->restore(), DS_OK);
    EXPECT_EQ(sound->play(false), DS_OK);
    headless->mixFrames(100);
    EXPECT_EQ(rms(channel(0)), 0.0);
}

TEST_F(HeadlessDevice, BuffersMayOutliveTheirDevice)
{
    SoundBuffer* sound = make16(std::vector<int16_t>(1000, 5000));
    // Taken out of the list so that the clear does not destroy it; the raw pointer still refers to
    // the same buffer.
    std::unique_ptr<SoundBuffer> kept = std::move(buffers.back());
    buffers.clear();
    primary.reset();
    device.reset();
    EXPECT_EQ(HeadlessAudio::current(), nullptr);
    EXPECT_EQ(sound->play(false), DS_OK);
    EXPECT_EQ(sound->stop(), DS_OK);
    // Destroying a buffer must also work once its device is gone.
    kept.reset();
}

TEST(HeadlessAudio, UnavailableDeviceFailsToOpen)
{
    // This setting is not tied to one device and would make later tests fail to open theirs, so it
    // is put back at the end. The checks between are EXPECTs, which carry on after a failure and
    // so always reach that line.
    HeadlessAudio::setAvailable(false);
    std::unique_ptr<AudioDevice> device;
    EXPECT_EQ(HeadlessAudio::open(&device), DSERR_NODRIVER);
    EXPECT_EQ(device, nullptr);
    HeadlessAudio::setAvailable(true);
}

TEST(AudioMixer, PanAttenuationFollowsTheDecibelLaw)
{
    // The factor is 10 to the power of -|pan| / 2000, whatever the sign: 2000 hundredths are 20
    // dB, a tenth of the amplitude. The last check has a finer tolerance because its value is
    // itself only 0.00001.
    EXPECT_FLOAT_EQ(panAttenuation(0), 1.0f);
    EXPECT_NEAR(panAttenuation(-2000), 0.1f, 1e-6);
    EXPECT_NEAR(panAttenuation(2500), std::pow(10.0, -1.25), 1e-6);
    EXPECT_NEAR(panAttenuation(10000), 1e-5, 1e-9);
}
