/*
 * Tests how a player's score and typed name get into the saved hall of fame. The fixture installs
 * a game in the global state, join() gives a player a score, and open() pushes the entry screen
 * over a menu screen. Keys or clicks then build the name, and the tests read the outcome back from
 * global->saveData and from the top of the context stack. A score must be set before its entry is
 * opened, because the entry takes its place from it. The table outlives a single entry, so the
 * tests that loop over cases reset it for each case.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "Global.h"
#include "engine/MD5.h"
#include "engine/VynInput.h"
#include "game/core/ContextManager.h"
#include "game/menus/ContextEnterName.h"
#include "game/menus/MenuButtonLetter.h"
#include "game/menus/MenuScreens.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "platform/headless/HeadlessInput.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/KeyCodes.h"
#include "tests/support/MenuFixture.h"

namespace {

// The seal's digest worked out here from what the entry holds, as the file's reader would.
std::string expectedDigest(const std::string& title, const std::string& version, const HallOfFameEntry& entry)
{
    // The fields are joined without separators, so their order and decimal form are part of the
    // digest. Score 123456, wave 37, difficulty 1 and one player put "1234563711" between the name
    // and the time. A change to the order in which the game seals an entry has to be repeated
    // here.
    MD5 digest;
    digest.updateString(std::to_string(ContextEnterName::SEAL_CONSTANT) + title + version + entry.nameText() +
                        std::to_string(entry.score) + std::to_string(entry.wave) + std::to_string(entry.difficulty) +
                        std::to_string(entry.players) + std::to_string(entry.time));
    return digest.final();
}

// The digest is stored as 32 characters of text in the first eight words of the seal. No
// terminator follows it, as random words come next, so the length is given explicitly.
std::string sealDigest(const HallOfFameEntry& entry)
{
    return std::string(reinterpret_cast<const char*>(entry.seal), 32);
}

// Flattens the table to "name score" strings in table order, so that one comparison checks places,
// names and scores together.
std::vector<std::string> names()
{
    std::vector<std::string> out;
    for (const HallOfFameEntry& entry : global->saveData.hallOfFame) {
        out.push_back(entry.nameText() + " " + std::to_string(entry.score));
    }
    return out;
}

using Names = std::vector<std::string>;

// The table as resetHallOfFame() leaves it, highest score first in steps of 20000. The tenth
// entry's name is a single blank, hence the two spaces before 20000.
const Names DEFAULT_NAMES = {"herein 200000", "lie 180000", "the 160000",  "greatest 140000", "chicken 120000",
                             "hunters 100000", "of 80000",  "all 60000",   "time 40000",      "  20000"};

class NameEntryTest : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        global->game = new ContextGame();
        // An arbitrary wave that the entry copies from the game; the seal test expects to find 37
        // in the stored record.
        global->game->wave = 37;
    }

    // The player joins the game with the score.
    void join(int p, int score)
    {
        // A respawning player counts as joined, which is what the stored number of players is
        // taken from.
        PlayerData& player = *global->game->players[p];
        player.setState(PlayerData::respawning, 0.0, false);
        player.score.set(score);
    }
    // The player's name entry pushed over the screen below it, as the game-over ship pushes
    // it, and run for a frame.
    ContextEnterName* open(int p)
    {
        // The returned pointer is good only while the entry is on the stack. An entry that no
        // longer makes the ten closes within this very frame, so a caller that expects this must
        // ignore the result.
        auto* entry = new ContextEnterName(p);
        global->contextStack->push(entry);
        frame();
        return entry;
    }
    // Typed on the keyboard, one key a frame.
    void type(const std::vector<std::string>& keys)
    {
        // Each key gets a press of its own, so the letters arrive in the order of the list.
        for (const std::string& key : keys) {
            press({keyCodeNamed(key)});
        }
    }
    void pushBelow()
    {
        // This screen marks the bottom of the test: finding it on top again shows that the entry
        // has closed.
        below = newMenuScreen(nullptr);
        below->bDead = true;
        show(below);
    }

    Context* below = nullptr;
};

// The three cases are the edges of the rule. 20001 beats the tenth score by one, 250000 beats them
// all, and 160000 equals the third score and therefore goes behind it, to index 3. In each case
// the old tenth entry drops out.
TEST_F(NameEntryTest, TheEntryTakesThePlaceBelowEveryScoreItDoesNotBeatAndMovesTheRestDown)
{
    const struct Case {
        int score;
        int position;
        const char* place;
        Names after;
    } cases[] = {
        {20001, 9, "tenth place!", {"herein 200000", "lie 180000", "the 160000", "greatest 140000", "chicken 120000",
                    "hunters 100000", "of 80000", "all 60000", "time 40000", "ace 20001"}},
        {250000, 0, "first place!", {"ace 250000", "herein 200000", "lie 180000", "the 160000", "greatest 140000",
                     "chicken 120000", "hunters 100000", "of 80000", "all 60000", "time 40000"}},
        {160000, 3, "fourth place!", {"herein 200000", "lie 180000", "the 160000", "ace 160000", "greatest 140000",
                     "chicken 120000", "hunters 100000", "of 80000", "all 60000", "time 40000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // Without the reset the "ace" stored by the previous case would still be in the table and
        // shift the expected places.
        global->saveData.resetHallOfFame();
        join(0, c.score);
        pushBelow();
        // The recorder has to exist before open(), whose frame draws the text that is examined
        // below.
        DrawRecorder drawn;
        ContextEnterName* entry = open(0);
        EXPECT_EQ(entry->position, c.position);
        const auto prints = printsOf(drawn.last(), "system/alphabet-s");
        ASSERT_FALSE(prints.empty());
        // The place is the last but one of the texts printed in the small font.
        EXPECT_EQ(prints[prints.size() - 2].text, c.place);
        type({"A", "C", "E", "RETURN"});
        EXPECT_EQ(names(), c.after);
        EXPECT_EQ(global->contextStack->top(), below) << "stored, then closed";
    }
}

// The first entry, 150000, goes to index 3 and makes "time 40000" the tenth. After that 100001
// still passes "hunters 100000" and lands at index 6, while 30000 would have beaten the old tenth
// score of 20000 but not 40000.
TEST_F(NameEntryTest, ASecondPlayerIsPlacedAfterTheFirstEntryAndStoresNothingWhenPushedOutOfTheTen)
{
    const struct Case {
        int second;
        Names after;
    } cases[] = {
        {100001, {"herein 200000", "lie 180000", "the 160000", "one 150000", "greatest 140000", "chicken 120000",
                  "two 100001", "hunters 100000", "of 80000", "all 60000"}},
        // Beat the tenth when the game ended, no more once the first entry moved "time" down.
        {30000, {"herein 200000", "lie 180000", "the 160000", "one 150000", "greatest 140000", "chicken 120000",
                 "hunters 100000", "of 80000", "all 60000", "time 40000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        global->saveData.resetHallOfFame();
        join(0, 150000);
        join(1, c.second);
        pushBelow();
        open(0);
        type({"O", "N", "E", "RETURN"});
        open(1);
        const bool stillBeatsTheTenth = c.second == 100001;
        EXPECT_EQ(global->contextStack->top() == below, !stillBeatsTheTenth) << "closes at once when it does not";
        // Typed in both cases on purpose: when the second entry has already closed, the same keys
        // must leave the table as it is.
        type({"T", "W", "O", "RETURN"});
        EXPECT_EQ(names(), c.after);
        EXPECT_EQ(global->contextStack->top(), below);
    }
}

TEST_F(NameEntryTest, TheSealIsTheDigestOfTheStoredFieldsOverRandomWordsOrAllOnesWhenUnsealed)
{
    join(0, 123456);
    global->game->players[0]->difficulty.set(1);
    pushBelow();
    // The clock is read before and after the entry is stored, so the check holds even if the
    // second changes in between.
    const int32_t before = static_cast<int32_t>(std::time(nullptr));
    open(0);
    type({"R", "O", "S", "A", "RETURN"});
    // 123456 falls between 140000 and 120000, which is index 4. This is a reference into the live
    // table, so everything that uses it has to come before the reset further down.
    const HallOfFameEntry& entry = global->saveData.hallOfFame[4];
    EXPECT_EQ(entry.nameText(), "rosa");
    EXPECT_EQ(entry.score, 123456);
    EXPECT_EQ(entry.wave, 37);
    EXPECT_EQ(entry.difficulty, 1);
    EXPECT_EQ(entry.players, 1) << "the players who joined";
    EXPECT_GE(entry.time, before);
    EXPECT_LE(entry.time, static_cast<int32_t>(std::time(nullptr)));

    const std::string title = global->saveData.titleText();
    const std::string version = global->saveData.versionText();
    EXPECT_EQ(sealDigest(entry), expectedDigest(title, version, entry));
    int nonZero = 0;
    // A random word may happen to be zero, so the test asks only that not all of them are.
    for (size_t word = 8; word < HallOfFameEntry::SEAL_WORDS; ++word) {
        nonZero += entry.seal[word] != 0 ? 1 : 0;
    }
    EXPECT_GT(nonZero, 0) << "the words after the digest are random";

    // Any stored field, the title or the version changes the digest.
    const struct Change {
        const char* what;
        void (*apply)(HallOfFameEntry&, std::string&, std::string&);
    } changes[] = {
        {"name", [](HallOfFameEntry& e, std::string&, std::string&) { e.name[0] = 'n'; }},
        {"score", [](HallOfFameEntry& e, std::string&, std::string&) { ++e.score; }},
        {"wave", [](HallOfFameEntry& e, std::string&, std::string&) { ++e.wave; }},
        {"difficulty", [](HallOfFameEntry& e, std::string&, std::string&) { e.difficulty = 0; }},
        {"players", [](HallOfFameEntry& e, std::string&, std::string&) { e.players = 2; }},
        {"time", [](HallOfFameEntry& e, std::string&, std::string&) { ++e.time; }},
        {"title", [](HallOfFameEntry&, std::string& t, std::string&) { t += "!"; }},
        {"version", [](HallOfFameEntry&, std::string&, std::string& v) { v = "2.61"; }},
    };
    for (const Change& change : changes) {
        // Each change is made to copies, so the stored entry and its seal stay as the fixed side
        // of the comparison and the changes do not add up.
        HallOfFameEntry changed = entry;
        std::string t = title;
        std::string v = version;
        change.apply(changed, t, v);
        EXPECT_NE(expectedDigest(t, v, changed), sealDigest(entry)) << change.what;
    }

    global->saveData.resetHallOfFame();
    // The score is still 123456, so the unsealed entry lands at index 4 again. Its seal must hold
    // 1 in every word, those of the digest included.
    global->game->players[0]->unsealed.set(7);
    open(0);
    type({"RETURN"});
    for (uint32_t word : global->saveData.hallOfFame[4].seal) {
        EXPECT_EQ(word, 1u);
    }
}

TEST_F(NameEntryTest, KeysTypeByMouseAndKeyboardUpToFifteenCharactersAndEscapeStoresNothing)
{
    // 190000 lies between the first two scores, which gives the "second place!" expected below and
    // index 1 at the end.
    join(0, 190000);
    pushBelow();
    ContextEnterName* entry = open(0);
    EXPECT_TRUE(entry->bDead && entry->showCursor && entry->escapable);
    EXPECT_EQ(entry->backObject, global->menuBack);
    EXPECT_EQ(entry->frontObject, nullptr);

    type({"BACKSPACE"});
    EXPECT_EQ(entry->name, "") << "del on an empty name does nothing";
    // The clicks aim at the centres of the keys, whose positions the next test lists.
    click(120, 180);  // a
    click(200, 230);  // h
    click(280, 380);  // the blank
    click(200, 380);  // z
    EXPECT_EQ(entry->name, "ah z");
    // Del takes the "z" off "ah z" and leaves the blank, so the "b" typed next gives "ah b".
    click(440, 380);  // del
    type({"B"});
    platform::headless::pressKey(keyCodeNamed("LSHIFT"));
    type({"C"});
    platform::headless::releaseKey(keyCodeNamed("LSHIFT"));
    EXPECT_EQ(entry->name, "ah b") << "Shift gives capitals, which no key has";
    // "ah b" is four characters long, so eleven of the twelve presses fit and the last one is
    // dropped.
    for (int i = 0; i < 12; ++i) {
        type({"Q"});
    }
    EXPECT_EQ(entry->name, "ah bqqqqqqqqqqq") << "the 16th character is ignored";

    DrawRecorder drawn;
    frame();
    const auto prints = printsOf(drawn.last());
    // Gives the font and position of the first print with exactly this text, so a missing text
    // fails with a readable message.
    auto printed = [&](const std::string& text) {
        for (const auto& r : prints) {
            if (r.text == text) {
                return r.name + " " + std::to_string(r.x) + "," + std::to_string(r.y);
            }
        }
        return std::string("not printed");
    };
    EXPECT_EQ(printed("second place!"), "system/alphabet-s 320,45");
    EXPECT_EQ(printed("ah bqqqqqqqqqqq"), "system/alphabet 320,70");
    EXPECT_EQ(printed("well done! enter your name!"), "system/alphabet-s 320,110");
    // The key cap of "a": the image's left and right squares meet at its centre.
    std::vector<std::string> cap;
    for (const Blit& blit : blitsOf(drawn.last(), "gfx/menuitem")) {
        // The key is 50 wide around x 120, so it covers 95 to 145. The range keeps out its
        // neighbour "b", which starts at 175.
        if (blit.y == 180 && blit.dest.left >= 95 && blit.dest.right <= 145) {
            cap.push_back(std::to_string(blit.dest.left) + ".." + std::to_string(blit.dest.right) + " from " +
                          std::to_string(blit.source.left) + ".." + std::to_string(blit.source.right));
        }
    }
    EXPECT_EQ(cap, (std::vector<std::string>{"95..120 from 0..25", "120..145 from 175..200"}));

    press({VynInput::KEY_ESCAPE});
    EXPECT_EQ(names(), DEFAULT_NAMES);
    EXPECT_EQ(global->contextStack->top(), below);

    open(0);
    click(520, 380);  // end
    EXPECT_EQ(global->saveData.hallOfFame[1].nameText(), "mystery player");
}

// The on-screen keyboard: the letters six a row, the blank, "del" and "end" in the last
// row; each key's hot box is 50 pixels wide.
TEST_F(NameEntryTest, TheKeysStandInRowsOfSixWithTheBlankDelAndEndInTheLastRow)
{
    join(0, 190000);
    pushBelow();
    ContextEnterName* entry = open(0);
    std::vector<std::string> keys;
    for (ListItem* child = entry->children.pHead; child != nullptr; child = child->pNext) {
        // Also proves that the screen has no children other than letter keys.
        const auto* key = dynamic_cast<const MenuButtonLetter*>(child);
        ASSERT_NE(key, nullptr);
        keys.push_back("'" + key->text + "' " + std::to_string(static_cast<int>(key->hotkey)) + " at " +
                       std::to_string(static_cast<int>(key->x)) + "," + std::to_string(static_cast<int>(key->y)));
    }
    // Up to the blank, key n counted from 0 stands at x 120 + 80 * (n % 6) and y 180 + 50 * (n /
    // 6): "z" is 25, giving 200,380. "del" leaves one column free after the blank. The numbers are
    // the character codes that type the same key.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "'a' 97 at 120,180",  "'b' 98 at 200,180",  "'c' 99 at 280,180",  "'d' 100 at 360,180",
                        "'e' 101 at 440,180", "'f' 102 at 520,180", "'g' 103 at 120,230", "'h' 104 at 200,230",
                        "'i' 105 at 280,230", "'j' 106 at 360,230", "'k' 107 at 440,230", "'l' 108 at 520,230",
                        "'m' 109 at 120,280", "'n' 110 at 200,280", "'o' 111 at 280,280", "'p' 112 at 360,280",
                        "'q' 113 at 440,280", "'r' 114 at 520,280", "'s' 115 at 120,330", "'t' 116 at 200,330",
                        "'u' 117 at 280,330", "'v' 118 at 360,330", "'w' 119 at 440,330", "'x' 120 at 520,330",
                        "'y' 121 at 120,380", "'z' 122 at 200,380", "' ' 32 at 280,380",  "'del' 8 at 440,380",
                        "'end' 13 at 520,380",
                    }));
    click(145, 180);
    click(146, 180);
    EXPECT_EQ(entry->name, "a") << "25 pixels right of the key's centre and not one more";
}

}  // namespace
