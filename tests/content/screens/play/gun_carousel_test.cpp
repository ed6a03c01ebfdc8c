// The jet robot's gun carousel in the city, by fingers and keys: Guns opens it with play stopped, a gun is
// stepped to and equipped, and the ammunition window and the robot's hands show it.
#include "combat/robot_form/ammo_counter.h"
#include "frontend/carousels/gun_inventory.h"
#include "platform/base/time.h"
#include "platform/kits/shooter/shooter_gun.h"
#include "platform/kits/shooter/third_person_input.h"
#include "support/game_test.h"

namespace {

class JetRobotGuns : public GameTest {
protected:
    void SetUp() override {
        Launch({.size = {1280, 720}, .scene = "GamePlayMain"});
        HoldCalls();
        Stroke("Tab");
        Stroke("2");
        ASSERT_TRUE(WaitUntil([&] { return Hero().form == "FlyingRobot"; }, 5s));
        Wait(1s);
    }
};

TEST_F(JetRobotGuns, GunsOpensTheCarouselAndEquipsTheGunChosenThere) {
    GameManager& manager = *GameManager::Instance;
    Tap("OpenInventory");
    ASSERT_TRUE(manager.InventoryInterface->IsShown());
    EXPECT_EQ(Time::Scale(), 0);
    const GunInventory& carousel = *manager.InventoryInterface->Get<GunInventory>();
    EXPECT_EQ(carousel.CurrentIndex, 0) << "it opens on bare hands";

    Tap("NextItem");
    Tap("NextItem");
    EXPECT_EQ(carousel.CurrentIndex, 2);
    Tap("SelectGun");
    EXPECT_FALSE(manager.InventoryInterface->IsShown());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(manager.CurrentGun, 2);

    const AmmoCounter& ammo = *AmmoCounter::Instance;
    EXPECT_TRUE(ammo.Self().IsActive());
    EXPECT_TRUE(ammo.GunEquipped);
    EXPECT_EQ(ammo.SelectedWeapon, 1);
    const Ref<ShooterGun> held = FindHeroModel()->Get<ThirdPersonInput>()->SelectedGun();
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->Self().IsActive());
    EXPECT_EQ(held, ammo.Weapons[1]) << "the robot holds up the gun that the window counts";

    Tap("OpenInventory");
    Tap("Back");
    EXPECT_FALSE(manager.InventoryInterface->IsShown());
    EXPECT_EQ(manager.CurrentGun, 2) << "Back changes nothing";
}

}  // namespace
