/*
 * Fires rockets and a bullet taken through the gun pools towards a wall and checks where they end,
 * whom they hurt and when they are put away. Rockets fly by their body's velocity and act on what
 * they touch, while the bullet travels to a given point. Distances and speeds are chosen so that
 * each flight's length in time is known.
 */
#include "character/health/health.h"
#include "combat/guns/gun_fixtures.h"
#include "support/platform_test.h"

namespace {

using namespace gun_tests;

// A wall across z = 10, a rocket launcher's worth of pools, and a rocket to aim by hand.
class GunProjectiles : public PlatformTest {
protected:
    GunProjectiles() {
        UseGunPools();
        AddObject("Wall", [](Object& wall) {
            wall.SetLayer(layers::Buildings).SetPosition({0, 0, 10.5f});
            wall.Add<BoxCollider>(Vec3(40, 20, 1));
        });
        Step();
    }

    // Flies along z from the origin at 20 m/s.
    static Object& Launch(Vec3 from = {0, 1, 0}) {
        Object& rocket = *Pools().GetObject("Rpg");
        // The place is set before the rocket is shown, so that it enters the scene at `from`.
        rocket.SetPosition(from).Show();
        rocket.Get<Rigidbody>()->SetVelocity({0, 0, 20});
        return rocket;
    }

    // The hero's body, with its hit points.
    static Zorvik::Health& AddHero(Vec3 feet) {
        Object& hero = AddObject("Hero", [feet](Object& body) {
            body.SetTag(tags::Player).SetLayer(layers::Player).SetPosition(feet);
            body.Add<CapsuleCollider>(.4f, 1.9f, Vec3(0, .95f, 0));
            body.Add<Zorvik::Health>();
        });
        return *hero.Get<Zorvik::Health>();
    }
};

TEST_F(GunProjectiles, ARocketBurstsAtTheFirstSolidThingAndHurtsEverythingNearTheHeroToo) {
    // The rocket flies along x = 0, between the bystanders, and bursts near z = 10. The first
    // target's box is then about 3 m away, as is the hero, while the far one's nearest side is at
    // x = 8.5.
    Target& beside = AddTarget({3, 0, 8});
    Target& far = AddTarget({9, 0, 8});
    Zorvik::Health& hero = AddHero({-2, 0, 7});
    Object& rocket = Launch();
    Wait(1s);
    EXPECT_FALSE(rocket.IsShown());
    EXPECT_EQ(beside.hits, 1);
    EXPECT_EQ(beside.taken, 100);
    EXPECT_TRUE(beside.lastFire);
    EXPECT_EQ(far.hits, 0) << "beyond the 5 m";
    EXPECT_EQ(hero.currentHealth, 0) << "the hero stood inside the blast";
    EXPECT_EQ(Out("explosion"), 1);
}

// Leaving the launcher a rocket may graze the hero's own body: it is spent, flies on and bursts nowhere.
TEST_F(GunProjectiles, ARocketThatFirstMeetsTheHeroNeverBursts) {
    // This target stands in the rocket's path just before the wall, so a burst at either would
    // hurt it.
    Target& atWall = AddTarget({0, 0, 8.5f});
    Zorvik::Health& hero = AddHero({0, 0, 2});
    Object& rocket = Launch();
    Wait(1s);
    EXPECT_EQ(atWall.hits, 0);
    EXPECT_EQ(hero.currentHealth, 100);
    EXPECT_TRUE(rocket.IsShown());
    // That makes 7.5 s in flight, just short of the 8 s limit; the next second passes it.
    Wait(6.5s);
    EXPECT_TRUE(rocket.IsShown());
    Wait(1s);
    EXPECT_FALSE(rocket.IsShown()) << "put away after 8 s";
    EXPECT_EQ(Out("explosion"), 0);
}

TEST_F(GunProjectiles, AFlyingBulletStopsAtItsPointAndItsTrailFadesLater) {
    Object& bullet = AddObject("Bullet", [](Object& shot) { shot.Add<BulletProjectile>(); });
    // The point lies behind the wall, whose face is at z = 10, and the bullet reaches it all the
    // same.
    bullet.Get<BulletProjectile>()->SetTargetPosition({0, 0, 20});
    // The reference is taken now because the trail outlives the bullet's flight.
    const Ref<Object> trail = bullet.Get<BulletProjectile>()->trail;
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->Parent(), Ref<Object>(bullet));
    Step(3);
    EXPECT_NEAR(bullet.Position().z, 10, .1f) << "200 m a second";
    // At 60 frames a second the 20 m take six frames; the seventh is a margin.
    Step(4);
    EXPECT_FALSE(bullet.IsShown());
    EXPECT_TRUE(trail->IsShown());
    EXPECT_NEAR(trail->Position().z, 20, .1f);
    // At half speed 3.1 real seconds are only 1.55 s of game time, so a trail timed by the game's
    // clock would still show at the end.
    Time::SetScale(.5f);
    Wait(2.9s);
    EXPECT_TRUE(trail->IsShown());
    Wait(.2s);
    EXPECT_FALSE(trail->IsShown()) << "three real seconds";
}

}  // namespace
