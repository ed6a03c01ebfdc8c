/*
 * Exercises the hero's weapon set by cycling, by index, by shop id, by shop item and through the
 * events of the shop and the weapon screen. Three things can change separately and are checked
 * separately: the index of the cycle, the current weapon, where an empty reference means the
 * fists, and which weapon objects are shown. The fixture records every announcement by name, so a
 * test can tell an equip that was announced from a silent one. The later tests depend on the
 * inventory being enabled, since it listens to static events only then.
 */
#include "combat/weapons/character_inventory.h"

#include "character/movement/check_grounded.h"
#include "combat/weapons/meele_weapon.h"
#include "combat/weapons/ranged_weapon.h"
#include "core/events/event_manager.h"
#include "frontend/shop/in_game_inventory.h"
#include "frontend/shop/kavrin_shop.h"
#include "frontend/shop/shop_item.h"
#include "support/platform_test.h"
#include "support/probe.h"

namespace {

using namespace Zorvik;

// A rig with four hidden weapons in a row: pistol "P0", sword "S0", rifle "R0", axe "A0". Every announcement
// of the hero's bus and the inventory's own events is written down by name, the fists as "fists".
class HeroInventory : public PlatformTest {
protected:
    HeroInventory() {
        AddObject("Rig", [this](Object& rig) {
            inventory = rig.Add<CharacterInventory>();
            for (const auto& [name, gun] :
                 {std::pair{"P0", true}, {"S0", false}, {"R0", true}, {"A0", false}}) {
                Object& held = rig.AddHiddenChild(name);
                Weapon& weapon =
                    gun ? static_cast<Weapon&>(held.Add<RangedWeapon>()) : held.Add<MeeleWeapon>();
                // Id and object name are the same, so the recorded names can be compared directly
                // with the ids a test asks for.
                weapon.weaponIdShop = name;
                inventory->weapons.emplace_back(weapon);
            }
        });
        Probe& ear = AddObject("Ear").Add<Probe>();
        EventManager::onEquipWeaponEvent.Add(ear, [this](Ref<Weapon> w) { heard.push_back(NameOf(w)); });
        CharacterInventory::SetEquippedWpnEvent.Add(ear, [this](Ref<Weapon> w) { set.push_back(NameOf(w)); });
        CharacterInventory::shopWeaponEquippedEvent.Add(
            ear, [this](Ref<Weapon> w) { previewed.push_back(NameOf(w)); });
        CharacterInventory::playWeaponEquipSoundEvent.Add(ear, [this] { ++clicks; });
        Step();
    }

    static std::string NameOf(const Ref<Weapon>& weapon) { return weapon ? weapon->Self().Name() : "fists"; }
    std::string Current() const { return NameOf(inventory->currentWeapon); }
    // The weapons whose objects are out.
    std::string Shown() const {
        // Joins the names of all visible weapons, so one comparison also proves that no second
        // weapon is out: two would read "P0R0", and none gives an empty string.
        std::string names;
        for (const Ref<Weapon>& weapon : inventory->weapons)
            if (weapon->Self().IsShown()) names += weapon->Self().Name();
        return names;
    }
    static KVShop::ShopItem Item(std::string id, bool bought) {
        KVShop::ShopItem item;
        item.id = std::move(id);
        item.isBought = bought;
        return item;
    }

    Ref<CharacterInventory> inventory;
    // Three separate records: the hero's bus, the inventory's own equip event, and the event
    // raised for a shop preview.
    std::vector<std::string> heard, set, previewed;
    int clicks = 0;
};

TEST_F(HeroInventory, NextAndPreviousCycleThroughTheFistsAndEveryWeapon) {
    // Starts on the last weapon, so the first step has to run off the end. The cycle has five
    // places, the fists and indices 0 to 3, and leads from 3 to the fists and then to 0 and 1.
    inventory->currentIndex = 3;
    std::vector<std::string> equipped;
    for (int i = 0; i < 3; ++i) {
        inventory->NextWepon();
        equipped.push_back(Current());
    }
    EXPECT_EQ(equipped, (std::vector<std::string>{"fists", "P0", "S0"}));
    // Stands for the fists; a step back from here wraps to the last index, 3.
    inventory->currentIndex = -1;
    inventory->PreviousWeapon();
    EXPECT_EQ(Current(), "A0");
    EXPECT_EQ(inventory->currentIndex, 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"fists", "P0", "S0", "A0"}));
}

TEST_F(HeroInventory, EquippingByIndexLeavesTheCycleWhereItWasAndAnIndexPastTheEndGivesTheFists) {
    // Changes the current weapon but not currentIndex, which is still 0; that is why the next step
    // goes to index 1, the sword.
    inventory->OnEquipWeapon(2);
    EXPECT_EQ(Current(), "R0");
    EXPECT_EQ(Shown(), "") << "showing it is the abilities' business";
    inventory->NextWepon();
    EXPECT_EQ(Current(), "S0") << "on from the old index 0, not from 2";
    // Index 4 is the first one past the four weapons. It is accepted as the fists and is announced
    // like any other equip.
    inventory->OnEquipWeapon(4);
    EXPECT_EQ(Current(), "fists");
    EXPECT_EQ(heard.back(), "fists");
}

TEST_F(HeroInventory, AShopIdFindsTheFirstWeaponWithItExactly) {
    // Now the weapons at index 0 and index 2 share an id, and the search in list order must stop
    // at the first.
    inventory->weapons[2]->weaponIdShop = "P0";
    EXPECT_EQ(NameOf(inventory->GetWeaponByID("P0")), "P0");
    EXPECT_FALSE(inventory->GetWeaponByID("p0")) << "case counts";
    EXPECT_FALSE(inventory->GetWeaponByID("Z9"));
}

TEST_F(HeroInventory, TheWeaponScreenShowsAndAnnouncesWhatItEquips) {
    inventory->EquipWeaponByID(std::string("R0"));
    EXPECT_EQ(Shown(), "R0");
    inventory->EquipWeaponByID(std::string("S0"));
    EXPECT_EQ(Shown(), "S0") << "one at a time";
    EXPECT_EQ(heard, (std::vector<std::string>{"R0", "S0"}));
    EXPECT_EQ(set, heard);
    EXPECT_EQ(clicks, 1) << "only a gun clicks";

    // An id that no weapon has still hides the sword and leaves the hero with his fists, but
    // silently. ActivateFist below ends the same way and does announce it.
    inventory->EquipWeaponByID(std::string("Z9"));
    EXPECT_EQ(Current(), "fists");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(heard.size(), 2u) << "an unknown id announces nothing";

    inventory->EquipWeaponByID(std::string("A0"));
    inventory->ActivateFist();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(heard.back(), "fists");
}

TEST_F(HeroInventory, TheShopEquipsOnlyWhatIsBoughtWhileItsPreviewRobotShowsAnything) {
    // An item that is not bought is refused outright: neither the current weapon nor any record
    // changes.
    inventory->EquipWeaponByID(Item("P0", false));
    EXPECT_EQ(Current(), "fists");
    EXPECT_TRUE(heard.empty());

    inventory->EquipWeaponByID(Item("P0", true));
    EXPECT_EQ(Shown(), "P0");
    EXPECT_EQ(heard, (std::vector<std::string>{"P0"}));

    // From here on the same call ignores isBought and raises the preview event in place of the
    // hero's bus.
    inventory->isShopInventory = true;
    inventory->EquipWeaponByID(Item("R0", false));
    EXPECT_EQ(Shown(), "R0");
    EXPECT_EQ(previewed, (std::vector<std::string>{"R0"}));
    EXPECT_EQ(heard.size(), 1u) << "a preview is not the hero's";
    // One click for the bought pistol and one for the previewed rifle; the refused item made none.
    EXPECT_EQ(clicks, 2);
    inventory->EquipWeaponByID(std::string("P0"));
    EXPECT_EQ(clicks, 2) << "the weapon screen's preview is silent";
}

// The shop hides the weapon while it shows masks and forms; landing brings it back once the shop is closed.
TEST_F(HeroInventory, LandingWithTheShopClosedBringsBackAHiddenWeapon) {
    Object& shop = AddObject("ShopScreen");
    inventory->shopScreen = shop;
    inventory->EquipWeaponByID(std::string("R0"));
    // Hides the object but keeps currentWeapon, so there is still something to bring back on
    // landing.
    inventory->DisableCurrentWeapon();
    EXPECT_EQ(Current(), "R0");
    heard.clear();

    CheckGrounded::onGroundedEvent.Raise(true);
    EXPECT_TRUE(heard.empty()) << "the shop is open";
    shop.Hide();
    CheckGrounded::onGroundedEvent.Raise(false);
    EXPECT_TRUE(heard.empty()) << "still in the air";
    // The first moment at which all the conditions hold: screen hidden, hero grounded, weapon
    // equipped but out of sight.
    CheckGrounded::onGroundedEvent.Raise(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"R0"}));
    // Landing answered with an announcement; the test shows the weapon itself, so that the next
    // landing finds it visible.
    inventory->weapons[2]->Show();
    CheckGrounded::onGroundedEvent.Raise(true);
    EXPECT_EQ(heard.size(), 1u) << "a weapon in sight is not announced again";
}

// The shop and the weapon screen reach the weapon set only through their events, and only while it is
// enabled.
TEST_F(HeroInventory, HearsTheShopAndTheWeaponScreenWhileEnabled) {
    // The events are static, so the raiser needs no reference to the inventory.
    InGameInventory::equipWeaponByIDEvent.Raise("R0");
    EXPECT_EQ(Current(), "R0");
    KVShop::ShopItem pistol = Item("P0", true);
    KavrinShop::equipWeaponByIDEvent.Raise(pistol);
    EXPECT_EQ(Current(), "P0");
    KavrinShop::disableWeaponsEvent.Raise();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Current(), "P0") << "hidden, still equipped";
    InGameInventory::activateFistEvent.Raise();
    EXPECT_EQ(Current(), "fists");

    // The fists are current at this point, so if either raise below still got through, it would
    // show as a change of weapon.
    inventory->Disable();
    heard.clear();
    InGameInventory::equipWeaponByIDEvent.Raise("R0");
    KavrinShop::equipWeaponByIDEvent.Raise(pistol);
    EXPECT_EQ(Current(), "fists");
    EXPECT_TRUE(heard.empty());
}

}  // namespace
