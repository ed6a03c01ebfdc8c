/*
 * Plays the city by touch, from the HUD picture to the weapon screen and back with a rifle in
 * hand. After each tap it compares the hero's inventory, the HUD image and the time scale, which
 * have to change together.
 */
#include "combat/weapons/character_inventory.h"
#include "combat/weapons/weapon.h"
#include "frontend/shop/in_game_inventory.h"
#include "platform/base/time.h"
#include "platform/ui/image.h"
#include "support/game_test.h"

namespace {

class WeaponScreenInTheCity : public GameTest {
protected:
    WeaponScreenInTheCity() {
        Launch({.scene = "GamePlayMain"});
        Wait(1s);
    }
};

// The picture of the weapon in hand opens the screen, which stops play; a slot picks the owned rifle.
TEST_F(WeaponScreenInTheCity, TheHudPictureOpensTheScreenAndASlotPutsTheRifleInHand) {
    const auto& inventory = *FindHeroModel()->Get<Zorvik::CharacterInventory>();
    const Ref<InGameInventoryImage> hud = FindComponent<InGameInventoryImage>();
    // Both the component and its image are needed, as the next line dereferences them.
    ASSERT_TRUE(hud && hud->m_Image);
    const Image& picture = *hud->m_Image;
    // A copy, while picture is a reference: picture follows the HUD as it changes, and this keeps
    // the first sprite to compare with.
    const Sprite fists = picture.GetSprite();
    EXPECT_FALSE(inventory.currentWeapon) << "play begins with the fists";
    EXPECT_FALSE(Touchable("RifleSlot"));

    Tap("OpenInventory");
    ASSERT_TRUE(Touchable("RifleSlot"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Touchable("SMGSlot")) << "nothing of it is owned";

    Tap("RifleSlot");
    ASSERT_TRUE(inventory.currentWeapon);
    EXPECT_EQ(inventory.currentWeapon->weaponIdShop, "R0");
    EXPECT_TRUE(inventory.currentWeapon->Self().IsActive()) << "in the hero's hand";
    EXPECT_EQ(picture.GetSprite(), inventory.currentWeapon->weaponImage);
    EXPECT_NE(picture.GetSprite(), fists);
    EXPECT_FALSE(Touchable("RifleSlot")) << "the screen closed";
    EXPECT_EQ(Time::Scale(), 1);
    // Gives the resumed game time to settle before looking for the HUD button again.
    Wait(0.5s);
    EXPECT_TRUE(Touchable("OpenInventory")) << "play goes on";
}

}  // namespace
