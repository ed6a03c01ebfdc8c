/*
 * Fires and reloads one rifle against real colliders and object pools. A shot casts a ray for each
 * bullet from the pivot towards the target point, hurts the first thing on it and sends a tracer
 * from the pool; the sound follows once the bullets are out. Shoot reports through its result
 * whether it ran to the end. Ammunition is a separate matter, changed by ReloadWeapon and not by
 * the shot.
 */
#include "combat/weapons/ranged_weapon.h"

#include "combat/guns/gun_fixtures.h"
#include "support/platform_test.h"

namespace {

using namespace gun_tests;
using Zorvik::RangedWeapon;

// A rifle held at the origin, aiming along z at a target 10 m away.
class RangedWeapons : public PlatformTest {
protected:
    RangedWeapons() {
        UseGunPools();
        AddObject("Ground", [](Object& ground) {
            ground.SetLayer(layers::Ground).Add<BoxCollider>(Vec3(100, 1, 100), Vec3(0, -.5f, 0));
        });
        AddObject("Hero", [this](Object& hero) {
            hero.SetTag(tags::Player).SetLayer(layers::Player);
            // As high as the point that Fire aims at, so the ray runs level along z.
            pivot = hero.AddChild("aimAssist").SetPosition({0, 1.5f, 0});
            Object& held = hero.AddChild("Rifle");
            held.Add<AudioSource>("whoosh");
            MakeRifle(held.Add<RangedWeapon>());
            gun = held.Get<RangedWeapon>();
        });
        Step();
    }

    // Keeps the result of Shoot, which is false when the shot was broken off.
    void Fire(const Ref<Object>& owner) { shotWhole = gun->Shoot(*pivot, {0, 1.5f, 10}, owner); }
    Ref<Object> Hero() const { return pivot->Parent(); }
    bool Heard() const { return gun->Get<AudioSource>()->IsPlaying(); }

    Ref<Object> pivot;
    Ref<RangedWeapon> gun;
    bool shotWhole = false;
};

TEST_F(RangedWeapons, AReloadFillsTheGunFromTheReserveAndReplacesWhatWasLeft) {
    struct Case {
        float left, reserve;
        bool infinite;
        float gun, reserveAfter;
    };
    // The magazine gets the smaller of its size and the reserve, and the cartridges left in it are
    // lost: 5 left with 100 in reserve gives 30 and 70, not 75, and with 20 in reserve gives 20,
    // not 25. With infinite ammunition it is filled whatever the reserve, which stays untouched.
    for (const Case& c : {Case{5, 100, false, 30, 70}, Case{5, 20, false, 20, 0}, Case{5, 0, true, 30, 0},
                          Case{0, 7, true, 30, 7}}) {
        gun->currentAmmo = c.left;
        gun->totalAmmo = c.reserve;
        gun->magzineSize = 30;
        gun->infinityAmmo = c.infinite;
        gun->ReloadWeapon();
        EXPECT_EQ(gun->currentAmmo, c.gun) << c.left << " left, " << c.reserve << " in reserve";
        EXPECT_EQ(gun->totalAmmo, c.reserveAfter) << c.left << " left, " << c.reserve << " in reserve";
    }
}

TEST_F(RangedWeapons, EachBulletHurtsTheFirstThingOnItsRayAndSendsATracer) {
    Target& near = AddTarget({0, 0, 10});
    Target& behind = AddTarget({0, 0, 15});
    gun->isFireWeapon = true;
    struct Case {
        float bullets;
        int fired;
    };
    // A fraction counts as one more bullet: 2.5 fires for 0, 1 and 2, which makes three.
    for (const Case& c : {Case{1, 1}, Case{2.5f, 3}, Case{0, 0}}) {
        // Tracers of the earlier cases may still be flying, so each case compares with the numbers
        // from before its own shot.
        const int before = near.hits, tracers = Out(TracerPool);
        gun->numOfBulletsPerShot = c.bullets;
        // Silenced first, so that a sound heard afterwards can only come from this shot.
        gun->Get<AudioSource>()->Stop();
        Fire(Hero());
        EXPECT_EQ(near.hits - before, c.fired) << c.bullets << " bullets a shot";
        EXPECT_EQ(Out(TracerPool) - tracers, c.fired) << c.bullets << " bullets a shot";
        EXPECT_TRUE(Heard()) << "the shot is heard, even of no bullets";
    }
    EXPECT_EQ(behind.hits, 0);
    // Four bullets over the three cases, 1 + 3 + 0, at 10 damage each.
    EXPECT_EQ(near.taken, 40);
    EXPECT_TRUE(near.lastFire);
    EXPECT_EQ(gun->currentAmmo, 30) << "a shot takes no cartridge";
}

TEST_F(RangedWeapons, ATracerFliesAlongTheShotAndGoesBackToItsPool) {
    gun->muzzleFlash = {};
    Fire(Hero());
    const Ref<Object> tracer = FirstOut(TracerPool);
    ASSERT_TRUE(tracer);
    const Vec3 start = tracer->Position();
    Wait(1s);
    EXPECT_NEAR(tracer->Position().z - start.z, 150, 5) << "150 m a second, straight ahead";
    EXPECT_NEAR(tracer->Position().x, start.x, .01f);
    EXPECT_TRUE(tracer->IsShown());
    // Brings the flight to 2.1 s, just past the tracer's two seconds.
    Wait(1.1s);
    EXPECT_FALSE(tracer->IsShown()) << "gone after two seconds";
}

TEST_F(RangedWeapons, AShotWithoutAnOwnerOrAPoolFiresNothing) {
    Target& near = AddTarget({0, 0, 10});
    // A missing owner is no failure: the result is still true, but no ray is cast and nobody is
    // hurt.
    Fire({});
    EXPECT_TRUE(shotWhole);
    EXPECT_TRUE(Heard()) << "flash and sound without an owner";
    EXPECT_EQ(near.hits, 0);

    gun->Get<AudioSource>()->Stop();
    // No pool has this name, so the bullet fails only when its tracer is fetched. By then the ray
    // has hurt the target, but the sound, which comes last, is never reached.
    gun->bullet_Id = "Nonesuch";
    Fire(Hero());
    EXPECT_FALSE(shotWhole);
    EXPECT_FALSE(Heard()) << "abandoned at the first bullet";
    EXPECT_EQ(near.hits, 1) << "the ray had already struck";
}

}  // namespace
