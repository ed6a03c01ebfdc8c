/*
 * Checks when the shop preview's left hand reaches for a gun's grip and when it hangs free. The
 * tests raise the shop's events, which are shared and not tied to one preview, and then compare
 * the hand bone's position with two fixed points. The last test watches a second animator instead,
 * to see whether showing the preview again passes the pose on through the shop.
 */
#include "character/buttons/change_ik_based_on_equipped_weapon.h"

#include "combat/weapons/character_inventory.h"
#include "combat/weapons/ranged_weapon.h"
#include "frontend/shop/kavrin_shop.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_names.h"
#include "platform/animation/controller_builder.h"
#include "support/platform_test.h"

namespace {

using Zorvik::ChangeIKBasedOnEquippedWeapon;
using Zorvik::CharacterInventory;

// Only the weapon type matters here; the empty Attack is there so that the class can be
// instantiated.
class Sword : public Zorvik::Weapon {
public:
    Sword() { weaponType = Zorvik::WeaponType::MeleeWeapon; }
    void Attack() override {}
};

// The shop's preview robot, reduced to a left arm that hangs straight down from the shoulder, and a gun
// whose grip is within its reach.
class PreviewHands : public PlatformTest {
protected:
    PreviewHands() {
        Object& shoulder = preview.AddChild(bones::LeftUpperArm).SetLocalPosition({-0.2f, 1.5f, 0});
        Object& elbow = shoulder.AddChild(bones::LeftLowerArm).SetLocalPosition({0, -0.4f, 0});
        elbow.AddChild(bones::LeftHand).SetLocalPosition({0, -0.4f, 0});
        gun.useIKOnIdle = true;
        gun.leftHandIK = AddObject("Grip").SetPosition(grip);
        Step();
    }

    Vec3 Hand() {
        // The steps let a change just raised reach the bones, so a test can call this straight
        // after an event.
        Step(2);
        return animator.Bone(bones::LeftHand)->Position();
    }

    static AnimatorControllerPtr Idle() {
        ControllerBuilder builder;
        builder.State("Idle", Clip::Loop(1));
        return builder.Build();
    }

    // Members are initialised in the order they are declared, so the preview must stay above the
    // components added to it, and all of them exist before the constructor's body builds the arm.
    Object& preview = AddObject("Preview");
    Animator& animator = preview.Add<Animator>(Idle());
    ChangeIKBasedOnEquippedWeapon& hands = preview.Add<ChangeIKBasedOnEquippedWeapon>();
    Zorvik::RangedWeapon& gun = AddObject("Gun").Add<Zorvik::RangedWeapon>();
    Sword& sword = AddObject("Sword").Add<Sword>();
    // About 0.55 from the shoulder, well within the arm's 0.8.
    const Vec3 grip{-0.1f, 1.3f, 0.5f};
    // The shoulder's height less the two parts of the arm: 1.5 - 0.4 - 0.4 = 0.7.
    const Vec3 hanging{-0.2f, 0.7f, 0};
};

TEST_F(PreviewHands, TheLeftHandHoldsAGunsGripAndLetsGoForAMeleeWeapon) {
    EXPECT_THAT(Hand(), IsNear(hanging));
    CharacterInventory::shopWeaponEquippedEvent.Raise(gun);
    EXPECT_THAT(Hand(), IsNear(grip));
    CharacterInventory::shopWeaponEquippedEvent.Raise(sword);
    EXPECT_FALSE(hands.useIkOnIdle);
    EXPECT_THAT(Hand(), IsNear(hanging));

    // The same gun as before, so only its flag can account for the different pose.
    gun.useIKOnIdle = false;
    CharacterInventory::shopWeaponEquippedEvent.Raise(gun);
    EXPECT_THAT(Hand(), IsNear(hanging)) << "a gun held in one hand";
}

TEST_F(PreviewHands, AGunCategoryFollowsTheShopAndNeedsAGunShownFirst) {
    const auto gunCategory = [](bool shown) { KavrinShop::isRangedWeaponCategorySelectedEvent.Raise(shown); };
    gunCategory(true);
    EXPECT_THAT(Hand(), IsNear(hanging)) << "no grip to reach for yet";
    CharacterInventory::shopWeaponEquippedEvent.Raise(gun);
    // Leaving the category lets go of the grip but does not forget the gun: selecting it again
    // below brings the hand back without another weapon event.
    gunCategory(false);
    EXPECT_THAT(Hand(), IsNear(hanging));
    gunCategory(true);
    EXPECT_THAT(Hand(), IsNear(grip));

    preview.Hide();
    CharacterInventory::shopWeaponEquippedEvent.Raise(sword);
    // The gun left the flag true, and a listening preview would have cleared it for the sword, as
    // the test before shows.
    EXPECT_TRUE(hands.useIkOnIdle) << "a hidden preview does not listen";
}

// Shown again after holding a gun, the preview asks the shop for its pose once more.
TEST_F(PreviewHands, ShownAgainThePreviewTakesUpTheShopsPose) {
    Animator& robot =
        AddObject("ShopRobot")
            .Add<Animator>(ControllerBuilder().Bool("RifleEquipped").Trigger("Rifle").State("Idle").Build());
    AddObject("Shop", [&robot](Object& object) {
        auto& shop = object.Add<KavrinShop>();
        shop.shopUI.robotAnimator = robot;
        shop.selectedCategory = KVShop::ShopItemMainCategory::RIFLE;
    });
    // A first round without a gun, as a control: hiding and showing alone must not set the pose,
    // so the gun has to account for it in the second round.
    preview.Hide();
    preview.Show();
    EXPECT_FALSE(robot.GetBool("RifleEquipped")) << "no gun shown yet";
    CharacterInventory::shopWeaponEquippedEvent.Raise(gun);
    preview.Hide();
    preview.Show();
    EXPECT_TRUE(robot.GetBool("RifleEquipped"));
}

}  // namespace
