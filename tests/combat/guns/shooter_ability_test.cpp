/*
 * Plays the hero through simulated keys, weapon slots and show/hide events, and judges the shooter
 * ability by the shots that are heard. Each shot raises ShooterAbility::shootingEvent, whose
 * listener adds one to a counter, and ShotsOver() compares that counter before and after a stretch
 * of time. The inventory hands the rifle to the ability, the aim has to settle before the first
 * shot, and an empty gun goes through the animator's reload state. The fixture ends with the rifle
 * equipped, so a test body can press fire at once.
 */
#include "combat/guns/shooter_ability.h"

#include "character/hero_rig.h"
#include "character/hub/robot_moves.h"
#include "combat/guns/gun_fixtures.h"
#include "combat/guns/reload_animatio_call_back.h"
#include "combat/weapons/character_inventory.h"
#include "core/events/event_manager.h"
#include "support/probe.h"

namespace {

using namespace gun_tests;
using Zorvik::CharacterInventory;
using Zorvik::EventManager;
using Zorvik::RangedWeapon;

// The hero on the ground with a rifle in slot 1 (slot 0 is the fists), looking along z from its camera; the
// gun layer of its animator has the reload state, which lasts half a second.
class Shooter : public HeroRig {
protected:
    // The order matters: the pools come before the hero, the listener is added before the first
    // frame, and the rifle and the ability are looked up after that frame. Slot 1 is equipped
    // last, with one more frame for it to take effect.
    Shooter() {
        UseGunPools();
        hero.emplace(AddHero({
            .abilities =
                [](Object& rig, auto& list) {
                    Listed<Zorvik::CheckGrounded>(rig, list).groundedLayerMask = layers::Walkable;
                    Listed<ShooterAbility>(rig, list);
                },
            .states =
                [](ControllerBuilder& builder) {
                    builder.Int(moves::WeaponId).Bool(moves::IsAiming).Bool(moves::AttackInput);
                    builder.Layer("Gun", {}).State("Holding");
                    builder.State(moves::ReloadState, Clip::Once(.5f))
                        .EnteredBy(moves::Reload)
                        .Attach<ReloadAnimatioCallBack>()
                        .To("Holding");
                },
            .dress =
                [](Object& rig, Zorvik::RobotController&) {
                    // The bones that the hand and the gaze bend.
                    Object& chest = rig.AddChild("Chest").SetLocalPosition({0, 1.3f, 0});
                    chest.AddChild("Head").SetLocalPosition({0, .4f, 0});
                    chest.AddChild("RightUpperArm")
                        .SetLocalPosition({.2f, .2f, 0})
                        .AddChild("RightLowerArm")
                        .SetLocalPosition({0, -.3f, 0})
                        .AddChild("RightHand")
                        .SetLocalPosition({0, -.3f, 0});
                    Object& held = rig.AddHiddenChild("Rifle");
                    MakeRifle(held.Add<RangedWeapon>());
                    auto& inventory = rig.Add<CharacterInventory>();
                    // The empty reference keeps slot 0 free of a weapon, so OnEquipWeapon(0)
                    // leaves the ability with no gun and slot 1 is the rifle.
                    inventory.weapons = {Ref<Zorvik::Weapon>(), held.Get<RangedWeapon>()};
                },
        }));
        // The event belongs to the class and not to one ability, so the counter would also hear a
        // second shooter in the scene.
        ShooterAbility::shootingEvent.Add(ear, [this](bool) { ++shots; });
        Step();
        rifle = hero->rig.Find("Rifle")->Get<RangedWeapon>();
        shooter = hero->Ability<ShooterAbility>();
        hero->Ability<CharacterInventory>().OnEquipWeapon(1);
        Step();
    }

    // Shots heard over that many real seconds.
    int ShotsOver(std::chrono::duration<double> time) {
        // Taking the difference keeps shots from earlier in the test out of the count, so the
        // method can be called repeatedly without a reset.
        const int before = shots;
        Wait(time);
        return shots - before;
    }

    Probe& ear = AddObject("Ear").Add<Probe>();
    // Optional because UseGunPools() has to run before AddHero(); a plain member would be built
    // before the constructor's body starts.
    std::optional<Hero> hero;
    Ref<RangedWeapon> rifle;
    Ref<ShooterAbility> shooter;
    int shots = 0;
};

TEST_F(Shooter, TheEquippedGunIsShownAndAnEmptySlotPutsItAway) {
    EXPECT_TRUE(rifle->Self().IsShown());
    EXPECT_EQ(shooter->currentWeapon, rifle);
    hero->Ability<CharacterInventory>().OnEquipWeapon(0);
    EXPECT_FALSE(shooter->currentWeapon);
    EXPECT_FALSE(shooter->backUpWeapon);
}

// The rifle fires at most every quarter of a real second, at any time scale, and never uses a cartridge.
TEST_F(Shooter, HoldingFireShootsAtTheGunsRateInRealTime) {
    for (float scale : {1.f, .5f}) {
        Time::SetScale(scale);
        Hold("F");
        Wait(1s);  // past the aim delay
        // One shot every .25 s makes 8 in 2 s, or 7 depending on where the window falls between
        // shots. At time scale .5, a rate counted in scaled time would give only about 4.
        const int fired = ShotsOver(2s);
        EXPECT_GE(fired, 7) << "at time scale " << scale;
        EXPECT_LE(fired, 8) << "at time scale " << scale;
        Hold("F", false);
        Wait(1s);
    }
    EXPECT_EQ(rifle->currentAmmo, 30);
    EXPECT_EQ(hero->animator.GetInt(moves::WeaponId), rifle->weaponId);
}

TEST_F(Shooter, AnEmptyGunReloadsFromItsReserveOrStaysSilent) {
    struct Case {
        float reserve;
        bool infinite;
        float loaded, reserveAfter;
    };
    // With 20 in reserve the gun loads all 20 and leaves 0. With an infinite reserve it fills to
    // 30 and the 5 stay untouched. With nothing in reserve no reload starts and the gun stays at
    // 0.
    for (const Case& c : {Case{20, false, 20, 0}, Case{5, true, 30, 5}, Case{0, false, 0, 0}}) {
        rifle->currentAmmo = 0;
        rifle->totalAmmo = c.reserve;
        rifle->infinityAmmo = c.infinite;
        Hold("F");
        // Fire stays held through the whole case. After .4 s the reload is still running, and the
        // next .5 s, the length of the reload state, sees it out.
        const int fired = ShotsOver(.4s);
        EXPECT_EQ(fired, 0) << c.reserve << " in reserve";
        EXPECT_EQ(shooter->isReloading, c.reserve > 0) << c.reserve << " in reserve";
        Wait(.5s);
        EXPECT_FALSE(shooter->isReloading) << "the reload state is over";
        EXPECT_EQ(rifle->currentAmmo, c.loaded) << c.reserve << " in reserve";
        EXPECT_EQ(rifle->totalAmmo, c.reserveAfter) << c.reserve << " in reserve";
        EXPECT_EQ(ShotsOver(.5s) > 0, c.loaded > 0) << c.reserve << " in reserve";
        Hold("F", false);
        Wait(1s);
    }
}

TEST_F(Shooter, AShortPauseKeepsTheAimAndALongOneEndsIt) {
    // Without a pause between shots, the time to the first shot depends on the aim alone.
    rifle->fireRate = 0;
    // Seconds from a press to the first shot; the press lasts a moment past it.
    const auto firstShotAfter = [this] {
        const int before = shots;
        Hold("F");
        // The count stops after one second's worth of frames, so a press that never fires returns
        // 1 and fails the comparison instead of looping forever.
        int frames = 0;
        while (shots == before && frames < FramesPerSecond) ++frames, Step();
        Step(3);
        Hold("F", false);
        return static_cast<float>(frames) / FramesPerSecond;
    };
    EXPECT_NEAR(firstShotAfter(), .35f, .07f) << "the first aim after the hero appears";
    // The aim outlives the release of the key: it still holds after this .15 s and is gone after
    // the .35 s pause further down.
    Wait(.15s);
    EXPECT_TRUE(hero->hub.isAiming);
    EXPECT_LE(firstShotAfter(), .05f) << "still aiming";
    Wait(.35s);
    EXPECT_FALSE(hero->hub.isAiming);
    EXPECT_NEAR(firstShotAfter(), .12f, .04f) << "a fresh aim";
}

// With the remote switch on, an enemy in the sights pulls the trigger; when the aim swings off it to the
// open sky, firing stops.
TEST_F(Shooter, AutomaticFireLastsOnlyWhileAnEnemyIsInTheSights) {
    // No key is pressed in this test, so the shots can only come from the automatic trigger.
    shooter->isAutoshoot = true;
    Target& enemy = AddTarget({0, 1, 12});
    Wait(1.5s);
    EXPECT_GE(enemy.hits, 4);
    EXPECT_TRUE(hero->hub.isAiming);

    // Thirty units to the side takes the enemy out of the line of sight, and the half second lets
    // the aim lapse before the hits are noted.
    enemy.Self().SetPosition({30, 1, 12});
    Wait(.5s);
    const int after = enemy.hits;
    EXPECT_EQ(ShotsOver(1s), 0);
    EXPECT_FALSE(hero->hub.isAiming);
    EXPECT_EQ(enemy.hits, after);

    // The target stands where the enemy stood and differs in its tag, so it is the tag that keeps
    // the trigger from being pulled.
    AddTarget({0, 1, 12}, tags::Buildings);
    EXPECT_EQ(ShotsOver(1s), 0) << "a wall is no target";
}

TEST_F(Shooter, NoShotInTheAirOrDuringACustomAction) {
    hero->hub.customAction = true;
    Hold("F");
    EXPECT_EQ(ShotsOver(1s), 0);
    EXPECT_FALSE(hero->hub.isAiming);
    // Fire is still held from before, so shooting has to resume without a new press once the
    // action ends.
    hero->hub.customAction = false;
    EXPECT_GT(ShotsOver(1s), 0);
}

TEST_F(Shooter, AGunHandedOverWhileTheRopeHidesWeaponsStaysHidden) {
    EventManager::DoFireShowHideWeapon(false);
    EXPECT_FALSE(rifle->Self().IsShown());
    // The inventory looks the gun up by its shop id, which is a different field from the weaponId
    // that the animator receives.
    hero->Ability<CharacterInventory>().EquipWeaponByID(rifle->weaponIdShop);
    EXPECT_FALSE(rifle->Self().IsShown());
    Hold("F");
    EXPECT_EQ(ShotsOver(1s), 0);
    Step();
    // While weapons are hidden the animator is told 0, the same value as for bare hands, even
    // though a gun has been handed over.
    EXPECT_EQ(hero->animator.GetInt(moves::WeaponId), 0);

    EventManager::DoFireShowHideWeapon(true);
    EXPECT_TRUE(rifle->Self().IsShown());
    EXPECT_GT(ShotsOver(1s), 0);
}

}  // namespace
