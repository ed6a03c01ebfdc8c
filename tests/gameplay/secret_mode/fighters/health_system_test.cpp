// A fighter's hit points: they stay within their range, run out once, and leave an invulnerable one alone.
#include "gameplay/secret_mode/fighters/health_system.h"

#include "gameplay/secret_mode/fighters/unit_messages.h"
#include "gameplay/secret_mode/fighters/weapon.h"
#include "support/platform_test.h"

namespace {

using namespace secret_mode;
using StreetHealth = PlatformTest;

// Counts how often the fighter is told that it died, so a repeated death can be seen.
struct Corpse : Component, DeathListener {
    int deaths = 0;
    void Death() override { ++deaths; }
};

struct Fighter {
    Fighter()
        : object(AddObject("Fighter")), health(object.Add<HealthSystem>()), corpse(object.Add<Corpse>()) {
        // Subscribed before the first step, so the announcement made at start is recorded too. The
        // handler keeps a pointer to this Fighter, which must therefore stay in place for as long
        // as health changes are raised.
        health.onHealthChange.Add(corpse, [this](float fraction, Object&) { fractions.push_back(fraction); });
    }
    Object& object;
    HealthSystem& health;
    Corpse& corpse;
    std::vector<float> fractions;
};

TEST_F(StreetHealth, StaysWithinItsRangeAndRunsOutOnce) {
    Fighter fighter;
    Step();
    fighter.health.SubstractHealth(5);
    EXPECT_FALSE(fighter.health.isDead());
    fighter.health.SubstractHealth(100);
    EXPECT_EQ(fighter.health.CurrentHp, 0);
    EXPECT_TRUE(fighter.health.isDead());
    fighter.health.SubstractHealth(3);
    EXPECT_EQ(fighter.corpse.deaths, 1) << "a fighter already down is not killed again";
    fighter.health.AddHealth(100);
    EXPECT_EQ(fighter.health.CurrentHp, 20);
    // Out of 20: full at start, 15 / 20 = .75, then 0 because the blow of 100 stops there. The
    // blow of 3 reports 0 again without a second death, and healing by 100 stops at 20, which is
    // 1.
    EXPECT_THAT(fighter.fractions, testing::ElementsAre(1, .75f, 0, 0, 1)) << "the first comes at start";
}

TEST_F(StreetHealth, AnInvulnerableFighterLosesNothingAndHearsNothing) {
    Fighter fighter;
    fighter.health.invulnerable = true;
    Step();
    // No fraction can be -1, so this value surviving the blow proves that nothing was announced.
    float heardFromAll = -1;
    HealthSystem::OnAnyHealthChange.Add(fighter.corpse,
                                        [&](float fraction, Object&) { heardFromAll = fraction; });
    fighter.health.SubstractHealth(50);
    EXPECT_EQ(fighter.health.CurrentHp, 20);
    EXPECT_EQ(fighter.corpse.deaths, 0);
    EXPECT_THAT(fighter.fractions, testing::ElementsAre(1));
    EXPECT_EQ(heardFromAll, -1);
    // Adding 0 leaves the 20 points as they are but still announces them, as 20 / 20 = 1.
    fighter.health.AddHealth(0);
    EXPECT_EQ(heardFromAll, 1) << "the HUD hears every fighter";
}

TEST_F(StreetHealth, AWeaponThatWearsByHitsSoundsItsBreakOnTheLastOne) {
    struct Case {
        DEGENERATETYPE type;
        int timesToUse;
        int usesLeft;
        bool breaks;
    };
    // A hit wears only the on-hit kind: 3 becomes 2 quietly, and 2 becomes 1 with the break sound.
    // A count of 0 stays at 0 instead of going negative. The on-use kind keeps its count here, but
    // sounds its break when one use is left.
    for (const Case& c : {Case{DEGENERATETYPE::DEGENERATEONHIT, 3, 2, false},
                          Case{DEGENERATETYPE::DEGENERATEONHIT, 2, 1, true},
                          Case{DEGENERATETYPE::DEGENERATEONHIT, 0, 0, false},
                          Case{DEGENERATETYPE::DEGENERATEONUSE, 2, 2, false},
                          Case{DEGENERATETYPE::DEGENERATEONUSE, 1, 1, true}}) {
        Weapon bat{.timesToUse = c.timesToUse, .degenerateType = c.type, .breakSound = "BatBreak"};
        bat.damageObject.hitSFX = "BatHit";
        bat.onHitSomething();
        EXPECT_EQ(bat.timesToUse, c.usesLeft);
        EXPECT_EQ(bat.damageObject.hitSFX, c.breaks ? "BatBreak" : "BatHit") << c.timesToUse;
    }
}

}  // namespace
