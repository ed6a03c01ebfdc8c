#include "frontend/shop/in_game_inventory.h"

#include "character/movement/check_grounded.h"
#include "combat/weapons/character_inventory.h"
#include "combat/weapons/meele_weapon.h"
#include "combat/weapons/ranged_weapon.h"
#include "content/screens/theme.h"
#include "content/shop/inventory_screen.h"
#include "core/events/event_manager.h"
#include "frontend/shop/kavrin_shop.h"
#include "frontend/shop/shop_ui.h"
#include "platform/audio/audio_source.h"
#include "support/platform_test.h"
#include "support/probe.h"

namespace {

using KVShop::KavrinShop;
using KVShop::ShopItem;
using KVShop::ShopItemMainCategory;
using Zorvik::CharacterInventory;

// The weapon screen as the game builds it, over a catalogue in which the player owns the pistols P0 and P1
// (P1 worn) and the rifle R0 (worn), and a hero that carries those and a few more. The shop's own rules sleep
// on a hidden object: the screen needs only its catalogue and its screen's root.
class WeaponScreen : public PlatformTest {
protected:
    WeaponScreen() {
        AddObject("Hero", [this](Object& rig) {
            hero = rig.Add<CharacterInventory>();
            for (const auto& [id, melee, icon] : {std::tuple{"ML0", true, "gavel"},
                                                  {"P0", false, "looks_one"},
                                                  {"P1", false, "looks_two"},
                                                  {"P2", false, "looks_3"},
                                                  {"R0", false, "my_location"}}) {
                Object& held = rig.AddHiddenChild(id);
                Zorvik::Weapon& weapon = melee ? static_cast<Zorvik::Weapon&>(held.Add<Zorvik::MeeleWeapon>())
                                               : held.Add<Zorvik::RangedWeapon>();
                weapon.weaponType =
                    melee ? Zorvik::WeaponType::MeleeWeapon : Zorvik::WeaponType::RangedWeapon;
                weapon.weaponIdShop = id;
                weapon.weaponImage = Sprite::Icon(icon);
                hero->weapons.emplace_back(weapon);
            }
        });
        shop = AddHiddenObject("Shop").Add<KavrinShop>();
        FillCatalogue(*shop);
        shopRoot = theme::AddCanvas("ShopScreen", theme::Tier::Screen);
        shopRoot->Hide();
        shop->shopUI.shopUIParent = shopRoot;
        hero->shopScreen = shopRoot;
        AddObject("Inventory", [this](Object& object) {
            screen = object.Add<InGameInventory>();
            screen->m_Shop = shop;
            AddInventoryScreen(*shopRoot, *screen);
        });
        hud = AddObject("HudPicture").Add<Image>();
        screen->inventoryImageGP = hud;
        screen->InitInv();
        Step();
    }

    static void FillCatalogue(KavrinShop& shop) {
        const char* letters[] = {"ML", "P", "SMG", "SG", "R", "MSK"};
        for (int category = 0; category < KVShop::CategoryCount; ++category) {
            KVShop::ShopItemsClass& items = shop.shopItems.emplace_back();
            items.itemCategory = KVShop::CategoryAt(category);
            if (category > 5) continue;
            for (int place = 0; place < 3; ++place)
                items.items.push_back({.id = letters[category] + std::to_string(place)});
        }
        const auto own = [&](ShopItemMainCategory category, int place, bool worn) {
            ShopItem& item = shop.shopItems[static_cast<size_t>(KVShop::ValueOf(category))].items[place];
            item.isBought = true;
            item.isEquipped = worn;
        };
        own(ShopItemMainCategory::PISTOL, 0, false);
        own(ShopItemMainCategory::PISTOL, 1, true);
        own(ShopItemMainCategory::RIFLE, 0, true);
    }

    Object& Part(const std::string& name) const {
        const Ref<Object> found = shopRoot->Find(name);
        EXPECT_TRUE(found) << name;
        return *found;
    }
    Toggle& ToggleOf(const std::string& name) const { return *Part(name).Get<Toggle>(); }
    // As a finger would: a toggle that is on in its group reports again.
    void Click(const std::string& name) {
        ToggleOf(name).OnPointerClick({});
        Step();
    }
    bool Shown(const std::string& name) const { return Part(name).IsActive(); }
    bool Open() const { return Shown("WeaponInventory"); }

    std::string InHand() const { return hero->currentWeapon ? hero->currentWeapon->weaponIdShop : "fists"; }
    const Sprite& PictureOf(const std::string& id) const { return hero->GetWeaponByID(id)->weaponImage; }
    const Sprite& SlotPicture(const std::string& slot) const {
        return Part(slot).Get<WeaponSlot>()->weaponImage->GetSprite();
    }
    bool Sounding(const Ref<AudioSource>& sound) const { return sound->IsPlaying(); }

    void OpenScreen() {
        Time::SetScale(0);
        screen->OpenInventory();
        Step();
    }

    Ref<CharacterInventory> hero;
    Ref<KavrinShop> shop;
    Ref<Object> shopRoot;
    Ref<InGameInventory> screen;
    Ref<Image> hud;
};

TEST_F(WeaponScreen, OpensOnWhatIsOwnedWithTheWornItemChosen) {
    OpenScreen();
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Shown("PistolTab"));
    EXPECT_TRUE(Shown("RifleTab"));
    EXPECT_FALSE(Shown("MeleeTab")) << "nothing of it is owned";
    EXPECT_TRUE(ToggleOf("PistolSlot").IsInteractable());
    EXPECT_FALSE(ToggleOf("SMGSlot").IsInteractable());
    EXPECT_TRUE(ToggleOf("FistsSlot").IsInteractable());
    EXPECT_EQ(SlotPicture("PistolSlot"), Part("Pistol1").Get<KVShop::ToggleItem>()->ItemImage->GetSprite())
        << "the slot starts on the pistol worn";

    // The id's digit is the place of the toggle that comes on.
    Click("PistolTab");
    EXPECT_TRUE(Shown("Pistol0"));
    EXPECT_TRUE(Shown("Pistol1"));
    EXPECT_FALSE(Shown("Pistol2")) << "not owned";
    EXPECT_TRUE(ToggleOf("Pistol1").IsOn());
    EXPECT_FALSE(ToggleOf("Pistol0").CheckMark()->IsActive()) << "one marked";
    EXPECT_FALSE(Shown("Rifle0")) << "one category's row at a time";
    Click("RifleTab");
    EXPECT_TRUE(Shown("Rifle0"));
    EXPECT_FALSE(Shown("Pistol0"));

    // An id without a digit names no place: the row stays hidden.
    screen->GetEquippedInventoryItemByCategory(ShopItemMainCategory::RIFLE)->weapon->id = "RX";
    Click("PistolTab");
    Click("RifleTab");
    EXPECT_FALSE(Shown("Rifle0"));
}

TEST_F(WeaponScreen, PickingAnOwnedItemPutsItInHandAndOnTheHudAndCloses) {
    OpenScreen();
    Click("PistolTab");
    Click("Pistol0");
    EXPECT_EQ(InHand(), "P0");
    EXPECT_EQ(hud->GetSprite(), PictureOf("P0"));
    EXPECT_EQ(SlotPicture("PistolSlot"), PictureOf("P0"));
    EXPECT_TRUE(ToggleOf("PistolSlot").IsOn());
    EXPECT_TRUE(shop->shopItems[1].items[0].isEquipped);
    EXPECT_TRUE(Sounding(screen->rangedWeaponEquipped));
    EXPECT_FALSE(Open()) << "the slot that came on closes it";
    EXPECT_EQ(Time::Scale(), 1);

    // The slot remembers the pistol chosen for it.
    Click("RifleSlot");
    EXPECT_EQ(InHand(), "R0");
    OpenScreen();
    Click("PistolSlot");
    EXPECT_EQ(InHand(), "P0");
}

// Each slot equips its category's weapon, or the fists; one with nothing chosen equips nothing. All close.
TEST_F(WeaponScreen, SlotsEquipTheirCategorysWeaponAndClose) {
    struct Case {
        const char* slot;
        std::string inHand;
        bool gunSound;
    };
    for (const Case& c : {Case{"RifleSlot", "R0", true}, Case{"PistolSlot", "P1", true},
                          Case{"FistsSlot", "fists", false}, Case{"SMGSlot", "fists", false}}) {
        SCOPED_TRACE(c.slot);
        screen->rangedWeaponEquipped->Stop();
        OpenScreen();
        Click(c.slot);
        EXPECT_EQ(InHand(), c.inHand);
        EXPECT_EQ(Sounding(screen->rangedWeaponEquipped), c.gunSound);
        EXPECT_FALSE(Sounding(screen->meleeWeaponEquipped));
        EXPECT_FALSE(Open());
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_EQ(hud->GetSprite(), screen->m_InventoryUI.handSprite) << "the fists' picture on the HUD";
}

// The shop is open, and time stopped, while the player buys: the weapon goes to the hand, the slot takes its
// picture and comes on, and the shop stays as it was.
TEST_F(WeaponScreen, AWeaponBoughtInTheShopIsInHandAtOnce) {
    shopRoot->Show();
    Time::SetScale(0);
    ShopItem& bought = shop->shopItems[1].items[2];
    bought.isBought = true;
    KavrinShop::itemBoughtEvent.Raise(ShopItemMainCategory::PISTOL, bought);
    Step();
    EXPECT_EQ(InHand(), "P2");
    EXPECT_TRUE(bought.isEquipped);
    EXPECT_EQ(SlotPicture("PistolSlot"), PictureOf("P2"));
    EXPECT_TRUE(ToggleOf("PistolSlot").IsOn());
    EXPECT_EQ(Time::Scale(), 0) << "the shop keeps time stopped";
    EXPECT_TRUE(shopRoot->IsActive());

    ShopItem& mask = shop->shopItems[5].items[0];
    KavrinShop::itemBoughtEvent.Raise(ShopItemMainCategory::MASK, mask);
    EXPECT_EQ(InHand(), "P2") << "a look is not a weapon";
    EXPECT_FALSE(mask.isEquipped);

    // The screen's pistol is the one bought.
    Time::SetScale(1);
    shopRoot->Hide();
    OpenScreen();
    Click("RifleSlot");
    OpenScreen();
    Click("PistolSlot");
    EXPECT_EQ(InHand(), "P2");
}

// The hero's landing brings back a weapon that the shop hid, but only while the shop's screen is closed:
// the weapon screen, which opens inside it, must leave it as it found it.
TEST_F(WeaponScreen, ClosingLeavesTheShopsScreenAsItWas) {
    OpenScreen();
    Click("RifleSlot");
    EXPECT_FALSE(shopRoot->IsShown());
    OpenScreen();
    screen->m_InventoryUI.closeInventoryButton->OnClick.Raise();
    EXPECT_FALSE(Open());
    EXPECT_FALSE(shopRoot->IsShown());
    EXPECT_EQ(Time::Scale(), 1);

    std::vector<std::string> heard;
    Probe& ear = AddObject("Ear").Add<Probe>();
    Zorvik::EventManager::onEquipWeaponEvent.Add(
        ear, [&](Ref<Zorvik::Weapon> weapon) { heard.push_back(weapon ? weapon->weaponIdShop : "fists"); });
    hero->DisableCurrentWeapon();
    Zorvik::CheckGrounded::onGroundedEvent.Raise(true);
    EXPECT_EQ(heard, std::vector<std::string>{"R0"}) << "the hidden rifle comes back on landing";

    shopRoot->Show();
    OpenScreen();
    screen->DisableInventory();
    EXPECT_TRUE(shopRoot->IsShown()) << "opened over the shop, it closes to the shop";
}

}  // namespace
