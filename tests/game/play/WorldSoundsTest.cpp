// Where the sounds of the game world are heard: an object's sound is panned from where it
// is, while the sounds of the whole screen (the wave driver's, the player's counters, the
// mother-hen ship's) are played as they are, keeping the pan they were last given.
#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Sound.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/enemies/Asteroid.h"
#include "game/enemies/BigEgg.h"
#include "game/enemies/Chicken.h"
#include "game/enemies/ChickenBoss.h"
#include "game/enemies/Egg.h"
#include "game/enemies/FlyingSaucer.h"
#include "game/enemies/MotherEgg.h"
#include "game/enemies/SargeChicken.h"
#include "game/enemies/UmbrellaChicken.h"
#include "game/play/ContextGame.h"
#include "game/play/SolarSystem.h"
#include "game/player/BonusChickenLeg.h"
#include "game/player/BonusCoin.h"
#include "game/player/BonusRoastChicken.h"
#include "game/player/Missile.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "game/player/Weapon.h"
#include "platform/headless/HeadlessInput.h"
#include "tests/support/EnemyFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

// An object here is panned to (100 - 320) / 1280, about -0.17, clearly apart from both the middle
// and the earlier pan.
constexpr double X = 100.0;  // where the objects stand: well left of the middle
// NaN cannot be mistaken for a position. It is not equal even to itself, so it has to be looked
// for with isnan.
constexpr double AS_BEFORE = std::numeric_limits<double>::quiet_NaN();
// Panning from a position would give 0.5 only at x 960, beyond the right edge of the screen, so no
// object in these cases can produce it by chance.
constexpr double EARLIER_PAN = 0.5;  // what every sound of a case is panned to before it

class WorldSoundsTest : public EnemyFixture {
protected:
    // Frames whose sounds the case hears.
    void frames(int n)
    {
        // The sounds of these frames come back from run, so they are kept here and joined later
        // with whatever the case plays outside a frame.
        const std::vector<std::string> more = run(n);
        heard.insert(heard.end(), more.begin(), more.end());
    }
    PlayerShip& shipAt(int p, double x)
    {
        PlayerShip& ship = *play(p).ship;
        ship.x = x;
        ship.y = 300.0;
        return ship;
    }

    // The mother-hen ship standing at X, cracked to `stage`.
    MotherEgg* motherEgg(int stage)
    {
        auto* ship = addEnemy(new MotherEgg());
        // Put well off the middle on purpose: if one of its sounds were panned after all, the pan
        // would no longer be the earlier one.
        ship->setPosition(X, 200);
        ship->crackStage = stage;
        return ship;
    }
    // A hit that cracks the ship once more.
    void crack(int stage)
    {
        MotherEgg* ship = motherEgg(stage);
        ship->hitPoints = 100;
        // The hit of 500 is more than the 100 points left, so one call is enough to bring on the
        // next crack.
        ship->hit(500, 0);
    }

    std::vector<std::string> heard;
};

TEST_F(WorldSoundsTest, AnObjectsSoundIsPannedFromWhereItIsAndTheScreensSoundsAreNot)
{
    struct Heard {
        // A pointer to a member of Global, so the table names a sound and the loop looks it up in
        // global when the case runs.
        Sound* Global::*sound;
        double x;  // panned from here; AS_BEFORE: played without panning
    };
    const struct Case {
        const char* name;
        // Run only after the loop has started a new game, so the players and ships it uses are
        // those of that game.
        std::function<void()> act;
        std::vector<Heard> sounds;
    } cases[] = {
        {"a chicken's end", [this] { addEnemy(new Chicken(X, 200, 0, 0.0))->kill(0); }, {{&Global::sndRdfx31, X}}},
        {"an umbrella chicken's end", [this] { addEnemy(new UmbrellaChicken(X, 200))->kill(0); },
         {{&Global::sndFx39trimmed, X}}},
        {"a big egg's end", [this] { addEnemy(new BigEgg(X, 200, 3))->kill(0); }, {{&Global::sndFx39trimmed, X}}},
        {"a sergeant hit", [this] { addEnemy(new SargeChicken(X, 200))->hit(1, 0); },
         {{&Global::sndFx39trimmed16k, X}}},
        {"a sergeant's end", [this] { addEnemy(new SargeChicken(X, 200))->kill(0); }, {{&Global::sndRdfx3116k, X}}},
        {"a sergeant's shots",
         [this] { addEnemy(new SargeChicken(X, 200))->setState(SargeChicken::firing, 0.0, false); },
         {{&Global::sndLaserLow, X}}},
        {"a boss chicken hit", [this] { addEnemy(new ChickenBoss(X))->hit(1, 0); }, {{&Global::sndFx39trimmed16k, X}}},
        {"a boss chicken's end", [this] { addEnemy(new ChickenBoss(X))->kill(0); },
         {{&Global::sndFx39start11k, X}, {&Global::sndFx113, AS_BEFORE}}},
        {"a flying saucer's shot",
         [this] {
             // It moves 5 pixels a frame at pluto before it fires.
             auto* saucer = addEnemy(new FlyingSaucer(X - 5, 50));
             // The shot depends on the frame counter. It is set for one update and then put back,
             // so that the cases after this one are not affected.
             const int frameCount = vyn->frameCount;
             vyn->frameCount = 30;
             saucer->update();
             vyn->frameCount = frameCount;
         },
         {{&Global::sndLaserLow, X}}},
        {"a flying saucer's end", [this] { addEnemy(new FlyingSaucer(X, 50))->kill(0); }, {{&Global::sndGp82, X}}},
        {"an asteroid's end", [this] { addEnemy(new Asteroid(X, 200, Asteroid::rock, 4, 0.5, 2.0, 0.0))->kill(0); },
         {{&Global::sndCannonfire, X}}},
        {"an egg landing",
         [] {
             Egg egg(X, 449, std::numbers::pi / 2.0, 2.0);
             // One pixel above y 450 and heading straight down, the egg lands in this single
             // update.
             egg.update();
         },
         {{&Global::sndFx11, X}}},
        {"the mother-hen ship coming", [this] { addEnemy(new MotherEgg()); }, {{&Global::sndDragnet, AS_BEFORE}}},
        {"the mother-hen ship cracking", [this] { crack(0); }, {{&Global::sndCrack, AS_BEFORE}}},
        {"the mother-hen ship's last crack", [this] { crack(MotherEgg::LAST_CRACK - 1); },
         {{&Global::sndGp82, AS_BEFORE}}},
        {"the mother-hen ship's ring of shots",
         [this] {
             MotherEgg* ship = motherEgg(0);
             const int frameCount = vyn->frameCount;
             vyn->frameCount = 100;
             ship->update();
             vyn->frameCount = frameCount;
         },
         {{&Global::sndLaserLow, AS_BEFORE}}},
        {"the mother-hen ship's end", [this] { motherEgg(0)->kill(0); }, {{&Global::sndFx113, AS_BEFORE}}},
        {"a volley of each weapon",
         [this] {
             shipAt(1, X);
             // Fires each of the player's weapons in turn; their three sounds must all be panned
             // from the ship.
             for (const auto& weapon : player(1).weapons) weapon->fire();
         },
         {{&Global::sndTr3239, X}, {&Global::sndHalflife0040, X}, {&Global::sndLaser, X}}},
        {"a missile launched while the ship eases toward its target",
         [this] {
             PlayerShip& ship = shipAt(1, X);
             // The ship stands at 100 but is on its way to 300, and the sound is expected from
             // 300.
             ship.targetX = 300;
             ship.targetY = 300;
             player(1).missiles.set(1);
             platform::headless::pressKey(VynInput::KEY_RETURN);
             frames(1);
             // Released again, or the key would still be down in the cases that follow.
             platform::headless::releaseKey(VynInput::KEY_RETURN);
         },
         {{&Global::sndGpolice12, 300.0}}},
        {"a missile's detonation",
         [] {
             // A quarter pixel on in its first frame, and there.
             Missile missile(0, 315.0, Missile::TARGET_Y);
             missile.update();
         },
         {{&Global::sndFx113, 315.25}}},
        {"a ship lost",
         [this] {
             shipAt(0, X);
             player(0).loseLife();
         },
         {{&Global::sndFx113, AS_BEFORE}}},
        {"an extra life and its message", [this] { player(0).addScore(1000000); },
         {{&Global::sndMazemaniaB, AS_BEFORE}, {&Global::sndMouselb, AS_BEFORE}}},
        {"a weapon chosen", [this] { player(0).switchWeapon(1); }, {{&Global::sndGpbleep, AS_BEFORE}}},
        {"a missile earned", [this] { player(0).addFood(25); }, {{&Global::sndFanfar1, AS_BEFORE}}},
        {"firepower", [this] { player(0).weapon->addFirepower(1); }, {{&Global::sndFanfare, AS_BEFORE}}},
        {"a chicken leg eaten",
         [this] {
             // The ship is placed away from the leg, so the pan shows that the sound comes from
             // the thing eaten and not from the one who eats it. The coin and the roast chicken
             // are set up the same way.
             shipAt(1, 400);
             BonusChickenLeg(X, 300).collect(player(1).ship.get());
         },
         {{&Global::sndChomp, X}}},
        {"a coin caught",
         [this] {
             shipAt(1, 400);
             BonusCoin(X, 300).collect(player(1).ship.get());
         },
         {{&Global::sndCoinbnce, X}}},
        {"a roast chicken eaten",
         [this] {
             shipAt(1, 400);
             BonusRoastChicken(X, 300).collect(player(1).ship.get());
         },
         {{&Global::sndToon40, X}}},
        {"the approach", [this] { game().setState(ContextGame::approach, 0.0, false); },
         {{&Global::sndGasengstop, AS_BEFORE}}},
        {"the last system cleared",
         [this] {
             // Set before the state changes, since the two sounds expected here are those for
             // clearing the last system.
             game().system = LAST_SYSTEM;
             game().setState(ContextGame::systemClear, 0.0, false);
         },
         {{&Global::sndGasengstart, AS_BEFORE}, {&Global::sndHohwin, AS_BEFORE}}},
        {"game over", [this] { game().setState(ContextGame::gameOver, 0.0, false); },
         {{&Global::sndBonewah, AS_BEFORE}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each case, so that no enemy, score or weapon is carried over from the
        // one before.
        newGameIn(0);
        // Gives the sounds a known pan first. Without it, one played without panning could not be
        // told from one panned by an earlier case.
        for (const Heard& h : c.sounds) {
            (global->*h.sound)->setPan(EARLIER_PAN);
        }
        heard.clear();
        c.act();
        // Collects what was played outside frames(); a case that ran no frames has all its sounds
        // here.
        const std::vector<std::string> rest = takeSounds();
        heard.insert(heard.end(), rest.begin(), rest.end());
        for (const Heard& h : c.sounds) {
            const Sound& sound = *(global->*h.sound);
            SCOPED_TRACE(sound.fileName);
            // Only asks that the sound is among those heard, so a case may play others as well.
            EXPECT_TRUE(hasEvent(heard, "play " + sound.fileName));
            int32_t pan = 0;
            sound.dxSoundBuffer->getPan(&pan);
            // The middle of the screen gives 0 and its edges give -0.25 and 0.25, so the missile
            // at 315.25 is very slightly to the left.
            const double expected = std::isnan(h.x) ? EARLIER_PAN : (h.x - 320.0) / 1280.0;
            // Both sides are in the sound buffer's whole units, the expected pan being converted
            // by the game's own function.
            EXPECT_EQ(pan, Sound::panValue(expected));
        }
    }
}

}  // namespace
