/*
 * Checks that the heads-up icons follow the equipped weapon. The inventory moves between its
 * slots, and the icons component, which finds the inventory itself, puts the current weapon's
 * image or the combat sprite on both icons. The tests take no step between a switch and its check,
 * so the icons must change within the switching call.
 */
#include "character/buttons/inventory_game_play_ui_updater.h"

#include "combat/weapons/character_inventory.h"
#include "combat/weapons/ranged_weapon.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/platform_test.h"

namespace {

using namespace Zorvik;

// A rig with the fists in slot 0 and a pistol in slot 1, and two heads-up icons.
class WeaponIcons : public PlatformTest {
protected:
    WeaponIcons() {
        hud.Add<Canvas>();
        pistol.weaponImage = Sprite::Icon("gps_fixed");
        // The empty reference in slot 0 stands for the fists, which have no weapon component.
        inventory.weapons = {Ref<Weapon>(), pistol};
        icons.combatSprite = Sprite::Icon("sports_mma");
        icons.weaponIcon = {AddWidget(hud, "Fire").Add<Image>(), AddWidget(hud, "Switch").Add<Image>()};
        Step();
    }

    bool ShowAll(const Sprite& sprite) const {
        return std::ranges::all_of(icons.weaponIcon,
                                   [&](const Ref<Image>& icon) { return icon->GetSprite() == sprite; });
    }

    Object& hud = AddObject("Hud");
    Object& rig = AddObject("Rig");
    CharacterInventory& inventory = rig.Add<CharacterInventory>();
    RangedWeapon& pistol = rig.AddHiddenChild("Pistol").Add<RangedWeapon>();
    InventoryGamePlayUIUpdater& icons = rig.Add<InventoryGamePlayUIUpdater>();
};

TEST_F(WeaponIcons, FollowTheEquippedWeaponFromTheFirstSlotOnAndShowTheFistsWhenUnarmed) {
    // One icon starts with the wrong sprite, so the check below passes only if OnInit really sets
    // it.
    icons.weaponIcon[0]->SetSprite(pistol.weaponImage);
    icons.OnInit();
    EXPECT_TRUE(ShowAll(icons.combatSprite)) << "play begins with the first slot, the fists";
    EXPECT_EQ(icons.chInventory, Ref<CharacterInventory>(inventory));

    // The slots go 0, 1, back round to 0, then backwards round to 1, and ActivateFist leaves the
    // pistol.
    inventory.NextWepon();
    EXPECT_TRUE(ShowAll(pistol.weaponImage));
    inventory.NextWepon();
    EXPECT_TRUE(ShowAll(icons.combatSprite)) << "past the last weapon come the fists";
    inventory.PreviousWeapon();
    EXPECT_TRUE(ShowAll(pistol.weaponImage));
    inventory.ActivateFist();
    EXPECT_TRUE(ShowAll(icons.combatSprite));
}

}  // namespace
