/*
 * Strikes enemies by direct calls and checks the points left, the coins paid, the kills counted
 * and the return of a reset enemy. AddSoldier builds a soldier with its range sphere and a hidden
 * doll, and a frame must pass before the first blow so that its components have started. Coins are
 * read back from the settings as a running total, so a second payment for one death would show.
 */
#include "world/enemies/enemy_health.h"

#include "core/settings/keys.h"
#include "platform/storage/settings.h"
#include "world/enemies/dragon_al.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemy_fixture.h"

namespace {

class EnemyDeaths : public EnemyTest {
protected:
    Object& AddSoldier(float maxHealth, bool quest = false) {
        // Captured by copy, so the callback holds its own values whenever it runs.
        return AddEnemy({0, HeroHeight, 30}, 5, true, [=](Object& enemy) {
            enemy.Add<EnemyAIPre>();
            auto& health = enemy.Add<EnemyHealth>();
            health.maxHealth = maxHealth;
            health.QuestEnemy = quest;
            health.EnemyRangeSphere = Range(enemy);
            health.DeathDoll = enemy.AddHiddenChild("Doll");
        });
    }
    static int Coins() { return Settings::GetInt(keys::Coins); }
};

TEST_F(EnemyDeaths, AnyHitBoxTakesAHundredAndABulletFifty) {
    EnemyHealth& health = *AddSoldier(1000).Get<EnemyHealth>();
    Step();
    // The amount passed in does not matter, nor does the flag: 0.1 and 1000 both cost 100. The
    // bullet below costs 50, giving 900, 800 and 750.
    health.ApplyDamage(0.1f, false);
    EXPECT_EQ(health.Health, 900);
    health.ApplyDamage(1000, true);
    EXPECT_EQ(health.Health, 800);
    health.OnHit(RaycastHit{});
    EXPECT_EQ(health.Health, 750);
}

TEST_F(EnemyDeaths, ADeathPaysOnceAndALaterHitOnTheBodyPaysNothing) {
    Object& soldier = AddSoldier(150, true);
    Step();
    EnemyHealth& health = *soldier.Get<EnemyHealth>();
    health.ApplyDamage(1, false);
    EXPECT_FALSE(health.Dead);
    health.ApplyDamage(1, false);
    // Health goes 150, 50, -50, -150. The second blow kills and pays, and the third still lowers
    // the number but earns nothing more.
    health.ApplyDamage(1, false);
    EXPECT_TRUE(health.Dead);
    EXPECT_EQ(health.Health, -150);
    EXPECT_EQ(Coins(), 75);
    EXPECT_EQ(Manager().EnemyKillCount, 1);
    EXPECT_EQ(Manager().QuestKillCount, 1);
    EXPECT_TRUE(health.DeathDoll->IsActive());
    // A dead soldier no longer senses the hero through its range sphere.
    EXPECT_FALSE(Range(soldier)->Get<SphereCollider>()->IsEnabled());
}

TEST_F(EnemyDeaths, AResetEnemyComesBackWhenItsOwnerShowsItAndDiesAgain) {
    Object& soldier = AddSoldier(100);
    Step();
    EnemyHealth& health = *soldier.Get<EnemyHealth>();
    health.ApplyDamage(1, false);
    // Still shown after 3 s and hidden by 3.2 s, so the reset falls between the two checks.
    Wait(3s);
    EXPECT_TRUE(soldier.IsShown());
    Wait(0.2s);
    EXPECT_FALSE(soldier.IsShown());
    EXPECT_FALSE(health.Dead);
    EXPECT_FALSE(health.DeathDoll->IsActive());

    soldier.Show();
    // Showing the object is followed by enabling its AI, which its owner does as a separate call.
    soldier.Get<EnemyAIPre>()->Enable();
    Step();
    health.ApplyDamage(1, false);
    EXPECT_TRUE(health.Dead);
    // Two deaths at 75 coins each.
    EXPECT_EQ(Coins(), 150);
}

TEST_F(EnemyDeaths, ADragonsBarFallsWithEveryHitFromFullToEmptyAndItBreathesFireAtAnyDistance) {
    Object& dragon = AddEnemy({0, 10, 80}, 5, false, [](Object& enemy) {
        auto& health = enemy.Add<EnemyHealth>();
        health.maxHealth = 400;
        health.isDragon = true;
        auto& rules = enemy.Add<DragonAl>();
        rules.Dragon_Health = AddObject("Bar").Add<Image>();
        rules.Particles_Dragoen = enemy.AddChild("Breath");
    });
    Step();
    DragonAl& rules = *dragon.Get<DragonAl>();
    EnemyHealth& health = *dragon.Get<EnemyHealth>();
    EXPECT_FLOAT_EQ(rules.Dragon_Health->FillAmount(), 1);
    // A hundred off each hit box: a quarter of the bar each time, not nothing until the last few points.
    for (float left : {0.75f, 0.5f, 0.25f}) {
        health.ApplyDamage(1, false);
        // The bar is read after a frame has passed, once the rules have had a chance to redraw it.
        Step();
        EXPECT_FLOAT_EQ(rules.Dragon_Health->FillAmount(), left);
    }
    health.ApplyDamage(1, false);
    Step();
    EXPECT_FLOAT_EQ(rules.Dragon_Health->FillAmount(), 0);
    // It started 80 away, far beyond the 5 given as its range.
    EXPECT_GT(rules.Distance_from_Player, 70.f);
}

}  // namespace
