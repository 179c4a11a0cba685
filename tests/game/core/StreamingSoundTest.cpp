/*
 * Checks a music player that joins a playlist of short sounds into one continuous stream by
 * copying them into a looping ring buffer. Some tests run whole frames and compare the captured
 * mix sample by sample; others call update, writeSound and the mixer by hand and look at byte
 * positions in the ring. The player takes the ring's format from a sample file, so that file has
 * to exist before a player is built on a working device. Where building it ends the process, a
 * child process does so and the parent reads the log.
 */
#include "game/core/StreamingSound.h"

#include "engine/Sound.h"
#include "engine/SoundItem.h"
#include "engine/VynSound.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessClock.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WavFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Pieces of 8-bit mono at the output rate, each a constant level, so that the captured
// mix shows which piece plays at every sample.
WavSpec pieceFormat()
{
    WavSpec spec;
    // One byte a sample makes the length of a data string the length of the piece in samples.
    spec.bits = 8;
    return spec;
}

// At 22050 samples a second. A frame mixes 882 samples, so a piece lasts 7.5 frames and piece
// changes fall in the middle of a frame as well as on its edge.
constexpr int PIECE = 6615;  // 0.3 s

// 8-bit WAV samples are unsigned with silence at 128, while the captured mix has 16-bit levels:
// 0xA0 is 160, so (160 - 128) * 256 = 8192.
int level(uint8_t byte)
{
    return (int(byte) - 128) * 256;
}

class StreamingSoundTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        writeWav("sfx/modformatsample.wav", pieceFormat(), std::string(4, '\x80'));
        writeWav("sfx/a.wav", pieceFormat(), std::string(PIECE, '\xA0'));
        writeWav("sfx/b.wav", pieceFormat(), std::string(PIECE, '\xB0'));
        writeWav("sfx/c.wav", pieceFormat(), std::string(PIECE, '\xC0'));
        a = std::make_unique<Sound>("sfx/a.wav");
        b = std::make_unique<Sound>("sfx/b.wav");
        c = std::make_unique<Sound>("sfx/c.wav");
    }

    void TearDown() override
    {
        // The sounds are released while the engine they were made under still exists.
        a.reset();
        b.reset();
        c.reset();
        EngineFixture::TearDown();
    }

    std::unique_ptr<StreamingSound> player(const std::vector<Sound*>& pieces, int loopStart = 0)
    {
        auto music = std::make_unique<StreamingSound>("sfx/modformatsample.wav");
        for (Sound* piece : pieces) {
            // The player deletes these entries with its list, but not the sounds they point to.
            // One sound can therefore stand in several entries, and it has to outlive the player.
            music->children.append(new SoundItem(piece));
        }
        // An index into the entries: with 1, the list a, b, c goes on as b, c, b, c; with 0 it
        // repeats as a whole.
        music->loopStart = loopStart;
        return music;
    }

    // Runs frames with the player as the frame's root: its update, then one period mixed.
    void frames(StreamingSound& music, int n)
    {
        for (int i = 0; i < n; ++i) {
            engine().runFrame(&music);
        }
    }

    // The levels of the captured mix as runs: (level, length).
    static std::vector<std::pair<int, size_t>> runs()
    {
        std::vector<std::pair<int, size_t>> out;
        for (int sample : capturedChannel(0)) {
            // Equal neighbours join one run, so a gap between two pieces shows up as an extra run
            // of 0 and a cut piece as a run shorter than PIECE.
            if (!out.empty() && out.back().first == sample) {
                out.back().second++;
            } else {
                out.emplace_back(sample, 1);
            }
        }
        return out;
    }

    std::unique_ptr<Sound> a;
    std::unique_ptr<Sound> b;
    std::unique_ptr<Sound> c;
};

using Runs = std::vector<std::pair<int, size_t>>;

}  // namespace

TEST_F(StreamingSoundTest, ALoopingPlaylistRestartsAtItsLoopStartWithoutAGap)
{
    auto music = player({a.get(), b.get(), c.get()}, 1);
    music->play(true);
    frames(*music, 60);  // 52920 samples: eight pieces
    const Runs expected = {{level(0xA0), PIECE}, {level(0xB0), PIECE}, {level(0xC0), PIECE}, {level(0xB0), PIECE},
                           {level(0xC0), PIECE}, {level(0xB0), PIECE}, {level(0xC0), PIECE}, {level(0xB0), PIECE}};
    EXPECT_EQ(runs(), expected);
}

TEST_F(StreamingSoundTest, APlaylistPlayedOnceEndsInSilence)
{
    auto music = player({a.get(), b.get(), c.get()}, 1);
    music->play(false);
    frames(*music, 60);
    // Of 52920 samples the pieces take 19845, and the other 33075 are silent. The loop start of 1
    // has no effect when the list is played once.
    const Runs expected = {{level(0xA0), PIECE}, {level(0xB0), PIECE}, {level(0xC0), PIECE}, {0, 60 * 882 - 3 * PIECE}};
    EXPECT_EQ(runs(), expected);
    EXPECT_EQ(music->pCurrent, nullptr);
    EXPECT_EQ(music->nextSound(), nullptr);
}

TEST_F(StreamingSoundTest, OneEntryLoopedRepeatsWithoutAGap)
{
    writeWav("sfx/ramp.wav", pieceFormat(), [] {
        std::string ramp;
        // 5000 is not a multiple of 251, so the byte drops from 230 to 0 at the seam. A sample
        // lost, doubled or inserted shifts the pattern and fails at its index.
        for (int i = 0; i < 5000; ++i) {
            ramp.push_back(static_cast<char>(i % 251));
        }
        return ramp;
    }());
    // Declared before the player so that it is destroyed after it.
    Sound ramp("sfx/ramp.wav");
    auto music = player({&ramp});
    music->play(true);
    // 35280 samples, so the seam is crossed seven times.
    frames(*music, 40);
    const std::vector<int> left = capturedChannel(0);
    ASSERT_EQ(left.size(), 40u * 882);
    for (size_t i = 0; i < left.size(); ++i) {
        ASSERT_EQ(left[i], level(static_cast<uint8_t>((i % 5000) % 251))) << i;
    }
}

TEST_F(StreamingSoundTest, StopHaltsTheRingAndPlayStartsThePlaylistAfresh)
{
    auto music = player({a.get(), b.get()});
    music->play(true);
    // 8820 samples: all of a and the first 2205 of b. Resuming would go on in b, so hearing a
    // after the second play shows a restart.
    frames(*music, 10);
    music->stop();
    frames(*music, 5);
    music->play(true);
    // 4410 samples, less than one piece, so all of them have to be at a's level.
    frames(*music, 5);
    const std::vector<int> left = capturedChannel(0);
    ASSERT_EQ(left.size(), 20u * 882);
    for (size_t i = 8820; i < 15 * 882; ++i) {
        ASSERT_EQ(left[i], 0) << i;
    }
    for (size_t i = 15 * 882; i < left.size(); ++i) {
        ASSERT_EQ(left[i], level(0xA0)) << i;
    }
}

TEST_F(StreamingSoundTest, ARingTheFormatOfTheSampleAndARefillOnlyBelowOneSecond)
{
    // With 16 bits and two channels at 22050 samples a second, one second takes 88200 bytes.
    WavSpec cd;
    cd.channels = 2;
    writeWav("sfx/stereo.wav", cd, std::string(8, '\0'));
    writeWav("sfx/long.wav", cd, std::string(88200 * 3 / 2, '\x01'));  // 1.5 s
    Sound piece("sfx/long.wav");
    auto music = std::make_unique<StreamingSound>("sfx/stereo.wav");
    music->children.append(new SoundItem(&piece));
    // 32 seconds of the sample file's format: 32 * 88200.
    EXPECT_EQ(music->bufferSize, 2822400);
    EXPECT_TRUE(hasLine(logLines(), "StreamingSound::StreamingSound(): Created streaming buffer, 2822400 bytes."));
    music->play(true);
    // play writes the first piece itself, before any update.
    EXPECT_EQ(music->lastUsedByte, 132300);
    // 0.5 s played leaves 88200 bytes queued: not fewer than one second, no refill.
    frames(*music, 12);
    // Twelve frames are 10584 samples, and 441 more make 11025, exactly half a second. Mixing
    // without a frame keeps update from running before the test calls it.
    platform::HeadlessAudio::current()->mixFrames(11025 - 12 * 882);
    EXPECT_EQ(music->queuedBytes(), 88200);
    music->update();
    EXPECT_EQ(music->lastUsedByte, 132300);
    // One sample later it refills, one piece at a time.
    platform::HeadlessAudio::current()->mixFrames(1);
    // 88196 bytes are queued now, just under the limit of 88200.
    music->update();
    EXPECT_EQ(music->lastUsedByte, 264600);
    // Almost 2.5 s are queued again, so this update writes nothing.
    music->update();
    EXPECT_EQ(music->lastUsedByte, 264600);
}

TEST_F(StreamingSoundTest, PiecesMeetTheRingsEndExactlyOrAreSplitAcrossIt)
{
    // 1000 bytes a second: a ring of 32000 bytes.
    WavSpec slow = pieceFormat();
    slow.rate = 1000;
    writeWav("sfx/slow.wav", slow, std::string(4, '\x80'));
    std::string half(16000, '\0');
    std::string third(12000, '\0');
    for (size_t i = 0; i < half.size(); ++i) {
        // The two pieces repeat after 200 and 199 bytes, so one cannot pass for the other, and a
        // copy from a wrong offset shows unless it is off by a whole period.
        half[i] = static_cast<char>(1 + i % 200);
    }
    for (size_t i = 0; i < third.size(); ++i) {
        third[i] = static_cast<char>(1 + i % 199);
    }
    writeWav("sfx/half.wav", slow, half);
    writeWav("sfx/third.wav", slow, third);
    Sound halfPiece("sfx/half.wav");
    Sound thirdPiece("sfx/third.wav");

    auto music = std::make_unique<StreamingSound>("sfx/slow.wav");
    ASSERT_EQ(music->bufferSize, 32000);
    music->children.append(new SoundItem(&halfPiece));
    music->play(true);
    // play has already written bytes 0 to 16000. These 16000 end exactly at the ring's end, where
    // the write position becomes 0 rather than 32000.
    music->writeSound(&halfPiece);
    EXPECT_EQ(music->lastUsedByte, 0);

    music->children.append(new SoundItem(&thirdPiece));
    // Playing again writes from the ring's start, so the first piece takes 0 to 16000 once more.
    music->play(true);
    music->writeSound(&thirdPiece);  // ends at 28000
    EXPECT_EQ(music->lastUsedByte, 28000);
    // Played bytes are room again: 4000 to the end and 9000 behind the cursor hold the 12000 bytes
    // of the next write without a cut.
    platform::HeadlessAudio::current()->mixFrames(22050 * 9);  // 9 s: the cursor at 9000
    music->writeSound(&thirdPiece);  // 4000 to the end, 8000 from the start
    EXPECT_EQ(music->lastUsedByte, 8000);

    void* p1 = nullptr;
    void* p2 = nullptr;
    uint32_t n1 = 0;
    uint32_t n2 = 0;
    ASSERT_EQ(music->dxSoundBuffer->lock(0, 0, &p1, &n1, &p2, &n2, platform::AUDIO_LOCK_ENTIREBUFFER), DS_OK);
    const auto* ring = static_cast<const uint8_t*>(p1);
    EXPECT_EQ(std::memcmp(ring + 28000, third.data(), 4000), 0);
    // The second part goes on at byte 4000 of the piece, whose value is 1 + 4000 % 199 = 21, and
    // not at its start.
    EXPECT_EQ(std::memcmp(ring, third.data() + 4000, 8000), 0);
    EXPECT_EQ(std::memcmp(ring + 16000, third.data(), 12000), 0);
    music->dxSoundBuffer->unlock(p1, 0, nullptr, 0);
}

TEST_F(StreamingSoundTest, APieceLongerThanTheRoomLeftIsCutRatherThanOverwritingWhatIsQueued)
{
    WavSpec slow = pieceFormat();
    slow.rate = 1000;
    writeWav("sfx/slow.wav", slow, std::string(4, '\x80'));
    writeWav("sfx/long.wav", slow, std::string(40001, '\x90'));  // longer than the ring
    writeWav("sfx/short.wav", slow, std::string(20000, '\xA0'));
    Sound longPiece("sfx/long.wav");
    Sound shortPiece("sfx/short.wav");

    auto first = std::make_unique<StreamingSound>("sfx/slow.wav");
    first->children.append(new SoundItem(&longPiece));
    first->play(true);
    EXPECT_EQ(first->lastUsedByte, 0);  // the whole ring, and no more
    // A write position of 0 would fit an empty ring as well, so the count of queued bytes has to
    // tell the two apart.
    EXPECT_EQ(first->queuedBytes(), 32000);
    first->stop();

    auto music = std::make_unique<StreamingSound>("sfx/slow.wav");
    music->children.append(new SoundItem(&shortPiece));
    music->play(false);
    platform::HeadlessAudio::current()->mixFrames(22050 * 3);  // the cursor at 3000
    music->writeSound(&longPiece);  // room: 12000 bytes to the end and the 3000 played
    // 15000 of the 40001 bytes go in, and the write position stops where it meets the play cursor.
    EXPECT_EQ(music->lastUsedByte, 3000);

    void* p1 = nullptr;
    uint32_t n1 = 0;
    ASSERT_EQ(music->dxSoundBuffer->lock(0, 0, &p1, &n1, nullptr, nullptr, platform::AUDIO_LOCK_ENTIREBUFFER), DS_OK);
    const auto* ring = static_cast<const uint8_t*>(p1);
    EXPECT_TRUE(std::all_of(ring, ring + 3000, [](uint8_t v) { return v == 0x90; }));
    EXPECT_TRUE(std::all_of(ring + 3000, ring + 20000, [](uint8_t v) { return v == 0xA0; }));  // still to play
    EXPECT_TRUE(std::all_of(ring + 20000, ring + 32000, [](uint8_t v) { return v == 0x90; }));
    music->dxSoundBuffer->unlock(p1, 0, nullptr, 0);
}

TEST_F(StreamingSoundTest, PlaylistsOutsideTheModelPlaySilence)
{
    auto empty = player({});
    empty->play(true);
    frames(*empty, 30);
    // The first pass starts at the head of the list whatever the loop start is, so the piece plays
    // once. Then there is no entry 5 to go back to. Both players feed the same capture, one after
    // the other.
    auto pastEnd = player({a.get()}, 5);
    pastEnd->play(true);
    frames(*pastEnd, 30);
    const Runs expected = {{0, 30 * 882}, {level(0xA0), PIECE}, {0, 30 * 882 - PIECE}};
    EXPECT_EQ(runs(), expected);
    EXPECT_EQ(pastEnd->nextSound(), nullptr);
}

TEST_F(StreamingSoundTest, DeletingThePlayerDeletesItsEntriesButNotThePieces)
{
    // With a in the list twice, a player that deleted its pieces would delete it twice.
    auto music = player({a.get(), b.get(), a.get()});
    music->play(true);
    music.reset();
    ASSERT_NE(a->dxSoundBuffer, nullptr);
    a->play(false);
    // Sound is mixed only when a frame runs, so an empty player serves as the root. The temporary
    // lives until the end of the statement.
    frames(*player({}), 1);
    EXPECT_EQ(capturedChannel(0)[10], level(0xA0));
}

class StreamingSoundMuted : public EngineFixture {
    std::string configText() const override { return "[VynSound]\nbMute=Yes\n"; }
};

TEST_F(StreamingSoundMuted, WithoutADeviceThePlayerLogsItsSkipAndDoesNothing)
{
    StreamingSound music("sfx/not-read.wav");
    // A null sound here and another passed to writeSound show that no call gets as far as using
    // the piece.
    music.children.append(new SoundItem(nullptr));
    EXPECT_EQ(music.dxSoundBuffer, nullptr);
    music.play(true);
    music.update();
    music.writeSound(nullptr);
    music.stop();
    engine().runFrame(&music);
    EXPECT_TRUE(hasLine(logLines(),
                        "StreamingSound::StreamingSound(): DirectSound object not available, skipping streaming sound."));
}

TEST(StreamingSoundFatal, AFormatFileWithoutItsDataChunkOrChannelsIsTheAssertionReport)
{
    WavSpec list;
    list.dataId = "LIST";
    WavSpec noChannels;
    noChannels.channels = 0;
    // The block size is kept at 2 so that the channel count alone is wrong.
    noChannels.blockAlign = 2;
    const struct {
        WavSpec spec;
        const char* statement;
    } cases[] = {{list, "header->dId==MAKEFOURCC('d','a','t','a')"}, {noChannels, "header->nChannels!=0"}};
    for (const auto& c : cases) {
        // A new folder for each case, so the log read below holds this child's report only.
        TempWorkDir dir;
        writeWav("format.wav", c.spec, std::string(4, '\0'));
        EXPECT_EXIT(
            {
                buildEngineInChild();
                new StreamingSound("format.wav");
            },
            ::testing::ExitedWithCode(255), "");
        std::vector<std::string> lines = logLines();
        EXPECT_TRUE(hasLine(lines, std::string(" Statement: ") + c.statement));
        EXPECT_TRUE(hasLine(lines, " Function: StreamingSound::StreamingSound()"));
    }
}

TEST(StreamingSoundFatal, ARingTheDeviceCannotMakeIsTheDeviceReport)
{
    TempWorkDir dir;
    WavSpec huge;
    // The one odd value in the header. It passes the header's assertions, and the failure comes
    // only when the buffer is created, as the logged statement shows.
    huge.avgBytesPerSec = 0x7FFFFFFF;
    writeWav("format.wav", huge, std::string(4, '\0'));
    EXPECT_EXIT(
        {
            buildEngineInChild();
            new StreamingSound("format.wav");
        },
        ::testing::ExitedWithCode(255), "");
    EXPECT_TRUE(hasLine(logLines(), " Statement: vyn->pVynSound->dxSound->createSoundBuffer(desc, &dxSoundBuffer)"));
}
