// A shop with a tiny catalogue, its toggles, buttons and texts, in an empty scene, and a listener on the
// hero's side that writes down what the shop tells it. The test drives the shop by its toggles' and buttons'
// events.
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "frontend/shop/kavrin_shop.h"
#include "frontend/shop/shop_item.h"
#include "frontend/shop/shop_ui.h"
#include "gameplay/hud/hud_panel_handler.h"
#include "platform/scene/object.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/widget.h"
#include "support/platform_test.h"

using namespace KVShop;
using Cat = ShopItemMainCategory;

// Writes down, one line each, what reaches the hero's side.
struct HeroSide : Component {
    // Kept in order of arrival, because the tests compare the sequence as well as the content.
    std::vector<std::string> heard;

    // The events are static members of KavrinShop, so the listener can subscribe before a shop
    // exists. A text given to Add() is bound and handed to the handler ahead of the event's own
    // arguments. That lets Note serve several events without arguments, and Skin serve three
    // forms.
    void OnEnable() override {
        KavrinShop::equipWeaponByIDEvent.Add(*this, &HeroSide::Weapon);
        KavrinShop::isRangedWeaponCategorySelectedEvent.Add(*this, &HeroSide::Ranged);
        KavrinShop::disableWeaponsEvent.Add(*this, &HeroSide::Note, std::string("hide weapons"));
        KavrinShop::changeMaskEvent.Add(*this, &HeroSide::Mask);
        KavrinShop::updateMaterialEvent.Add(*this, &HeroSide::Skin, std::string("robot"));
        KavrinShop::updateBikeMaterialEvent.Add(*this, &HeroSide::Skin, std::string("lirra"));
        KavrinShop::updatepantherMaterialEvent.Add(*this, &HeroSide::Skin, std::string("panther"));
        KavrinShop::unequipSkin.Add(*this, &HeroSide::Note, std::string("unequip skin"));
        KavrinShop::unequipMaskEvent.Add(*this, &HeroSide::Note, std::string("unequip mask"));
        KavrinShop::itemBoughtEvent.Add(*this, &HeroSide::Bought);
        KavrinShop::shopEnabledEvent.Add(*this, &HeroSide::Open);
        KavrinShop::shopBackPressedEvent.Add(*this, &HeroSide::Note, std::string("back"));
    }

    void Weapon(ShopItem& item) { heard.push_back("weapon " + item.id); }
    void Ranged(bool ranged) { heard.push_back(fmt::format("ranged {}", ranged)); }
    void Note(std::string what) { heard.push_back(std::move(what)); }
    void Mask(ShopItem& item) { heard.push_back("mask " + item.id); }
    // form is the bound text; item and index come from the event. SK2 at index 2 gives "robot skin
    // SK2 2".
    void Skin(std::string form, ShopItem& item, int index) {
        heard.push_back(fmt::format("{} skin {} {}", form, item.id, index));
    }
    void Bought(ShopItemMainCategory, ShopItem& item) { heard.push_back("bought " + item.id); }
    void Open(bool open) { heard.push_back(fmt::format("open {}", open)); }

    // Returns the lines and leaves the list empty, so the next call reports just what came in
    // between. Tests also call it for the emptying alone, before the action that they check.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

// Builds the whole scene in its constructor, so a test body begins with a shop that has run one
// frame. The references at the end are set by Build() and are replaced by each further Build().
class ShopTest : public PlatformTest {
protected:
    // Covers any single item of the catalogue, the dearest being 5000, and P1 with MSK1 together.
    static constexpr int StartCoins = 8000;

    ShopTest() { Build(); }

    // The rows, category by category: an id, its price, and whether it is the player's from the start.
    struct Row {
        std::string id;
        int price = 5000;
        bool byDefault = false;
    };
    // The outer order must match CategoryAt(0), CategoryAt(1) and so on, because the builder and
    // the tests index both with the same number. A row moved or left out would give its items to
    // another category. The result is a new copy at each call, so keep it in a local before
    // holding references into it.
    static std::vector<std::vector<Row>> Rows() {
        return {
            {{"ML0", 1000, true}},                               // melee
            {{"P0", 2000}, {"P1", 5000}},                        // pistol
            {{"SMG0", 3000}},                                    // smg
            {{"SG0", 4000}},                                     // shotgun
            {{"R0", 1000, true}, {"R1", 2500}},                  // rifle
            {{"MSK0", 1000}, {"MSK1", 2000}},                    // mask
            {{"SK0", 1000, true}, {"SK1", 3000}, {"SK2", 999}},  // robot skins
            {{"V0", 1000, true}, {"V1", 2000}},                  // Lirra
            {{"VV0", 1000, true}},                               // car
            {{"PN0", 2000}, {"PN1", 3000}},                      // panther
            {{"CR0", 1000, true}},                               // crocodile
            {{"EG0", 1000, true}},                               // eagle
            {{"FIST0", 0, true}},                                // fists
        };
    }

    // Also after a restart: the stored settings stay.
    void Build() {
        // Coins are given when none are stored yet. After a restart the balance that the player
        // had left must survive.
        if (!Settings::Has(keys::Coins)) Settings::SetInt(keys::Coins, StartCoins);
        // The shop reads the advert needs from this record when it is created, so the record and
        // its numbers have to be in place before the shop is added.
        remote = AddObject("Remote").Add<MorvaneDataManager>();
        remote->_ServerGameData.SSRobotRewardAdQty = 3;
        remote->_ServerGameData.SSGun1RewardAdQty = 2;
        // Also ahead of the shop, so that nothing the shop sends is missed.
        hero = AddObject("Hero").Add<HeroSide>();
        Object& screen = AddObject("Screen").Add<Canvas>().Self();
        // Collected in a local first and copied into the shop when that is built, at the end of
        // this method.
        ShopUI ui;
        const auto text = [&](const char* name) -> Ref<Text> { return AddWidget(screen, name).Add<Text>(); };
        const auto button = [&](const char* name) -> Ref<Button> {
            return AddWidget(screen, name).Add<Button>();
        };
        ui.shopUIParent = AddWidget(screen, "ShopScreen").Self();
        ui.inventoryPanel = AddWidget(screen, "Inventory").Self();
        ui.coinsText = text("Price");
        ui.mainCategoryText = text("Caption");
        ui.itemNameText = text("Name");
        ui.itemDescription = text("Description");
        ui.itemPurchasedText = text("Purchased");
        ui.ItemPurchasedBar = AddWidget(screen, "PurchasedBar").Self();
        ui.buyButton_Coins = button("Buy");
        ui.buyButton_WatchAds = button("WatchAd");
        ui.equipButton = button("Equip");
        ui.unquipButton = button("Unequip");
        ui.continueButton = button("Continue");
        ui.backButton = button("Back");
        // One group for the categories and a separate one inside each category. In a shared group,
        // turning an item on would turn its category off.
        auto& categoryGroup = screen.Add<ToggleGroup>();
        for (int c = 0; c < CategoryCount; ++c) {
            Toggle& main =
                AddWidget(screen, fmt::format("Category{}", c)).Add<Toggle>().SetGroup(categoryGroup);
            // Sits on the same object as the category's Toggle, which is how CategoryToggle() gets
            // from one to the other.
            MainToggleItem& item = main.Self().Add<MainToggleItem>();
            item.category = CategoryAt(c);
            item.selectImage = AddWidget(main.Self(), "Selected").Add<Image>();
            auto& group = main.Self().Add<ToggleGroup>();
            for (size_t j = 0; j < Rows()[c].size(); ++j) {
                Toggle& sub = AddWidget(main.Self(), fmt::format("Item{}", j)).Add<Toggle>().SetGroup(group);
                ToggleItem& marks = sub.Self().Add<ToggleItem>();
                marks.isBoughtImage = AddWidget(sub.Self(), "Owned").Add<Image>();
                marks.selectedImage = AddWidget(sub.Self(), "Locked").Add<Image>();
                // The place in this list is the item's index in the catalogue, so the two must be
                // filled in the same order.
                item.subCategoryTogglesList.push_back(sub);
            }
            ui.mainToggleItemsList.push_back(item);
        }
        Object& hud = AddObject("Coins");
        ui.hudPanel = hud.Add<HudPanelHandler>();
        // Lets the coin handler store a price. With false, the shop refuses to sell for coins.
        ui.hudPanel->MainMenuS = true;
        ui.hudPanel->coinTexts = text("CoinCount");
        ui.cameraTransform = AddObject("PreviewCamera");
        // The two views lie about 2.9 apart, so a camera still on its way is easily told from one
        // that has arrived.
        ui.camDefaultPosition = AddObject("BodyView").SetPosition({0, 1, -4});
        ui.camFacePosition = AddObject("FaceView").SetPosition({0, 1.7f, -1.2f});

        // The lambda takes ui by copy and fills the catalogue, the slots and the references while
        // the shop's object is being built, all ahead of the Step() below.
        AddObject("Shop", [this, ui](Object& object) {
            KavrinShop& built = object.Add<KavrinShop>();
            const auto rows = Rows();
            for (int c = 0; c < CategoryCount; ++c) {
                // The reference holds until the next emplace_back, which may move the entries, so
                // it is used within this turn of the loop only.
                ShopItemsClass& itemsClass = built.shopItems.emplace_back();
                itemsClass.itemCategory = CategoryAt(c);
                for (const Row& row : rows[c]) {
                    // Sets the default mark but neither isBought nor isEquipped: working those out
                    // from the default and the settings is the shop's task, and the tests check
                    // it.
                    itemsClass.items.push_back({.id = row.id,
                                                .itemName = row.id + " name",
                                                .isBoughtByDefault = row.byDefault,
                                                .price = row.price});
                }
            }
            // One slot for each wearable category from masks (5) to eagle (11), seven in all, so a
            // category's slot is its number minus 5. Weapons and fists have none.
            for (int c = ValueOf(Cat::MASK); c <= ValueOf(Cat::EAGLE); ++c) {
                built.equippedMasksAndSkinsList.push_back({.weaponCategory = CategoryAt(c)});
            }
            built.shopUI = ui;
            built.ThisItemWatchedVideoText = AddObject("Watched").Add<Text>();
            built.InfoPanal = AddObject("MoreAdverts");
            built.HeadingText = AddObject("MoreAdvertsHeading").Add<Text>();
            shop = built;
        });
        // One frame, so that the shop has started before a test touches it.
        Step();
    }

    // Plays a new start of the game with the same settings. References to items or toggles taken
    // before the call belong to the old scene and must be fetched again through the accessors.
    void Rebuild() {
        Restart();
        Build();
    }

    // Relies on the toggles having been added in the order of the category numbers, as Build()
    // does.
    Toggle& CategoryToggle(Cat category) const {
        return *shop->shopUI.mainToggleItemsList[ValueOf(category)]->Get<Toggle>();
    }
    Toggle& ItemToggle(Cat category, int item) const {
        return *shop->shopUI.mainToggleItemsList[ValueOf(category)]->subCategoryTogglesList[item];
    }
    // As the player's finger does it: the category, then an item in its row.
    void Pick(Cat category, int item = 0) {
        // A toggle that is already on would report no change, and the pick would go unheard.
        // Turning it off silently first makes the next line count, without an extra event for the
        // turning off.
        CategoryToggle(category).SetOnSilently(false);
        CategoryToggle(category).SetOn(true);
        // Choosing a category already shows its first item, so item 0 needs no second toggle.
        if (item == 0) return;
        ItemToggle(category, item).SetOnSilently(false);
        ItemToggle(category, item).SetOn(true);
    }
    // Raises the click itself, past the checks a touch would meet: a hidden or inactive button
    // still runs its handlers. Check Showing() first where visibility matters.
    static void Press(const Ref<Button>& button) { button->OnClick.Raise(); }

    // A reference into the live catalogue, so tests can also set flags through it. Such a change
    // is in memory alone until the shop saves.
    ShopItem& Item(Cat category, int item) const { return shop->shopItems[ValueOf(category)].items[item]; }
    static int Coins() { return Settings::GetInt(keys::Coins); }
    static int Stored(const std::string& key) { return Settings::GetInt(key); }
    static std::string TextOf(const Ref<Text>& text) { return text->GetText(); }
    static bool Showing(const Ref<Button>& button) { return button->Self().IsActive(); }

    Ref<KavrinShop> shop;
    Ref<HeroSide> hero;
    Ref<MorvaneDataManager> remote;
};
