/*
 * Places shooting enemies near the hero, plays frames until they notice him, and reads the harm
 * done so far through Hurt. Each enemy gets its components in a callback passed to AddEnemy, and
 * is fetched afterwards by component type. `Once` serves as the sign that the hero is in range.
 * Some tests then wait for the enemy's own clock, while others force a shot by setting `Shoot` or
 * calling ActivateGunMuzzle and then stepping a frame.
 */
#include "platform/render/effects/line_renderer.h"
#include "platform/scene/spawn.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemies/enemy_missile.h"
#include "world/enemies/enemy_vehicle_ai.h"
#include "world/enemy_fixture.h"

namespace {

class EnemyAI : public EnemyTest {};

TEST_F(EnemyAI, ASoldierChasesStopsInRangeAndHurtsOnEveryShotEvenWithoutSight) {
    Object& soldier = AddEnemy({0, HeroHeight, 30}, 8, true, [](Object& enemy) {
        auto& ai = enemy.Add<EnemyAIPre>();
        ai.GunBulletSpawner = Gun(enemy);
        ai.ShootDamage = 10;
        ai.TargetLine = enemy.AddHiddenChild("Beam").Add<LineRenderer>();
    });
    EnemyAIPre& ai = *soldier.Get<EnemyAIPre>();
    // The soldier starts 30 away with a range of 8, so it has about 22 to walk. The limit keeps
    // the test from running on if it never arrives.
    const int frames = FramesUntil([&] { return ai.Once; }, 600);
    ASSERT_TRUE(ai.Once) << "it walked up to the hero";
    EXPECT_LT(frames, 600);
    EXPECT_TRUE(ai.AI->Stopped);
    Step(30);
    // Half a unit of slack over the range of 8.
    EXPECT_LT(Distance(soldier.Position(), hero->Position()), 8.5f) << "it stands in range";

    ai.ActivateGunMuzzle();
    Step();
    EXPECT_EQ(Hurt(), 10);
    EXPECT_THAT(ai.TargetLine->Points.at(1), IsNear(hero->Position(), 0.5f)) << "the beam lands on the hero";
    EXPECT_TRUE(ai.TargetLine->Self().IsActive());

    // A wall between them takes the beam, but the shot still hurts.
    const Vec3 middle = (soldier.Position() + hero->Position()) / 2.f;
    // Set halfway and turned to face the hero, so the 6 by 4 side lies across the beam and the 0.3
    // thickness along it.
    AddObject("Wall").SetPosition(middle).Add<BoxCollider>(Vec3(6, 4, 0.3f)).Self().LookAt(hero->Position());
    ai.ActivateGunMuzzle();
    Step();
    // Hurt is a running total: 10 from the first shot and 10 from this one.
    EXPECT_EQ(Hurt(), 20);
    EXPECT_GT(Distance(ai.TargetLine->Points.at(1), hero->Position()), 1.f);
    Step(10);
    EXPECT_EQ(Hurt(), 20) << "one hurt a shot";

    // Far out of range on the other side, which clears `Once` and sets the soldier moving again.
    hero->SetPosition({0, HeroHeight, -60});
    Step(3);
    EXPECT_FALSE(ai.Once);
    EXPECT_FALSE(ai.AI->Stopped) << "it chases again";
}

struct Clock {
    const char* kind;
    int frames;
};

class ShotClocks : public EnemyAI, public testing::WithParamInterface<Clock> {};

// Each kind, with the hero in range from the start, fires its first shot that many frames after it noticed.
TEST_P(ShotClocks, TheFirstShotComesOnTime) {
    const std::string kind = GetParam().kind;
    int missiles = 0;
    // At distance 6 with a range of 10 there is no approach to walk, so the count below holds only
    // the clock.
    Object& enemy = AddEnemy({0, HeroHeight, 6}, 10, kind != "flying", [&](Object& enemy) {
        EnemyRangeAI* ai = nullptr;
        if (kind == "tank") ai = &enemy.Add<EnemyTankAI>();
        if (kind == "helicopter") {
            auto& helicopter = enemy.Add<EnemyHelicopterAI>();
            // Counts launches, because the shot being timed is the missile leaving and not its
            // arrival.
            helicopter.Missile = [&missiles](Object&) { ++missiles; };
            ai = &helicopter;
        }
        if (kind == "flying") {
            auto& flying = enemy.Add<FlyingEnemyAI>();
            flying.Fireball = [](Object& ball) { ball.Add<Rigidbody>().SetGravity(false); };
            ai = &flying;
        }
        ai->GunBulletSpawner = Gun(enemy);
        ai->ShootDamage = 5;
    });
    // Fetched through the shared base type, so the rest of the test is the same for the three
    // kinds.
    EnemyRangeAI& ai = *enemy.Get<EnemyRangeAI>();
    FramesUntil([&] { return ai.Once; });
    ASSERT_TRUE(ai.Once);
    const int frames = FramesUntil([&] { return Hurt() > 0 || missiles > 0; });
    // One frame of slack either way.
    EXPECT_NEAR(frames, GetParam().frames, 1);
}

// The last argument puts the kind into the test's name in place of a number.
INSTANTIATE_TEST_SUITE_P(Kinds, ShotClocks,
                         testing::Values(Clock{"tank", 100}, Clock{"helicopter", 50}, Clock{"flying", 91}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(EnemyAI, ATankShotIntoAWallIsSpentButAHelicopterShotAtNothingWaits) {
    Object& tank = AddEnemy({0, HeroHeight, 6}, 10, true,
                            [](Object& enemy) { enemy.Add<EnemyTankAI>().GunBulletSpawner = Gun(enemy); });
    // Halfway between the tank at 6 and the hero, so the shot meets the wall first.
    AddObject("Wall").SetPosition({0, HeroHeight, 3}).Add<BoxCollider>(Vec3(6, 4, 0.3f));
    Step();
    EnemyTankAI& gun = *tank.Get<EnemyTankAI>();
    // Set by hand so that the shot does not wait for the clock.
    gun.Shoot = true;
    Step();
    EXPECT_FALSE(gun.Shoot);
    EXPECT_EQ(Hurt(), 0);

    Object& helicopter = AddEnemy({40, HeroHeight, 0}, 50, true, [](Object& enemy) {
        auto& ai = enemy.Add<EnemyHelicopterAI>();
        // Tilted 80 degrees up from the body, so the shot meets nothing and `Shoot` stays set.
        ai.GunBulletSpawner = enemy.AddChild("Sky").SetLocalEuler({-80, 0, 0});
    });
    Step();
    EnemyHelicopterAI& chopper = *helicopter.Get<EnemyHelicopterAI>();
    ASSERT_TRUE(chopper.Once);
    chopper.Shoot = true;
    // It faces the hero, but its gun points at the sky.
    Step();
    EXPECT_TRUE(chopper.Shoot);
}

TEST_F(EnemyAI, ATanksTurretSwingsRoundToTheHeroAtItsOwnPaceAndFiresOnlyOnceItPointsThere) {
    // The hero stands square to the tank's left.
    Object& tank = AddEnemy({10, HeroHeight, 0}, 15, true, [](Object& enemy) {
        auto& ai = enemy.Add<EnemyTankAI>();
        ai.Turret = enemy.AddChild("Turret");
        // A child of the turret, so the muzzle swings with it and shots go where the turret
        // points.
        ai.GunBulletSpawner = ai.Turret->AddChild("Muzzle").SetLocalPosition({0, 0, 1});
        ai.ShootDamage = 7;
    });
    EnemyTankAI& ai = *tank.Get<EnemyTankAI>();
    // Gives a signed angle, so a quarter turn to the left reads as -90 and not 270.
    const auto turretYaw = [&] { return DeltaAngle(0, ai.Turret->LocalEuler().y); };
    FramesUntil([&] { return ai.Once; });
    ASSERT_TRUE(ai.Once);
    Wait(0.5s);
    // Negative because the hero is on the left. After half a second it has covered half of its
    // turn speed in degrees.
    EXPECT_NEAR(turretYaw(), -ai.TurretTurnSpeed * 0.5f, 4) << "no faster than it turns";
    ai.Shoot = true;
    Step();
    EXPECT_FALSE(ai.Shoot);
    EXPECT_EQ(Hurt(), 0) << "the shot goes where the gun points";

    // It has come round before its clock's shot, 100 frames after it stopped.
    Wait(1.5s);
    EXPECT_NEAR(turretYaw(), -90, 1);
    EXPECT_THAT(tank.Forward(), IsNear(Vec3(0, 0, 1))) << "the hull stays as it stopped";
    // One shot of 7 has landed. The forced shot above was spent while the turret was still on its
    // way.
    EXPECT_EQ(Hurt(), 7);

    hero->SetPosition({0, HeroHeight, -80});
    Wait(2s);
    EXPECT_NEAR(turretYaw(), 0, 1) << "back to the front to drive";
}

TEST_F(EnemyAI, ABotNeverWalksUpButShootsWhileTheHeroIsInRange) {
    Object& bot = AddEnemy({0, HeroHeight, 20}, 10, true, [](Object& enemy) {
        auto& ai = enemy.Add<BotsAi>();
        ai.GunBulletSpawner = Gun(enemy);
        ai.ShootDamage = 4;
        ai.projectile = [](Object& shot) { shot.Add<Rigidbody>().SetGravity(false); };
    });
    BotsAi& ai = *bot.Get<BotsAi>();
    Step(120);
    EXPECT_THAT(bot.Position(), IsNear(Vec3(0, HeroHeight, 20), 0.1f));
    ai.ActivateGunMuzzle();
    Step();
    EXPECT_EQ(Hurt(), 0) << "out of range";

    // Now 5 away, inside the range of 10.
    hero->SetPosition({0, HeroHeight, 15});
    Step();
    // Turned by hand so that its gun bears on the hero for the forced shot.
    bot.LookAt(hero->Position());
    ai.ActivateGunMuzzle();
    Step();
    EXPECT_EQ(Hurt(), 4);
    EXPECT_FALSE(ai.AI->IsEnabled()) << "it stands to shoot";
}

TEST_F(EnemyAI, AMissileHurtsTheHeroOnContactAndBursts) {
    Object& missile = AddObject("Missile", [](Object& missile) {
        missile.SetPosition({0, HeroHeight, 6}).LookAt({0, HeroHeight, 0});
        missile.Add<Rigidbody>().SetGravity(false);
        missile.Add<SphereCollider>(0.2f);
        auto& rules = missile.Add<EnemyMissile>();
        rules.Damage = 15;
        rules.Speed = 20;
    });
    // A Ref tests false once its object is gone, whereas the plain reference must not be used
    // after the burst.
    Ref<Object> flying = missile;
    // Covering 6 units at speed 20 takes 0.3 s, so the flight is over well before these frames
    // are.
    Step(40);
    EXPECT_EQ(Hurt(), 15);
    EXPECT_FALSE(flying);
}

}  // namespace
