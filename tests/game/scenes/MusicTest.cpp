// What the sound device plays as the screens with music of their own come and go, told
// by ear: the fixture gives every music piece a tone of its own, and each frame's stretch
// of the captured mix names the piece it plays.
#include "Global.h"
#include "engine/Vyn.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "game/scenes/ContextCredits.h"
#include "game/scenes/ContextEnding.h"
#include "game/scenes/ContextIntro.h"
#include "game/scenes/ContextLogo.h"
#include "game/scenes/CutsceneSigns.h"
#include "platform/headless/HeadlessAudio.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/WavFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A piece lasts half a second: 12.5 frames of 0.04 s.
constexpr double FRAMES_PER_PIECE = 12.5;

class MusicTest : public ScreenFixture {
protected:
    void TearDown() override
    {
        clearStack();
        ScreenFixture::TearDown();
    }

    // Runs frames, keeping where each one's sound lies in the captured mix.
    void listen(int frames)
    {
        auto* audio = platform::HeadlessAudio::current();
        for (int i = 0; i < frames; ++i) {
            const uint32_t from = audio->capturedFrames();
            frame();
            windows.push_back({from, audio->capturedFrames()});
        }
    }
    void skip(int frames)
    {
        for (int i = 0; i < frames; ++i) frame();
        windows.clear();
        platform::HeadlessAudio::current()->clearCapture();
    }
    void pressAndReleaseEscape()
    {
        pressEscape();
        listen(1);
        releaseEscape();
    }

    // The piece of each frame listened to ("" silence, "?" another sound), in order.
    std::vector<std::string> heard() const
    {
        const std::vector<int> left = capturedChannel(0);
        std::vector<std::string> pieces;
        for (const auto& [from, to] : windows) pieces.push_back(musicPiece(left, from, to));
        return pieces;
    }
    // The pieces heard in `count` frames from frame `first` on, one entry per half second
    // that each played; the frames that straddle two pieces, and a piece still playing at
    // the end, are left out.
    std::vector<std::string> playlistHeard(size_t first, size_t count) const
    {
        const std::vector<std::string> pieces = heard();
        const size_t limit = std::min(pieces.size(), first + count);
        std::vector<std::string> playlist;
        size_t i = first;
        while (i < limit) {
            size_t end = i;
            while (end < limit && pieces[end] == pieces[i]) ++end;
            const bool cut = end == limit && end < pieces.size() && pieces[end] == pieces[i];
            if (pieces[i] != "?" && !pieces[i].empty() && !cut) {
                const long halves = std::lround((end - i) / FRAMES_PER_PIECE);
                for (long k = 0; k < halves; ++k) playlist.push_back(pieces[i]);
            }
            i = end;
        }
        return playlist;
    }
    // Whether any frame from `first` on for `count` frames played music.
    bool musicIn(size_t first, size_t count) const
    {
        const std::vector<std::string> pieces = heard();
        for (size_t i = first; i < first + count && i < pieces.size(); ++i) {
            if (!pieces[i].empty() && pieces[i] != "?") return true;
        }
        return false;
    }

    std::vector<std::pair<uint32_t, uint32_t>> windows;
};

std::vector<std::string> named(std::initializer_list<const char*> stems)
{
    std::vector<std::string> names;
    for (const char* stem : stems) names.push_back(std::string("sfx/") + stem + ".wav");
    return names;
}

// The intro's and the credits' playlist, twice round: after the last piece it goes on from
// the second.
const std::vector<std::string> FUNK_TWICE =
    named({"justtofunk0", "justtofunk1", "justtofunk2", "justtofunk1", "justtofunk2", "justtofunk3", "justtofunk4",
           "justtofunk3", "justtofunk5", "justtofunk1", "justtofunk2", "justtofunk1"});

// The road of a release-mode start: the logo with no music, the intro's music from its
// first second, silence on the main menu once the intro is skipped, the credits' music
// from the start of its playlist when the main menu is left, silence at the end.
TEST_F(MusicTest, TheReleaseRoadPlaysEachScreensMusicInTurn)
{
    Context menu;
    global->contextStack->push(new ContextCredits());
    global->contextStack->push(&menu);
    global->contextStack->push(new ContextIntro());
    global->contextStack->push(new ContextLogo());

    listen(40);
    EXPECT_FALSE(musicIn(0, 40)) << "the logo has no music";
    pressAndReleaseEscape();
    const size_t introStart = windows.size();
    listen(200);
    // Silent until its clock passes 1.0 s, then its playlist: twelve pieces and a half.
    const size_t firstSecond = introStart + updateOfTime(1.0, true) - 1;
    EXPECT_FALSE(musicIn(introStart, firstSecond - introStart));
    EXPECT_EQ(heard()[firstSecond], FUNK_TWICE.front());
    EXPECT_EQ(playlistHeard(introStart, 24 + 156), FUNK_TWICE);

    pressAndReleaseEscape();
    const size_t menuStart = windows.size();
    listen(50);
    EXPECT_FALSE(musicIn(menuStart - 1, 51)) << "skipping the intro stops its music at once";
    // The main menu leaves at the end of this frame; the credits come on top in the next.
    pressAndReleaseEscape();
    const size_t creditsStart = windows.size();
    listen(160);
    EXPECT_EQ(heard()[creditsStart], FUNK_TWICE.front()) << "from the frame the credits come on top";
    EXPECT_EQ(playlistHeard(creditsStart, 156), FUNK_TWICE);
    pressAndReleaseEscape();
    listen(25);
    EXPECT_FALSE(musicIn(windows.size() - 25, 25)) << "the credits' end is the end of the music";
}

// A cut-scene's music plays from the frame it is built in: the first piece twice, the second
// and the third, then round again from the first.
TEST_F(MusicTest, ACutscenePlaysItsPlaylistRoundFromTheFirstPiece)
{
    global->contextStack->push(new CutsceneBeltSign());
    listen(80);
    EXPECT_EQ(heard()[0], "sfx/mod0.wav");
    EXPECT_EQ(playlistHeard(0, 80), named({"mod0", "mod0", "mod1", "mod2", "mod0", "mod0"}));
}

// At 69.8 s the record scratch stops the intro's music; at 72.4 s it starts again from
// the first piece.
TEST_F(MusicTest, TheIntroStartsItsPlaylistAfreshAfterTheRecordScratch)
{
    auto* intro = new ContextIntro();
    global->contextStack->push(intro);
    skip(updateOfTime(69.0, true));
    listen(updateOfTime(75.0, true) - updateOfTime(69.0, true));
    const size_t scratch = updateOfTime(69.8, true) - updateOfTime(69.0, true);
    const size_t again = updateOfTime(72.4, true) - updateOfTime(69.0, true);
    EXPECT_TRUE(musicIn(0, scratch - 1));
    EXPECT_FALSE(musicIn(scratch, again - scratch - 1));
    EXPECT_EQ(heard()[again - 1], "sfx/justtofunk0.wav");
    EXPECT_EQ(playlistHeard(again, 65),
              named({"justtofunk0", "justtofunk1", "justtofunk2", "justtofunk1", "justtofunk2"}));
}

// The ending silences the music of the screen below it from the moment it is made and
// plays its own, round and round from its first piece; leaving it gives the music below
// back from the first piece of its playlist.
TEST_F(MusicTest, TheEndingTakesOverTheMusicAndGivesItBackFromTheStart)
{
    global->contextStack->push(new ContextCredits());
    skip(1);
    listen(30);
    ASSERT_EQ(playlistHeard(0, 25), named({"justtofunk0", "justtofunk1"}));

    global->contextStack->push(new ContextEnding());
    const size_t endingStart = windows.size();
    listen(180);
    EXPECT_EQ(heard()[endingStart], "sfx/shortage0.wav");
    EXPECT_EQ(playlistHeard(endingStart, 175),
              named({"shortage0", "shortage0", "shortage1", "shortage2", "shortage3", "shortage0", "shortage0",
                     "shortage1", "shortage2", "shortage3", "shortage0", "shortage0", "shortage1", "shortage2"}));

    pressAndReleaseEscape();
    const size_t back = windows.size() - 1;
    listen(40);
    EXPECT_EQ(heard()[back], "sfx/justtofunk0.wav");
    EXPECT_EQ(playlistHeard(back, 38), named({"justtofunk0", "justtofunk1", "justtofunk2"}));
}

}  // namespace
