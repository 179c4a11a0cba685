// Eggs and enemy shots: their speed by difficulty, the egg's landing and leaving the
// screen.
#include "Global.h"
#include "engine/ObjectList.h"
#include "game/enemies/Egg.h"
#include "game/enemies/EnemyShot.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/ListItems.h"
#include "tests/support/SoundEvents.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Angles are in radians and y grows downward, so PI / 2 throws straight down and -PI / 2 straight
// up.
constexpr double PI = std::numbers::pi;

class EnemyProjectileTest : public WorldFixture {
protected:
    // Templated so the caller gets back the concrete type and can ask an Egg isWhole(). The list
    // holds the projectile from here on and drops it when it vanishes, so the returned pointer
    // must not be relied on after that.
    template <class Kind>
    Kind* throwIn(Kind* projectile)
    {
        game().enemyProjectiles->children.append(projectile);
        return projectile;
    }
    bool empty() const { return global->game->enemyProjectiles->children.pHead == nullptr; }
};

TEST_F(EnemyProjectileTest, VeteranEggsAndShotsAreFaster)
{
    using Make = std::function<EnemyProjectile*()>;
    const Make egg = [] { return new Egg(320, 100, PI / 2.0, 4.0); };
    const Make shot = [] { return new EnemyShot(320, 100, PI / 2.0, 4.0); };
    const struct Case {
        const char* name;
        Make make;
        int leftDifficulty;
        int rightDifficulty;
        double speed;
    } cases[] = {
        {"rookie egg", egg, 0, 0, 4.0},
        {"veteran egg", egg, 1, 1, 6.0},
        {"rookie shot", shot, 0, 0, 4.0},
        {"veteran shot", shot, 1, 1, 7.0},
        {"the left player's difficulty is the game's", shot, 0, 1, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        // Set before make(), because the speed is settled by then: vy is checked before a frame
        // has run.
        player(0).difficulty.set(c.leftDifficulty);
        player(1).difficulty.set(c.rightDifficulty);
        EnemyProjectile* projectile = throwIn(c.make());
        // The cosine of a rounded PI / 2 is not quite zero, hence the tolerance; the sine comes
        // out as 1, so vy can be compared exactly.
        EXPECT_NEAR(projectile->vx, 0.0, 1e-9);
        EXPECT_EQ(projectile->vy, c.speed);
        run(1);
        EXPECT_EQ(projectile->y, 100.0 + c.speed);
    }
}

TEST_F(EnemyProjectileTest, AnEggLandsBelowY450WithOneSoundAndBreaksWhereItLanded)
{
    // One step of 2.0 takes the egg from 449 past 450 to 451, so it lands in its first frame.
    Egg* egg = throwIn(new Egg(300, 449, PI / 2.0, 2.0));
    DrawRecorder drawn;
    const std::vector<std::string> landing = run(1);
    EXPECT_EQ(egg->y, 451.0);
    EXPECT_FALSE(egg->isWhole());
    EXPECT_EQ(playsOf(landing), std::vector<std::string>{"play sfx/fx11.wav"});
    // Whole where it was, then the breaking frames where it landed; a ship can still touch
    // it until the last one, held 50 frames, has been shown.
    EXPECT_EQ(blitsOf(drawn.frame(0), "gfx/egg").at(0).frame, 0);
    EXPECT_EQ(blitsOf(drawn.frame(0), "gfx/egg").at(0).at(), (Point{300, 449}));
    EXPECT_FALSE(empty());
    // With the landing frame this makes 50 frames, recorded as 0 to 49. The egg is still in the
    // list after the last of them and goes in the one that follows.
    const std::vector<std::string> breaking = run(49);
    EXPECT_EQ(playsOf(breaking), std::vector<std::string>{});
    EXPECT_EQ(blitsOf(drawn.frame(1), "gfx/egg").at(0).frame, 1);
    EXPECT_EQ(blitsOf(drawn.frame(49), "gfx/egg").at(0).at(), (Point{300, 451}));
    EXPECT_FALSE(empty());
    run(1);
    EXPECT_TRUE(empty());
}

TEST_F(EnemyProjectileTest, ProjectilesLeavingTheScreenVanishSilently)
{
    using Make = std::function<EnemyProjectile*()>;
    const struct Case {
        const char* name;
        Make make;
    } cases[] = {
        {"egg thrown up", [] { return new Egg(320, -30, -PI / 2.0, 12.0); }},
        {"egg flying left", [] { return new Egg(-30, 200, PI, 12.0); }},
        {"egg flying right", [] { return new Egg(670, 200, 0.0, 12.0); }},
        {"shot down", [] { return new EnemyShot(320, 475, PI / 2.0, 10.0); }},
        {"shot up", [] { return new EnemyShot(320, 5, -PI / 2.0, 10.0); }},
        {"shot to the right", [] { return new EnemyShot(635, 200, 0.0, 10.0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        throwIn(c.make());
        // Three steps would carry an egg from -30 to -66 and a shot from 475 to 505. Any sound
        // played counts as a failure, so an egg that leaves must not play its landing sound.
        const std::vector<std::string> sounds = run(3);
        EXPECT_TRUE(empty());
        EXPECT_EQ(playsOf(sounds), std::vector<std::string>{});
    }
}

}  // namespace
