/*
 * Builds the showroom on a bare shop object and checks what its camera sees, how the robot and the
 * other forms pose, and how the turntable, stage and effects behave. Build fills the shop and the
 * room that all the tests share, and the tests reach the parts through the shop's own ShopUI, as
 * AddShowroom has wired it. Positions are judged by projecting bones and bounds onto the screen,
 * and looks by the pixels of a picture taken just before. Several tests set the time scale to 0,
 * since the shop stops the game; Step and Wait still run frames then, so whatever must move has to
 * do so in real time.
 */
#include "content/shop/showroom.h"

#include "character/buttons/change_ik_based_on_equipped_weapon.h"
#include "combat/weapons/character_inventory.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon.h"
#include "content/clips/shop/shop_poses.h"
#include "content/shop/showroom_stage.h"
#include "core/layers.h"
#include "frontend/shop/character_rotator.h"
#include "frontend/shop/kavrin_shop.h"
#include "frontend/shop/shop_item.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_names.h"
#include "platform/input/input.h"
#include "platform/input/on_screen/touch_pad.h"
#include "platform/render/camera.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/framing.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets.h"
#include "support/sheets.h"

namespace {

using KVShop::KavrinShop;
using KVShop::ShopItemMainCategory;
using KVShop::ShopUI;

// The shop's object with nothing on it but the showroom, shown as the shop shows it.
class ShowroomTest : public SheetTest {
protected:
    ShowroomTest() : SheetTest("SHOWROOM_SHEETS", "showroom-sheets") { Build(); }

    // Kept apart from the constructor because the contact sheet calls it again after each restart,
    // when the shop and the room must be made anew.
    void Build() {
        Object& shopObject = AddObject("Shop");
        shop = shopObject.Add<KavrinShop>();
        room = AddShowroom(shopObject, *shop);
        room.stage->Show();
        // One frame runs before any test looks, with the stage already shown.
        Step();
    }

    ShopUI& ui() { return shop->shopUI; }
    // Looked up at each call and not stored, so it follows the camera of the latest Build.
    Camera& camera() { return *ui().cameraTransform->Get<Camera>(); }
    // Drops the depth and keeps the place in pixels, with y counted from the bottom of the screen.
    Vec2 OnScreen(Vec3 point) { return Vec2(camera().WorldToScreen(point)); }

    // Gives where the bone is at this moment; to measure a movement, keep the value from before
    // the wait.
    Vec3 Bone(const char* name) { return ui().player->Find(name)->Position(); }

    // Whether anything in the model moves within a second.
    bool Stirs(Object& model) {
        // The positions are stored in the order of the walk, and the second walk reads them back
        // by counting. The model must keep the same parts in the same order during the second
        // between.
        std::vector<Vec3> before;
        model.ForEachInTree(Search::All, [&](Object& part) { before.push_back(part.Position()); });
        Wait(1s);
        size_t i = 0;
        bool moved = false;
        // The |= works out the distance for each part even after one has moved, so the count stays
        // in step with the walk. The small threshold keeps rounding from passing for movement.
        model.ForEachInTree(Search::All,
                            [&](Object& part) { moved |= Distance(part.Position(), before[i++]) > .002f; });
        return moved;
    }

    Ref<KavrinShop> shop;
    Showroom room;
};

TEST_F(ShowroomTest, ItsCameraAloneDrawsTheStageFarFromAnyScene) {
    // The stage lies far below, so a scene built around the origin does not come near it.
    EXPECT_LT(room.stage->Position().y, -1000);
    EXPECT_EQ(ui().player->GetLayer(), layers::Showroom);
    EXPECT_EQ(ui().player->Find(bones::RightHand)->GetLayer(), layers::Showroom) << "bones and weapons too";
    EXPECT_FALSE(camera().CanBeMain) << "the scene's own camera stays the main one";
    // The mask is checked both ways: the camera sees the showroom's layer and leaves out the
    // default one, so things of the scene cannot get into the picture.
    EXPECT_TRUE(camera().Mask.Has(layers::Showroom));
    EXPECT_FALSE(camera().Mask.Has(layers::Default));
    EXPECT_THAT(ui().othershopRelatedObjects, testing::Contains(room.stage)) << "it goes with the shop";
}

TEST_F(ShowroomTest, TheRobotStandsLitInTheMiddleThirdOfTheScreen) {
    // PixelAt below reads from this picture, so it has to be taken first.
    TakePicture();
    const Vec2 size = Vec2(Screen::Size());
    // Head, chest, a foot and a hand stand for the whole figure. On a screen 1280 wide, each has
    // to fall between about 427 and 853.
    for (const char* bone : {bones::Head, bones::Chest, bones::LeftFoot, bones::RightHand}) {
        const Vec2 at = OnScreen(Bone(bone));
        EXPECT_GT(at.x, size.x / 3) << bone;
        EXPECT_LT(at.x, size.x * 2 / 3) << bone;
        EXPECT_GT(at.y, 0) << bone;
        EXPECT_LT(at.y, size.y) << bone;
    }
    const Color chest = PixelAt(OnScreen(Bone(bones::Chest)));
    // A tenth of the way across is well outside the middle third where the robot stands, so this
    // pixel shows only what is behind it.
    const Color backdrop = PixelAt({size.x * .1f, size.y * .6f});
    // The three channels together must pass 0.6, an average of 0.2 each.
    EXPECT_GT(chest.Channels().r + chest.Channels().g + chest.Channels().b, .6f) << "lit, not in the dark";
    EXPECT_GT(Distance(chest.Channels(), backdrop.Channels()), .1f) << "the robot stands out";
    KeepIfAsked(picture, "LIRRA_PICTURES", "showroom-robot");
}

TEST_F(ShowroomTest, AFormIsShownAloneOnItsPadInTheFacePose) {
    const struct {
        ShopItemMainCategory category;
        // A pointer to the member and not the object itself, so the table can be written once and
        // read through ui() for each form.
        Ref<Object> ShopUI::*model;
        // The car is the one form that has to keep still; the others must move even with the game
        // stopped.
        bool idles;
    } forms[] = {
        {ShopItemMainCategory::VEHICLES, &ShopUI::Lirra, true},
        {ShopItemMainCategory::VEHICLES2, &ShopUI::Car, false},
        {ShopItemMainCategory::PANTHER, &ShopUI::Panther, true},
        {ShopItemMainCategory::CROCODILE, &ShopUI::Crocodile, true},
        {ShopItemMainCategory::EAGLE, &ShopUI::Eagle, true},
    };
    Time::SetScale(0);
    ui().cameraTransform->SetWorldPose(ui().camFacePosition->WorldPose());
    // All the forms and the robot are hidden for one picture of the bare stage. The camera is
    // already in the face pose, so later pictures differ from this one by the model.
    for (const auto& form : forms) (ui().*form.model)->Hide();
    ui().player->Hide();
    TakePicture();
    // A copy, because the next TakePicture replaces the contents of picture.
    const Bitmap empty = picture;
    for (const auto& form : forms) {
        ui().EnablePlayerOrBike(form.category);
        Step();
        Object& model = *(ui().*form.model);
        ASSERT_TRUE(model.IsActive()) << model.Name();
        EXPECT_FALSE(ui().player->IsActive()) << model.Name();
        const Bounds box = BoundsOfTree(model);
        // The lowest and highest corners of the model's box, put on the screen. They bound the
        // height check and then the grid of sample points.
        const Vec2 low = OnScreen(box.Center() - box.Size() / 2.f),
                   high = OnScreen(box.Center() + box.Size() / 2.f);
        for (const Vec2& corner : {low, high}) {
            EXPECT_GT(corner.y, 0) << model.Name() << " fits the height";
            EXPECT_LT(corner.y, Screen::Size().y) << model.Name();
        }
        TakePicture();
        int changed = 0;
        constexpr int Grid = 9;
        for (int i = 0; i < Grid; ++i) {
            for (int j = 0; j < Grid; ++j) {
                // Samples the middle of each of the 9 by 9 cells, from 0.5/9 to 8.5/9 of the way
                // across, so none lies on the very edge of the box.
                const Vec2 at = glm::mix(low, high, Vec2(i + .5f, j + .5f) / float(Grid));
                // A box may reach past the sides of the picture, so the point is held inside it
                // before it is used as an index.
                const IVec2 pixel = glm::clamp(IVec2(at), IVec2(0), picture.Size() - 1);
                // The screen counts y from the bottom and the bitmap counts rows from the top. In
                // a picture 720 high, y 0 is row 719.
                const int row = picture.Size().y - 1 - pixel.y;
                changed += picture.At(pixel.x, row) != empty.At(pixel.x, row);
            }
        }
        // 81 / 5 is 16 in whole numbers, so at least 17 of the 81 points must differ from the bare
        // stage. A model seldom fills its box, hence a fifth and not all.
        EXPECT_GT(changed, Grid * Grid / 5) << model.Name() << " shows where it stands";
        EXPECT_EQ(Stirs(model), form.idles) << model.Name() << " idles while the game is stopped";
    }
}

TEST_F(ShowroomTest, ASwipeTurnsTheRobotByAFairAmountWhileTheGameIsStopped) {
    Object& canvas = AddObject("Hud");
    canvas.Add<Canvas>();
    // The swipes need a pad to land on; the bare shop object of these tests has none, so one is
    // added on a canvas of its own.
    AddWidget(canvas, "Look").Add<TouchPad>();
    Time::SetScale(0);
    Object& turntable = room.rotator->Self();
    const float before = turntable.LocalEuler().y;
    // Adds up the turn frame by frame, across the wrap at half a turn.
    float turned = 0;
    const auto follow = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const float was = turntable.LocalEuler().y;
            Step();
            // The remainder brings each step into the range from -180 to 180. From 359 to 2
            // degrees is a difference of -357, which counts as a turn of 3. A frame must therefore
            // turn less than half a circle.
            turned += std::remainder(turntable.LocalEuler().y - was, 360.f);
        }
    };

    // Swipes of half the screen's width, one quick and one slow, each way.
    const struct {
        float seconds;
        float sign;
    } swipes[] = {{.3f, 1}, {1.5f, -1}};
    for (const auto& swipe : swipes) {
        turned = 0;
        // A swipe to the right starts at a quarter of the width and one to the left at three
        // quarters, so both stay on the screen for their whole length.
        const Vec2 start = Vec2(Screen::Size()) * Vec2(.5f - swipe.sign * .25f, .5f);
        const int frames = int(swipe.seconds * FramesPerSecond);
        // The press gets a frame of its own, so the first move is measured from a finger that is
        // already down.
        input_queue::AddTouch(0, TouchPhase::Down, start);
        Step();
        for (int frame = 1; frame <= frames; ++frame) {
            // The product is a float by the time it is divided, so frame / frames is not cut to a
            // whole number. The last move lands exactly half a screen from the start.
            const Vec2 at = start + Vec2(swipe.sign * Screen::Size().x * .5f * frame / frames, 0);
            input_queue::AddTouch(0, TouchPhase::Move, at);
            follow(1);
        }
        input_queue::AddTouch(0, TouchPhase::Up, start + Vec2(swipe.sign * Screen::Size().x * .5f, 0));
        // Two more seconds let the turntable run on after the finger lifts. What it turns in that
        // time belongs to the total that is judged next.
        follow(FramesPerSecond * 2);
        EXPECT_GT(std::abs(turned), 40) << swipe.seconds << " s: it turned at time scale 0";
        EXPECT_LT(std::abs(turned), 300) << swipe.seconds << " s: but did not spin";
        const float settled = turntable.LocalEuler().y;
        // After another second the angle may differ by no more than half a degree, or the
        // turntable is still coasting.
        follow(FramesPerSecond);
        EXPECT_NEAR(turntable.LocalEuler().y, settled, .5f) << "it came to rest";
    }

    // No step follows, so the reset has to act at once and not ease back over some frames.
    room.rotator->ResetRotation();
    EXPECT_NEAR(turntable.LocalEuler().y, before, .01f);
}

TEST_F(ShowroomTest, EachTriggerBringsItsPoseAtTimeScaleZero) {
    Time::SetScale(0);
    Animator& robot = *ui().robotAnimator;
    const struct {
        const char* trigger;
        // The rifle's pose needs this bool as well as its trigger. The others have it off, so it
        // must be set afresh for each row.
        bool rifle;
        const char* state;
    } shows[] = {
        {controllers::ShopMelee, false, controllers::ShopMelee},
        {controllers::ShopPistol, false, controllers::ShopPistol},
        {controllers::ShopRifle, true, controllers::ShopRifle},
        {controllers::ShopFaceProps, false, controllers::ShopFaceProps},
        {controllers::ShopSkin, false, controllers::ShopSkin},
    };
    for (const auto& show : shows) {
        // The bool is set before the trigger, so that both are in place when the animator next
        // runs.
        robot.SetBool(controllers::ShopRifleEquipped, show.rifle);
        robot.SetTrigger(show.trigger);
        // Taken before the wait, so each pose is compared with the one that came before it and
        // must differ from that one.
        const Vec3 hand = Bone(bones::RightHand);
        Wait(.5s);
        EXPECT_TRUE(robot.IsIn(show.state)) << show.trigger;
        EXPECT_GT(Distance(Bone(bones::RightHand), hand), .1f) << show.trigger << " moves the hand";
    }
    // The skin's pose is last in the table because it ends by itself, and this wait gives it the
    // time to do so.
    Wait(4s);
    EXPECT_TRUE(robot.IsIn(controllers::ShopIdleState)) << "the skin's show ends at ease";

    robot.SetBool(controllers::ShopRifleEquipped, true);
    robot.SetTrigger(controllers::ShopRifle);
    Wait(.5s);
    // No trigger is set here: dropping the bool alone must bring the robot back to idle.
    robot.SetBool(controllers::ShopRifleEquipped, false);
    Wait(.5s);
    EXPECT_TRUE(robot.IsIn(controllers::ShopIdleState)) << "the rifle comes down with its bool";
}

TEST_F(ShowroomTest, ThePreviewHoldsEveryShopWeaponWithoutOwningIt) {
    Zorvik::CharacterInventory& inventory = *ui().inventory;
    EXPECT_TRUE(inventory.isShopInventory);
    // One id from each of the five weapon categories, at different places, looked up without any
    // purchase being stored first.
    for (const char* id : {"ML0", "P1", "SMG2", "SG0", "R2"}) {
        const Ref<Zorvik::Weapon> weapon = inventory.GetWeaponByID(id);
        ASSERT_TRUE(weapon) << id;
        // Being under the right hand's bone is what makes a weapon follow the hand through the
        // poses.
        EXPECT_TRUE(weapon->Self().IsWithin(*ui().player->Find(bones::RightHand))) << id;
    }
}

TEST_F(ShowroomTest, TheLeftHandTakesTheGripOfAGunAndLetsGoOfABlade) {
    Time::SetScale(0);
    Zorvik::CharacterInventory& inventory = *ui().inventory;
    auto& hands = *ui().player->Get<Zorvik::ChangeIKBasedOnEquippedWeapon>();
    Object& leftHand = *ui().player->Find(bones::LeftHand);
    ui().robotAnimator->SetBool(controllers::ShopRifleEquipped, true);
    ui().robotAnimator->SetTrigger(controllers::ShopRifle);
    // The robot's pose, the weapon in hand and the leave to use the grips are three separate
    // things, and the test sets all three before it waits for the left hand to arrive.
    inventory.EquipWeaponByID("R0");
    hands.SetCanUseIKS(true);
    Wait(.5s);
    // A cast to a reference throws if the weapon in hand is not a ranged one, which fails the test
    // here. The reference is used again after the blade is equipped, so the rifle must still exist
    // then.
    const auto& rifle = dynamic_cast<const Zorvik::RangedWeapon&>(*inventory.currentWeapon);
    ASSERT_TRUE(rifle.leftHandIK);
    EXPECT_LT(Distance(leftHand.Position(), rifle.leftHandIK->Position()), .05f);

    inventory.EquipWeaponByID("ML0");
    ui().robotAnimator->SetBool(controllers::ShopRifleEquipped, false);
    ui().robotAnimator->SetTrigger(controllers::ShopMelee);
    Wait(.5s);
    EXPECT_FALSE(hands.useIkOnIdle);
    // Measured against the grip of the rifle that was put away: a hand still held to the old
    // target would stay close to it.
    EXPECT_GT(Distance(leftHand.Position(), rifle.leftHandIK->Position()), .1f);
}

TEST_F(ShowroomTest, ItsEffectsPlayOnTheStageWhileTheGameIsStopped) {
    Time::SetScale(0);
    Object& burst = Spawn(ui().purchasedParticles, ui().particlesInstantiatePoint->Position());
    EXPECT_EQ(burst.GetLayer(), layers::Showroom) << "its camera draws it";
    // The reference counts as false once its object is destroyed. The plain burst must not be used
    // after the wait, so the later checks go through this one.
    const Ref<Object> spawned = burst;
    Step(3);
    EXPECT_GT(spawned->Get<ParticleSystem>()->ParticleCount(), 0);
    Wait(3s);
    EXPECT_FALSE(spawned) << "it is gone once it is over";

    Object& sparkle = *room.selectEffect;
    // Hidden first, so that Show is a real change even if the effect was already showing.
    sparkle.Hide();
    sparkle.Show();
    Step(3);
    EXPECT_GT(sparkle.Get<ParticleSystem>()->ParticleCount(), 0);
    Wait(3s);
    // Unlike the burst, which is spawned anew each time, this one object is used again and again.
    // It has to hide itself and not be destroyed.
    EXPECT_FALSE(sparkle.IsShown()) << "it waits, hidden, to be shown again";
    sparkle.Show();
    Step(3);
    EXPECT_GT(sparkle.Get<ParticleSystem>()->ParticleCount(), 0) << "and plays again";
}

TEST_F(ShowroomTest, TheStageMoodsFollowTheTriggers) {
    Time::SetScale(0);
    // Counting down means that mood 1 is reached by its own trigger after five others, and not
    // just found as it was at the start.
    for (int mood = 6; mood >= 1; --mood) {
        room.stageAnimator->SetTrigger("T" + std::to_string(mood));
        Step(2);
        // Checks all six, so the mood before must have gone as well as the new one come: after
        // "T4", only "Mood4" may show.
        for (int other = 1; other <= 6; ++other)
            EXPECT_EQ(room.stage->Find("Mood" + std::to_string(other))->IsShown(), other == mood) << mood;
    }
}

// The robot in each of its shop poses, then each form alone, from the camera's body and face poses.
TEST_F(ShowroomTest, DISABLED_ContactSheet) {
    // DISABLED_ in the name makes GoogleTest skip this unless disabled tests are asked for. The
    // restart changes the screen's size and needs a new Build, as the fixture's first showroom
    // belongs to the run before.
    Restart({.screenSize = {960, 640}});
    Build();
    Animator& robot = *ui().robotAnimator;
    const std::pair<const char*, const char*> poses[] = {
        {"idle", nullptr},
        {"melee", controllers::ShopMelee},
        {"pistol", controllers::ShopPistol},
        {"rifle", controllers::ShopRifle},
        {"face-props", controllers::ShopFaceProps},
        {"skin", controllers::ShopSkin},
    };
    const std::pair<const char*, const char*> weapons[] = {
        {"melee", "ML1"}, {"pistol", "P0"}, {"rifle", "R0"}};
    for (const auto& [name, trigger] : poses) {
        // As the shop shows them: the weapon of the pose, the left hand on a gun's grip, nothing for the
        // rest.
        ui().inventory->EquipWeaponByID("none");
        for (const auto& [pose, id] : weapons)
            if (std::string(pose) == name) ui().inventory->EquipWeaponByID(id);
        ui().player->Get<Zorvik::ChangeIKBasedOnEquippedWeapon>()->SetCanUseIKS(
            std::string(name) == "rifle" || std::string(name) == "pistol");
        robot.SetBool(controllers::ShopRifleEquipped, std::string(name) == "rifle");
        if (trigger) robot.SetTrigger(trigger);
        // The skin and face poses are caught at moments of their own. The skin's ends by itself,
        // so too long a wait would show the robot at ease again.
        Wait(std::string(name) == "skin" ? 1.9s : std::string(name) == "face-props" ? .7s : 1s);
        Save(std::string("robot-") + name);
    }
    for (int mood = 2; mood <= 6; ++mood) {
        room.stageAnimator->SetTrigger("T" + std::to_string(mood));
        Step(2);
        Save("mood-" + std::to_string(mood));
    }
    // The camera stays in the face pose for the forms that follow, and goes back only when the
    // next Build makes a new showroom.
    ui().cameraTransform->SetWorldPose(ui().camFacePosition->WorldPose());
    Save("robot-face");
    for (const auto category :
         {ShopItemMainCategory::VEHICLES, ShopItemMainCategory::VEHICLES2, ShopItemMainCategory::PANTHER,
          ShopItemMainCategory::CROCODILE, ShopItemMainCategory::EAGLE}) {
        ui().EnablePlayerOrBike(category);
        Wait(1s);
        Save("form-" + std::to_string(KVShop::ValueOf(category)));
    }
    // The narrowest and the widest screens keep the robot between the shop's side panels.
    for (const auto& [name, size] :
         {std::pair{"4x3", IVec2(960, 720)}, std::pair{"21x9", IVec2(1680, 720)}}) {
        // 960 by 720 is 4:3 and 1680 by 720 is 21:9. Each size gets a new showroom, so the robot
        // is saved from the starting camera pose before the camera moves in for the car.
        Restart({.screenSize = size});
        Build();
        Wait(1s);
        Save(std::string("robot-") + name);
        ui().cameraTransform->SetWorldPose(ui().camFacePosition->WorldPose());
        ui().EnablePlayerOrBike(ShopItemMainCategory::VEHICLES2);
        Step();
        Save(std::string("car-") + name);
    }
}

}  // namespace
