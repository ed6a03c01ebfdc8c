/*
 * Checks what AddArsenal hangs on a hand: a list of weapons whose first slot is empty, with their
 * shop ids, pictures, damage, hit boxes and fittings. The Arsenal fixture builds a fresh list for
 * each test, which walks it by weapon type or picks a gun by shop id through Gun. The WeaponIcons
 * tests assert nothing; they arrange icons or armed robots and save pictures for a person to
 * judge. Their DISABLED_ prefix keeps GoogleTest from running them unless disabled tests are asked
 * for.
 */
#include "content/combat/arsenal.h"

#include <cmath>
#include <map>
#include <set>

#include "character/health/hitbox.h"
#include "combat/weapons/meele_weapon.h"
#include "combat/weapons/ranged_weapon.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/combat/gun_pools.h"
#include "content/models/characters/robot.h"
#include "content/screens/theme/panels.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_names.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/model.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"
#include "platform/ui/widgets.h"
#include "support/platform_test.h"
#include "support/sheets.h"

namespace {

using Zorvik::MeeleWeapon;
using Zorvik::RangedWeapon;
using Zorvik::Weapon;

class Arsenal : public PlatformTest {
protected:
    // Skips the empty slot before reading an id. An id that is not in the list gives an empty Ref,
    // so callers must name a gun that exists.
    Ref<RangedWeapon> Gun(const std::string& shopId) const {
        for (const Ref<Weapon>& weapon : weapons)
            if (weapon && weapon->weaponIdShop == shopId) return weapon->Self().Get<RangedWeapon>();
        return {};
    }

    Object& hand = AddObject("RightHand");
    // Must stay declared after `hand`: members are initialised in order of declaration, and this
    // one is built from the hand.
    std::vector<Ref<Weapon>> weapons = AddArsenal(hand);
};

TEST_F(Arsenal, TheFistsComeFirstThenTheFourStartersThenTheRestAllPutAway) {
    // Asserted because the lines below index the slots. Sixteen is one slot for the fists plus
    // five categories of three weapons.
    ASSERT_EQ(weapons.size(), 16u);
    EXPECT_FALSE(weapons[0]) << "bare fists";
    const std::vector<std::string> starters{"P0", "SMG0", "SG0", "R0"};
    for (size_t slot = 1; slot <= starters.size(); ++slot)
        EXPECT_EQ(weapons[slot]->weaponIdShop, starters[slot - 1]);

    // The shop reads the item's place from the id's digits, so each category counts 0, 1, 2.
    std::map<std::string, std::set<int>> places;
    // Starts at 1 because slot 0 is empty and the loop dereferences each slot.
    for (size_t slot = 1; slot < weapons.size(); ++slot) {
        const Weapon& weapon = *weapons[slot];
        SCOPED_TRACE(weapon.weaponIdShop);
        EXPECT_FALSE(weapon.Self().IsShown());
        EXPECT_TRUE(weapon.weaponImage);
        // Splits the id at its first digit: SMG2 splits at index 3 into the category SMG and the
        // place 2.
        const size_t digit = weapon.weaponIdShop.find_first_of("0123456789");
        places[weapon.weaponIdShop.substr(0, digit)].insert(std::stoi(weapon.weaponIdShop.substr(digit)));
    }
    const std::set<int> three{0, 1, 2};
    // Fifteen weapons have to fill fifteen places, so this also rules out doubles: a repeated id
    // would vanish in its set and leave a gap somewhere else.
    EXPECT_EQ(places, (std::map<std::string, std::set<int>>{
                          {"ML", three}, {"P", three}, {"SMG", three}, {"SG", three}, {"R", three}}));
}

// A soldier has 100 hit points.
TEST_F(Arsenal, GunsKillASoldierInTheirShotsAndAutomaticOnesFireFast) {
    constexpr float Soldier = 100;
    // Rounds up twice, first the pellets that hit and then the shots. With 7 pellets of 30 damage
    // and a share of .5, 3.5 becomes 4 pellets, 120 damage, and 100 / 120 rounds up to one shot.
    const auto shotsToKill = [&](const RangedWeapon& gun, float shareOfPelletsThatHit) {
        return std::ceil(Soldier / (gun.damage * std::ceil(gun.numOfBulletsPerShot * shareOfPelletsThatHit)));
    };
    // Four shots means that one shot takes at least 25 points and less than 33.4.
    EXPECT_EQ(shotsToKill(*Gun("P0"), 1), 4);
    for (const char* shotgun : {"SG0", "SG1", "SG2"}) {
        SCOPED_TRACE(shotgun);
        EXPECT_EQ(shotsToKill(*Gun(shotgun), 1), 1) << "every pellet on him";
        EXPECT_LE(shotsToKill(*Gun(shotgun), .5f), 2) << "half of them";
    }
    for (const char* automatic : {"SMG0", "SMG1", "SMG2", "R0"}) {
        SCOPED_TRACE(automatic);
        // Read as seconds between shots, these bounds allow about 8 to 12.5 shots a second, and a
        // smaller number is a faster gun.
        EXPECT_GE(Gun(automatic)->fireRate, .08f);
        EXPECT_LE(Gun(automatic)->fireRate, .12f);
    }
}

TEST_F(Arsenal, EveryGunHasItsFlashSoundGripAndKickAndOnlyTheLauncherFiresRockets) {
    int launchers = 0;
    for (const Ref<Weapon>& weapon : weapons) {
        // The null test must come first, since the fists' slot has no weapon type to read.
        if (!weapon || weapon->weaponType != Zorvik::WeaponType::RangedWeapon) continue;
        const RangedWeapon& gun = *weapon->Self().Get<RangedWeapon>();
        SCOPED_TRACE(gun.weaponIdShop);
        ASSERT_TRUE(gun.muzzleFlash);
        // A flash left at the gun's origin in the hand would fail here; it has to sit out along
        // the barrel.
        EXPECT_GT(Distance(gun.muzzleFlash->Self().Position(), hand.Position()), .1f);
        ASSERT_TRUE(gun.leftHandIK);
        // Compares addresses, so the grip must be a direct child of the gun, where it moves along
        // with it.
        EXPECT_TRUE(gun.leftHandIK->Parent() == &gun.Self());
        const Ref<AudioSource> sound = gun.Self().Get<AudioSource>();
        ASSERT_TRUE(sound);
        EXPECT_TRUE(sound->Clip);
        EXPECT_GT(gun.magzineSize, 0);
        EXPECT_GT(gun.recoilY(.25f), 0) << "the muzzle rises";
        EXPECT_LT(gun.recoilZ(.25f), 0) << "and comes back";
        // Both curves return to exactly zero at 1, so a kick leaves no lasting offset on the gun.
        EXPECT_EQ(gun.recoilY(1), 0);
        EXPECT_EQ(gun.recoilZ(1), 0);
        EXPECT_NE(gun.ikSettings.righHandPosition.z, 0);
        // How the gun shoots decides which pool its bullet id must name: tracers for guns that
        // cast a ray, rockets for the other kind.
        if (gun.raycastShoot) {
            EXPECT_EQ(gun.bullet_Id, gun_pools::Tracer);
        } else {
            ++launchers;
            EXPECT_EQ(gun.weaponIdShop, "R2");
            EXPECT_EQ(gun.bullet_Id, gun_pools::Rocket);
        }
    }
    // The rocket checks sit in a branch that would pass unnoticed if no gun took it, so the count
    // makes sure that exactly one does.
    EXPECT_EQ(launchers, 1);
}

// A blade's hit box lies along it and sleeps until a swing wakes it; bullets pass through it.
TEST_F(Arsenal, BladesHurtOnlyWhenSwungAndStopNoBullets) {
    int blades = 0;
    for (const Ref<Weapon>& weapon : weapons) {
        if (!weapon || weapon->weaponType != Zorvik::WeaponType::MeleeWeapon) continue;
        ++blades;
        const MeeleWeapon& blade = *weapon->Self().Get<MeeleWeapon>();
        SCOPED_TRACE(blade.weaponIdShop);
        ASSERT_TRUE(blade.hitbox);
        EXPECT_TRUE(blade.hitbox->isSuperKick);
        // The hit box holds a damage figure of its own beside the blade's; the two must be kept
        // equal.
        EXPECT_EQ(blade.hitbox->damage, blade.damage);
        const Ref<Collider> edge = blade.hitbox->collider;
        ASSERT_TRUE(edge);
        EXPECT_TRUE(edge->IsTrigger());
        EXPECT_FALSE(edge->IsEnabled());
        EXPECT_EQ(edge->GetLayer(), layers::Zone);
        EXPECT_GT(Distance(edge->Self().Position(), hand.Position()), .2f) << "out on the blade";
    }
    // Without this count the test would pass on a list with no blades at all.
    EXPECT_EQ(blades, 3);
}

// For the eye (see support/sheets.h): the pictures go to the folder that WEAPON_PICTURES names.
class WeaponIcons : public SheetTest {
protected:
    WeaponIcons() : SheetTest("WEAPON_PICTURES", "weapon-pictures") {}
};

TEST_F(WeaponIcons, DISABLED_EveryIconOnTheHud) {
    Restart({.screenSize = {1280, 720}});
    AddObject("Camera").SetPosition({0, 1, -5}).Add<Camera>();
    Object& hand = AddObject("RightHand");
    Object& hud = theme::AddCanvas("Hud", theme::Tier::Hud);
    const std::vector<Ref<Weapon>> all = AddArsenal(hand);
    constexpr Vec2 Cell{256, 128};
    for (size_t slot = 1; slot < all.size(); ++slot) {
        const int index = int(slot) - 1;
        // Four columns, with 40 between cells. Slot 6 has index 5, so column 1 and row 1, which
        // puts it at x = 40 + 296 = 336 and y = 40 + 168 = 208. Four columns end at 1184 and four
        // rows at 672, inside the 1280 by 720 screen.
        const Vec2 at{40 + (index % 4) * (Cell.x + 40), 40 + (index / 4) * (Cell.y + 40)};
        AddWidget(hud, all[slot]->weaponIdShop)
            .Pin(anchor::BottomLeft, at, Cell)
            .Add<Image>(all[slot]->weaponImage);
    }
    // The first drawing paints the portraits, the second shows them.
    for (int drawing = 0; drawing < 2; ++drawing) {
        Step();
        TakePicture(Widgets::BuildOverlay());
    }
    SavePng(picture, folder / "icons.png");
}

// The robot at rest with a blade, a pistol, a sub-machine gun, a shotgun, a rifle and the launcher.
TEST_F(WeaponIcons, DISABLED_InTheRobotsHand) {
    Look({0, 1.2f, 10}, {0, 1, 0}, 34);
    const char* shown[] = {"ML0", "P0", "SMG0", "SG0", "R0", "R2"};
    for (int index = 0; index < 6; ++index) {
        // Subtracting 2.5 centres the six robots: they stand 1.5 apart, from x = -3.75 to 3.75.
        Object& robot =
            AddObject("Robot").SetPosition({(index - 2.5f) * 1.5f, 0, 0}).SetLocalEuler({0, 60, 0});
        robot.Add<Model>(models::Robot());
        PoseInPlace(robot, clips::Idle());
        // Each robot gets a whole arsenal in its hand. The weapons start hidden, so showing one
        // leaves just that one in the picture.
        for (const Ref<Weapon>& weapon : AddArsenal(*robot.Find(bones::RightHand)))
            if (weapon && weapon->weaponIdShop == shown[index]) weapon->Self().Show();
    }
    Step(2);
    Save("in-the-hand");
}

// Holds the right hand where the gun ability would put it, and the left on the gun's grip.
class AimsFromTheShoulder : public Component {
public:
    // All four must be set before the first IK pass, which dereferences them without a check.
    Ref<Object> shoulder, pivot, rightHandTarget, leftHandGrip;

private:
    void OnAnimatorIK() override {
        // The pivot takes its place from the shoulder but its rotation from the robot, so the
        // gun's hand offset is measured along the robot's facing and not along the arm bone. It
        // must move before the target is read, because the target is its child.
        pivot->SetPosition(shoulder->Position()).SetRotation(Self().Rotation());
        const Ref<Animator> animator = Self().Get<Animator>();
        animator->Reach(Limb::RightHand, {rightHandTarget->WorldPose()});
        // The grip belongs to the gun in the right hand, so the left hand's goal depends on where
        // the right hand is.
        animator->Reach(Limb::LeftHand, {leftHandGrip->WorldPose()});
    }
};

// Side on and from ahead, a pistol, a sub-machine gun, a shotgun, a rifle and the launcher raised.
TEST_F(WeaponIcons, DISABLED_AimedFromTheShoulder) {
    const char* shown[] = {"P0", "SMG0", "SG0", "R0", "R2"};
    for (const float yaw : {-90.f, -40.f}) {
        Look({0, 1.4f, 10}, {0, 1.2f, 0}, 32);
        for (int index = 0; index < 5; ++index) {
            Object& robot =
                AddObject("Robot").SetPosition({(index - 2) * 1.5f, 0, 0}).SetLocalEuler({0, yaw, 0});
            robot.Add<Model>(models::Robot());
            PoseInPlace(robot, clips::Idle());
            for (const Ref<Weapon>& weapon : AddArsenal(*robot.Find(bones::RightHand))) {
                if (!weapon || weapon->weaponIdShop != shown[index]) continue;
                const RangedWeapon& gun = *weapon->Self().Get<RangedWeapon>();
                gun.Self().Show();
                auto& aim = robot.Add<AimsFromTheShoulder>();
                aim.shoulder = robot.Find(bones::RightUpperArm);
                aim.pivot = AddObject("Pivot");
                // The gun's IK settings are local to the pivot, so the target follows when the
                // pivot is moved to the shoulder.
                aim.rightHandTarget = aim.pivot->AddChild("Target")
                                          .SetLocalPosition(gun.ikSettings.righHandPosition)
                                          .SetLocalEuler(gun.ikSettings.rightHandRotation);
                aim.leftHandGrip = gun.leftHandIK;
            }
        }
        Step(3);
        // The yaw picks the file name: -90 is below -60 and gives the side view, -40 gives the one
        // from ahead.
        Save(yaw < -60 ? "aimed-side" : "aimed-ahead");
    }
}

}  // namespace
