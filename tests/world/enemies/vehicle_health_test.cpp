/*
 * Kills or retires flying enemies, police cars, a helicopter and a bot, and checks what each end
 * pays, shows and leaves behind. Every test builds its enemy through AddEnemy, whose callback adds
 * the health component and its settings, then strikes it with OnHit or DealDamage and lets time
 * run with Step or Wait. Coins and bot kills are read from the settings store, pools and quest
 * kills from the city manager.
 */
#include "core/settings/keys.h"
#include "platform/storage/settings.h"
#include "world/enemies/bot_robot_health.h"
#include "world/enemies/enemy_vehicle_ai.h"
#include "world/enemies/flying_enemy_support.h"
#include "world/enemies/flying_tank_health.h"
#include "world/enemies/police_car_health.h"
#include "world/enemy_fixture.h"

namespace {

class Wrecks : public EnemyTest {
protected:
    // The stored running total, not the pay of one kill, so two deaths at 75 read as 150.
    static int Coins() { return Settings::GetInt(keys::Coins); }
};

TEST_F(Wrecks, AFlyingEnemyPaysOnceComesBackAndPaysAgain) {
    Object& flyer = AddEnemy({0, 20, 40}, 5, false, [](Object& enemy) {
        enemy.Add<FlyingEnemyAI>();
        auto& health = enemy.Add<FlyingTankHealth>();
        health.Health = 100;
        health.HideGameObject = enemy.AddChild("Body");
        health.ShowDieGameObject = enemy.AddHiddenChild("Wreck");
    });
    FlyingTankHealth& health = *flyer.Get<FlyingTankHealth>();
    // The blows go on after the 100 points of health are used up, so pay per hit instead of per
    // death would show as more than 75.
    for (int hit = 0; hit < 4; ++hit) health.OnHit();
    EXPECT_EQ(Coins(), 75) << "further hits on the wreck pay nothing";
    EXPECT_TRUE(health.IsDead);
    EXPECT_FALSE(flyer.Get<FlyingEnemyAI>()->IsEnabled());
    EXPECT_TRUE(health.ShowDieGameObject->IsActive());

    Wait(3.1s);
    EXPECT_FALSE(flyer.IsShown()) << "put back and hidden";
    // Checked before Show is called, so the refill has to come with the retirement and not with
    // the next appearance.
    EXPECT_EQ(health.Health, 100);
    flyer.Show();
    health.DealDamage(100);
    EXPECT_EQ(Coins(), 150);
}

TEST_F(Wrecks, FlyingEnemiesRetireForNothingWhenTheHeroLeavesTheFlyingForms) {
    Object& flyer = AddEnemy({0, 20, 40}, 5, false, [](Object& enemy) {
        auto& health = enemy.Add<FlyingTankHealth>();
        health.Health = 100;
        health.HideGameObject = enemy.AddChild("Body");
        enemy.Add<FlyingTankDeactivate>();
    });
    // Two frames in a flying form come first, so the hiding that follows must come from the change
    // of form, and within a single frame.
    TransformationAnimationManager::Instance->CurrentAcivePlayer = Players::Eagel;
    Step(2);
    EXPECT_TRUE(flyer.IsShown());
    TransformationAnimationManager::Instance->CurrentAcivePlayer = Players::Robot;
    Step();
    EXPECT_FALSE(flyer.IsShown());
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Wrecks, APoliceCarSmokesLightlyThenHeavilyAndNotAsAWreck) {
    Object& car = AddEnemy({20, 0, 20}, 5, false, [](Object& enemy) {
        auto& health = enemy.Add<PoliceCarHealth>();
        health.Health = 100;
        health.LightSmoke = enemy.AddHiddenChild("Light");
        health.HeavySmoke = enemy.AddHiddenChild("Heavy");
        health.PoolNumber = 2;
    });
    PoliceCarHealth& health = *car.Get<PoliceCarHealth>();
    // Nothing in the builder sets LowHealth; it comes out as 33 for a Health of 100.
    EXPECT_EQ(health.LowHealth, 33);
    // 100 - 60 leaves 40, above 33, so the smoke is light. The next 7 leave exactly 33, which
    // already counts as low. The last 33 bring it to 0, and a dead car shows no smoke.
    health.DealDamage(60);
    EXPECT_TRUE(health.LightSmoke->IsActive());
    EXPECT_FALSE(health.HeavySmoke->IsActive());
    health.DealDamage(7);
    EXPECT_TRUE(health.HeavySmoke->IsActive());
    EXPECT_FALSE(health.LightSmoke->IsActive());
    health.DealDamage(33);
    EXPECT_FALSE(health.HeavySmoke->IsActive());
    EXPECT_TRUE(health.IsDead);
    EXPECT_EQ(Coins(), 0) << "police vehicles pay nothing";

    Wait(3s);
    EXPECT_FALSE(car.IsShown());
    EXPECT_EQ(health.Health, 100);
    // Pool number 2 is list B, and the list without a letter must stay empty.
    ASSERT_EQ(Manager().PolicePoolListB.size(), 1u) << "back in its pool";
    EXPECT_TRUE(Manager().PolicePoolList.empty());
}

TEST_F(Wrecks, APoolNumberOutsideOneToFiveTouchesNoPool) {
    // 0 and 6 are the nearest numbers on either side of the valid range.
    for (int number : {0, 6}) {
        Object& car = AddEnemy({20, 0, 20}, 5, false, [number](Object& enemy) {
            auto& health = enemy.Add<PoliceCarHealth>();
            health.Health = 50;
            health.PoolNumber = number;
        });
        car.Get<PoliceCarHealth>()->DealDamage(50);
        Wait(3s);
    }
    for (auto* list : {&Manager().PolicePoolList, &Manager().PolicePoolListB, &Manager().PolicePoolListC,
                       &Manager().PolicePoolListD, &Manager().PolicePoolListE})
        EXPECT_TRUE(list->empty());
}

TEST_F(Wrecks, APoliceCarIsInItsPoolOnceHoweverOftenItRetiresOrDies) {
    Object& car = AddEnemy({20, 0, 20}, 5, false, [](Object& enemy) {
        auto& health = enemy.Add<PoliceCarHealth>();
        health.Health = 50;
        health.PoolNumber = 2;
    });
    PoliceCarHealth& health = *car.Get<PoliceCarHealth>();
    // The car is never taken out of the list between rounds, so adding it blindly would leave
    // three entries.
    for (int chase = 0; chase < 3; ++chase) {
        car.Show();
        health.DeadWithoutFight();
    }
    EXPECT_EQ(Manager().PolicePoolListB.size(), 1u) << "given up the chase";
    car.Show();
    // Death is the other way into the pool; the entry from the chases is still there and must not
    // be doubled.
    health.DealDamage(50);
    Wait(3s);
    EXPECT_EQ(Manager().PolicePoolListB.size(), 1u);
}

TEST_F(Wrecks, AHelicopterWreckFallsPushedTheWayTheHeroFacesAndSpins) {
    Object& chopper = AddEnemy({20, 30, 20}, 5, false, [](Object& enemy) {
        auto& health = enemy.Add<PoliceCarHealth>();
        health.Health = 50;
        health.Helicopter = true;
        // AddEnemy makes the body kinematic, and such a body would neither fall nor spin. Gravity
        // starts off, so finding it on after the blow shows that the death turned it on.
        enemy.Get<Rigidbody>()->SetKinematic(false).SetGravity(false);
    });
    chopper.Get<PoliceCarHealth>()->DealDamage(50);
    EXPECT_TRUE(chopper.Get<Rigidbody>()->UsesGravity());
    Step(20);
    EXPECT_GT(chopper.Get<Rigidbody>()->Velocity().z, 1.f) << "pushed the way the hero faces";
    EXPECT_GT(Length(chopper.Get<Rigidbody>()->AngularVelocity()), 1.f);
}

TEST_F(Wrecks, ABotDeathIsCountedForGoodAndPaysNoCoins) {
    Object& bot = AddEnemy({0, HeroHeight, 30}, 5, true, [](Object& enemy) {
        enemy.Add<BotsAi>();
        auto& health = enemy.Add<BotRobotHealth>();
        health.Health = 100;
        health.QuestEnemy = true;
    });
    Step();
    BotRobotHealth& health = *bot.Get<BotRobotHealth>();
    health.OnHit();
    health.OnHit();
    health.OnHit();
    EXPECT_EQ(Settings::GetInt(keys::KilledBots), 1);
    EXPECT_EQ(Manager().QuestKillCount, 1);
    EXPECT_EQ(Coins(), 0);
    // The two waits place the removal between 3 and 3.2 s after the hits.
    Wait(3s);
    EXPECT_TRUE(bot.IsShown());
    Wait(0.2s);
    EXPECT_FALSE(bot.IsShown());
    EXPECT_EQ(health.Health, 100);
}

}  // namespace
