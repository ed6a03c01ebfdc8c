// What the shop's buttons do, what the guides and play ask of it, and the advert unlock.
//
// A purchase is paid and granted in one frame and saved in it, so the frame's one transaction stores both or
// neither. One that cannot be paid, or whose advert never pays, leaves the catalogue as it was.
#include <fmt/format.h>

#include "combat/weapons/character_inventory.h"
#include "combat/weapons/weapon.h"
#include "core/analytics/fb_analytics.h"
#include "core/flow/global_timer.h"
#include "core/helpers/helper_functions.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "frontend/menu/main_menu.h"
#include "frontend/shop/in_game_inventory.h"
#include "frontend/shop/kavrin_shop.h"
#include "frontend/wardrobe/mask_and_skin_updater.h"
#include "gameplay/hud/hud_panel_handler.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"
#include "platform/scene/spawn.h"
#include "platform/sequence/tweens.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace KVShop {

namespace {

// Passed to Tweens::Wait with InRealTime, so a change here alters the hint's real length even
// while the time scale is 0.
constexpr float ScrollHintSeconds = 2;

// The toggles of the category column, and of the item rows when `items` is set.
template <class Visit>
void ForEachToggle(const ShopUI& ui, bool items, Visit visit) {
    // Empty entries are skipped, so a list with gaps is fine. A category's own toggle is visited
    // before its item rows, and a category object without a Toggle still has its rows visited.
    for (const Ref<MainToggleItem>& main : ui.mainToggleItemsList) {
        if (!main) continue;
        if (Ref<Toggle> toggle = main->Get<Toggle>()) visit(*toggle);
        if (!items) continue;
        for (const Ref<Toggle>& sub : main->subCategoryTogglesList) {
            if (sub) visit(*sub);
        }
    }
}

void ShowIfSet(const Ref<Object>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

// The event goes out before any panel is shown. Its listeners stop the game's time and switch the
// camera off, so both are done by the time the shop's objects are enabled.
void KavrinShop::OpenShop() {
    shopEnabledEvent.Raise(true);
    ShowIfSet(shopUI.inventoryPanel, false);
    FbAnalytics::Instance().LogEvent(IsGamplaySceneLoaded() ? "GamePlay_Shop_Open_LirraRobot"
                                                            : "MainMenu_Shop_Open_LirraRobot");
    ShowIfSet(shopUI.shopUIParent, true);
    shopUI.EnableShopObjects(true);
}

// Reads the price by `selectedCategory` and `toggleIndex`, not through `selectedItem`, so these
// must name the same item when a purchase is tried. A place outside the catalogue gives 0.
int KavrinShop::SelectedPrice() const {
    const int category = ValueOf(selectedCategory);
    if (category < 0 || category >= static_cast<int>(shopItems.size())) return 0;
    const std::vector<ShopItem>& items = shopItems[category].items;
    if (toggleIndex < 0 || toggleIndex >= static_cast<int>(items.size())) return 0;
    return items[toggleIndex].price;
}

// Must run before BuyItem or the equip step sets the new flag, because it clears the flag of every
// item in the category, the shown one included.
void KavrinShop::ClearEquippedOfSelectedCategory() {
    if (std::vector<ShopItem>* items = GetShopItemsByCategory(selectedCategory)) {
        for (ShopItem& item : *items) item.isEquipped = false;
    }
}

// Takes the price only when the coin handler really stores it: an item is never given for coins that stay.
bool KavrinShop::PayFor(int price) {
    // The stored total is read before and after, so the coin handler has to store within the call.
    // With 500 coins and a price of 300 the total must then read 200. If it still reads 500, for
    // instance because there is no HUD panel to take the change, the result is false and the
    // caller grants nothing.
    const int before = Settings::GetInt(keys::Coins);
    if (before < price) return false;
    AddToCoins(-price);
    return Settings::GetInt(keys::Coins) == before - price;
}

void KavrinShop::ShopButtonClicked(ShopButtonType shopBtnType) {
    switch (shopBtnType) {
        case ShopButtonType::BUY_COINS:
            // An owned item is stopped here before any coins move. PayFor comes last in the
            // condition because it is the one test that changes something.
            if (selectedItem && !selectedItem->isBought && PayFor(SelectedPrice())) {
                ClearEquippedOfSelectedCategory();
                BuyItem();
            }
            break;
        case ShopButtonType::EQUIP: {
            if (!selectedItem) break;
            // Only one look per category can be worn, so the others lose their flag first. In the
            // categories that are not looks, the items already equipped keep theirs.
            if (IsLook(selectedCategory)) ClearEquippedOfSelectedCategory();
            // The flag is set before the worn entry is filled, so that entry also reads as
            // equipped.
            selectedItem->isEquipped = true;
            for (ShopEquippedMasksAndSkins& worn : equippedMasksAndSkinsList) {
                if (worn.weaponCategory == selectedCategory) worn.shopItem = *selectedItem;
            }
            UpdateShopBasedOnSelectedItem(*selectedItem, toggleIndex);
            break;
        }
        case ShopButtonType::UNEQUIP: {
            // The worn entry is emptied first, so the look no longer counts as worn when the
            // events and the preview calls below run.
            for (ShopEquippedMasksAndSkins& worn : equippedMasksAndSkinsList) {
                if (worn.weaponCategory == selectedCategory) worn.shopItem.reset();
            }
            // May be null when no preview is set, which is why each call below tests it. A skin is
            // both announced by an event and taken off the preview, the vehicles and animals only
            // leave the preview, and a mask is only announced.
            MaskAndSkinUpdater* preview = shopUI.maskAndMatUpdater.Ptr();
            switch (selectedCategory) {
                case ShopItemMainCategory::SKIN:
                    unequipSkin.Raise();
                    if (preview) preview->UnEquipSkin();
                    break;
                case ShopItemMainCategory::VEHICLES:
                    if (preview) preview->UnEquipBikeSkin();
                    break;
                case ShopItemMainCategory::VEHICLES2:
                    if (preview) preview->UnEquipTruckSkin();
                    break;
                case ShopItemMainCategory::PANTHER:
                    if (preview) preview->UnEquipPantherSkin();
                    break;
                case ShopItemMainCategory::CROCODILE:
                    if (preview) preview->UnEquipCrocodileSkin();
                    break;
                case ShopItemMainCategory::EAGLE:
                    if (preview) preview->UnEquipEagleSkin();
                    break;
                case ShopItemMainCategory::MASK: unequipMaskEvent.Raise(); break;
                default: break;
            }
            // The flag is cleared before UpdateButtons, which is handed the item and so sees it as
            // no longer equipped.
            if (selectedItem) {
                selectedItem->isEquipped = false;
                UpdateButtons(*selectedItem);
            }
            break;
        }
        case ShopButtonType::CONTINUE:
            // In the city the game manager closes its side of the shop. Elsewhere the player goes
            // on to the mode selection, with the top bar back, since OpenShopButton hides it when
            // the shop opens from the menu.
            if (HelperFunctionsKV::IsGamplaySceneLoaded()) {
                if (GameManager::Instance) GameManager::Instance->CloseShop_fun();
            } else {
                if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(false);
                if (MainMenu::Instance) {
                    ShowIfSet(MainMenu::Instance->TopBar, true);
                    MainMenu::Instance->SwitchToModeSelection();
                    MainMenu::Instance->UpdateEconomy();
                }
            }
            ShowIfSet(shopUI.shopUIParent, false);
            shopUI.EnableShopObjects(false);
            // Raised in both scenes, unlike for back. It sets the time scale to 1 and turns the
            // menu's camera on again through the listeners in shop_buttons.cpp.
            shopEnabledEvent.Raise(false);
            ResetMasksAndSkinIfNotBoughtOrEquipped();
            break;
        case ShopButtonType::BACK:
            // Only the city raises the closed event. In the menu shopBackPressedEvent stands in
            // for it, and HandleMainMenuEventsOnShopOpened::GoToMainMenu answers by restoring the
            // camera and the time scale itself.
            if (IsGamplaySceneLoaded()) {
                ShowIfSet(shopUI.shopUIParent, false);
                shopUI.EnableShopObjects(false);
                if (GameManager::Instance) GameManager::Instance->CloseShop_fun();
                shopEnabledEvent.Raise(false);
            } else {
                if (MainMenu::Instance) {
                    ShowIfSet(MainMenu::Instance->TopBar, true);
                    MainMenu::Instance->BackToMainMenu();
                    MainMenu::Instance->UpdateEconomy();
                }
                ShowIfSet(shopUI.shopUIParent, false);
                shopUI.EnableShopObjects(false);
                shopBackPressedEvent.Raise();
            }
            ResetMasksAndSkinIfNotBoughtOrEquipped();
            break;
        case ShopButtonType::BUY_WATCHAD:
            // The category is left alone until an advert has paid.
            if (AdsManagerWrapper::Instance) {
                // Hands over a callback and returns. The purchase happens later, in
                // UnlockifWatchVideoCompleted, so the save below does not yet hold it.
                AdsManagerWrapper::Instance->ItemPickAdsCheck(
                    {*this, &KavrinShop::UnlockifWatchVideoCompleted});
            }
            break;
    }
    // Each case leaves by break, never by return, so that this save is reached even when nothing
    // was bought or equipped.
    SaveData();
}

// Lets a scripted button drive the shop without a toggle press. The category and item are fixed:
// MAIN shows the rifles and SUBCATEGORY the first item of the selected category. The delay is
// ignored here. There is no save at the end, as CONTINUE saves in ShopButtonClicked and BUY in
// BuyItem.
void KavrinShop::EventBasedBtnClicked(ShopEventBtnType btnType, float /*delay*/) {
    switch (btnType) {
        case ShopEventBtnType::OPEN: OpenShop(); break;
        case ShopEventBtnType::MAIN: MainToggleClicked(ShopItemMainCategory::RIFLE, true); break;
        case ShopEventBtnType::SUBCATEGORY: SubCategoryToggleClicked(0, true); break;
        case ShopEventBtnType::CONTINUE: ShopButtonClicked(ShopButtonType::CONTINUE); break;
        case ShopEventBtnType::BUY:
            // Locked before the payment is tried, whatever its result.
            if (shopUI.backButton) shopUI.backButton->SetInteractable(false);
            if (selectedItem && !selectedItem->isBought && PayFor(SelectedPrice())) BuyItem();
            break;
    }
}

// Without a HUD panel nothing is stored. PayFor notices this by comparing the totals.
void KavrinShop::AddToCoins(int price) {
    if (shopUI.hudPanel) shopUI.hudPanel->refreshView(price, true);
}

// Saves at once: whatever granted it (coins, an advert, a gift of play) is stored in the same frame.
void KavrinShop::BuyItem() {
    // Grants whatever is shown and checks neither price nor adverts, so each caller must have
    // settled those first.
    if (!selectedItem) return;
    selectedItem->isBought = selectedItem->isEquipped = true;
    ShowIfSet(shopUI.ItemPurchasedBar, true);
    if (shopUI.itemPurchasedText) {
        shopUI.itemPurchasedText->SetText(selectedItem->itemName + " PURCHASED!");
        shopUI.itemPurchasedText->Show();
    }
    // Comes after both flags are set, so the refreshed view is given an item that is already owned
    // and equipped.
    UpdateShopBasedOnSelectedItem(*selectedItem, toggleIndex);
    const int category = ValueOf(selectedCategory);
    // The row is found by the category's place and then by `toggleIndex`. A screen with fewer rows
    // than the catalogue only misses its bought mark, and the purchase still goes through.
    if (category >= 0 && category < static_cast<int>(shopUI.mainToggleItemsList.size()) &&
        shopUI.mainToggleItemsList[category]) {
        const auto& toggles = shopUI.mainToggleItemsList[category]->subCategoryTogglesList;
        if (toggleIndex >= 0 && toggleIndex < static_cast<int>(toggles.size()) && toggles[toggleIndex]) {
            if (Ref<ToggleItem> item = toggles[toggleIndex]->Get<ToggleItem>()) item->IsBought(true);
        }
    }
    if (shopUI.purchasedParticles && shopUI.particlesInstantiatePoint) {
        Object& burst = Spawn(shopUI.purchasedParticles, *shopUI.particlesInstantiatePoint);
        HelperFunctionsKV::ResetLocationPosition(burst);
    }
    // Listeners get the catalogue's own item, after its flags are set and before the save. Changes
    // they make to it in the call are therefore in place when SaveData runs.
    itemBoughtEvent.Raise(selectedCategory, *selectedItem);
    LockedandSelect_fun();
    SaveData();
}

// An index outside the list gives 0, which keeps the lookup within the vector. The list starts
// with 11 entries, so 0 to 10 are valid.
int KavrinShop::VideosNeeded(int unlockIndex) const {
    if (unlockIndex < 0 || unlockIndex >= static_cast<int>(NumberOfVideosToUnlockItem.size())) return 0;
    return NumberOfVideosToUnlockItem[unlockIndex];
}

void KavrinShop::UpdateWatchAdData() {
    const int unlockIndex = Settings::GetInt(keys::CurrentItemIndex);
    // The count is kept per unlock index, category value and item id, so adverts watched for one
    // item do not count for another. `item_1` and `subItem_1` must already describe the item
    // shown.
    CurrentWatchedVideosthisItem = Settings::GetInt(keys::AdvertsWatched(unlockIndex, item_1, subItem_1));
    if (ThisItemWatchedVideoText) {
        // With one advert watched of two needed this reads 1/2, the count in red and the need in
        // yellow.
        ThisItemWatchedVideoText->SetText(
            fmt::format(" <color=#ff0000ff>{}</color>/<color=#ffff00ff>{}</color> ",
                        CurrentWatchedVideosthisItem, VideosNeeded(unlockIndex)));
    }
}

// A count that reaches the need, or has passed it (the need may have fallen since), unlocks.
void KavrinShop::UnlockifWatchVideoCompleted() {
    const int unlockIndex = Settings::GetInt(keys::CurrentItemIndex);
    const std::string key = keys::AdvertsWatched(unlockIndex, item_1, subItem_1);
    // Stored before UpdateWatchAdData, which reads the count back into
    // `CurrentWatchedVideosthisItem`. The comparison below relies on that fresh value. With a need
    // of 2, the first advert stores 1 and shows the panel, and the second stores 2 and unlocks.
    Settings::SetInt(key, Settings::GetInt(key) + 1);
    UpdateWatchAdData();
    const int needed = VideosNeeded(unlockIndex);
    if (CurrentWatchedVideosthisItem >= needed) {
        ShowIfSet(InfoPanal, false);
        // An item that is already owned is left as it is, though the panel is still hidden and the
        // advert still counted.
        if (selectedItem && !selectedItem->isBought) {
            ClearEquippedOfSelectedCategory();
            BuyItem();
        }
        return;
    }
    ShowIfSet(InfoPanal, true);
    // Reached only while the count is below the need, so the number is at least 1: a need of 5
    // with 2 watched asks for 3 more.
    if (HeadingText)
        HeadingText->SetText(fmt::format("WATCH {} MORE ADS  ", needed - CurrentWatchedVideosthisItem));
    if (ItemInfoText) {
        const std::string caption = shopUI.mainCategoryText ? shopUI.mainCategoryText->GetText() : "";
        ItemInfoText->SetText(fmt::format("TO GET THIS   <color=#ffff00ff>{}</color> ", caption));
    }
    if (CurrentAdsInfoText) {
        CurrentAdsInfoText->SetText(fmt::format(" <color=#FFFFFF>{}</color>/<color=#FFFFFF>{}</color> ",
                                                CurrentWatchedVideosthisItem, needed));
    }
}

void KavrinShop::ShopUnlockItemONWatchAd() { ShopButtonClicked(ShopButtonType::BUY_WATCHAD); }

// Shows the category and the item as the player would, then gives it.
void KavrinShop::Grant(ShopItemMainCategory category, int item) {
    const int place = ValueOf(category);
    // A missing toggle only leaves the column unmarked, and the gift is still given.
    if (place < static_cast<int>(shopUI.mainToggleItemsList.size()) && shopUI.mainToggleItemsList[place]) {
        if (Ref<Toggle> toggle = shopUI.mainToggleItemsList[place]->Get<Toggle>())
            toggle->SetOnSilently(true);
    }
    // The order matters: the item's place counts within the selected category, and BuyItem then
    // grants the item that is shown. The direct call does the selecting, as the toggle above was
    // only set silently.
    MainToggleClicked(category, true);
    SubCategoryToggleClicked(item, true);
    BuyItem();
}

void KavrinShop::UnlockPantherTutorial() { Grant(ShopItemMainCategory::PANTHER, 0); }

// `Skin` is a place counted from 0, so 1 gives the second skin of the category.
void KavrinShop::UnlockRobotSkinNumber(int Skin) { Grant(ShopItemMainCategory::SKIN, Skin); }

void KavrinShop::UnlockLirraSkinNumber(int Skin) { Grant(ShopItemMainCategory::VEHICLES, Skin); }

void KavrinShop::ShopBack() { ShopButtonClicked(ShopButtonType::BACK); }

void KavrinShop::ShopBtnRig_alfa(uint8_t alpha) {
    // The alpha comes in as 0 to 255 and is scaled to 0 to 1: 51 becomes 0.2, and 0 makes the
    // image fully transparent.
    const Color tint{1, 1, 225 / 255.f, alpha / 255.f};
    ForEachToggle(shopUI, true, [&](Toggle& toggle) {
        Ref<Object> mark = toggle.CheckMark();
        // The image tinted belongs to the check mark's parent, not to the mark or the toggle. A
        // toggle without a mark, or whose mark has no parent, is passed over.
        Ref<Object> back = mark ? mark->Parent() : nullptr;
        if (!back) return;
        if (Ref<Image> image = back->Get<Image>()) image->SetColor(tint);
    });
}

// Shows or hides the check marks alone; whether a toggle is on does not change. Only a `Subtoggle`
// of 1 takes in the item rows, so MainScroll's 0 touches just the category column.
void KavrinShop::UnselcetToggle(bool isOn, int Subtoggle) {
    ForEachToggle(shopUI, Subtoggle == 1, [&](Toggle& toggle) {
        if (Ref<Object> mark = toggle.CheckMark()) mark->SetActive(isOn);
    });
}

namespace {

// A negative item asks for the category's own toggle. The result is empty when the category or the
// row does not exist, and callers must test it.
Ref<Toggle> ItemToggle(const ShopUI& ui, int category, int item) {
    if (category >= static_cast<int>(ui.mainToggleItemsList.size()) || !ui.mainToggleItemsList[category])
        return {};
    if (item < 0) return ui.mainToggleItemsList[category]->Get<Toggle>();
    const auto& toggles = ui.mainToggleItemsList[category]->subCategoryTogglesList;
    return item < static_cast<int>(toggles.size()) ? toggles[item] : nullptr;
}

}  // namespace

void KavrinShop::mainItmem_Toggle() {
    // Unlike Grant, this sets the toggle with SetOn and makes no selecting call of its own.
    // TestFunTutorial is the counterpart that selects the pistols directly and leaves the toggle
    // alone.
    if (Ref<Toggle> toggle = ItemToggle(shopUI, ValueOf(ShopItemMainCategory::PISTOL), -1))
        toggle->SetOn(true);
}

void KavrinShop::SubCategry_Toggle() {
    if (Ref<Toggle> toggle = ItemToggle(shopUI, ValueOf(ShopItemMainCategory::PISTOL), 1))
        toggle->SetOn(true);
}

void KavrinShop::TestFunTutorial() { MainToggleClicked(ShopItemMainCategory::PISTOL, true); }

void KavrinShop::Tutorial_SubCat_fun() {
    // Selects the second item of whichever category is selected, so the category step must come
    // first. EQUIP then acts on the item shown and saves.
    SubCategoryToggleClicked(1, true);
    ShopButtonClicked(ShopButtonType::EQUIP);
}

void KavrinShop::Buy_tutorial() { ShopButtonClicked(ShopButtonType::BUY_COINS); }

void KavrinShop::Back_Tutorial() { ShopButtonClicked(ShopButtonType::BACK); }

void KavrinShop::UpdateButtonsGP() {
    if (shopUI.continueButton) shopUI.continueButton->Hide();
    if (shopUI.buyButton_WatchAds) shopUI.buyButton_WatchAds->Hide();
}

void KavrinShop::UpdateButtonsTextMM() {
    if (shopUI.continueButton) shopUI.continueButton->Show();
}

// The hint goes away after two real seconds: the shop has stopped the game's time.
void KavrinShop::PlayScrollHintAnimation(isScroll scroll) {
    // Any other value cast to the enum is dropped here, since the choice of trigger below would
    // treat it as Down.
    if (scroll != isScroll::Up && scroll != isScroll::Down) return;
    Ref<Animator> hint = DowteenScrool ? DowteenScrool->Get<Animator>() : nullptr;
    if (!hint) return;
    // DisableAmimation leaves the animator off after the previous hint, so it has to be enabled
    // again before it is given a trigger.
    hint->Enable();
    hint->SetTrigger(scroll == isScroll::Up ? "up" : "Down");
    Tweens::Wait(*this, ScrollHintSeconds).InRealTime().Then(*this, &KavrinShop::DisableAmimation);
}

void KavrinShop::DisableAmimation() {
    if (Ref<Animator> hint = DowteenScrool ? DowteenScrool->Get<Animator>() : nullptr) hint->Disable();
}

void KavrinShop::EquipBoughtWeaponManually() {
    // The inventory, its current weapon and the target are each optional, and all are tested
    // before the weapon's shop id is read.
    if (!shopInventory || !shopUI.inventory || !shopUI.inventory->currentWeapon) return;
    shopInventory->EquipManually(shopUI.inventory->currentWeapon->weaponIdShop);
}

void KavrinShop::EquipCurrentInventoryWeapon(const std::string& weaponID, ShopItemMainCategory cat,
                                             Sprite weaponSprite) {
    if (shopInventory) shopInventory->EquipCurrentWeaponManually(weaponID, cat, weaponSprite);
}

// Both ways of leaving the shop end here, so a look that was only tried on is handled however the
// player goes out.
void KavrinShop::ResetMasksAndSkinIfNotBoughtOrEquipped() {
    if (shopUI.maskAndMatUpdater) shopUI.maskAndMatUpdater->ResetSkinsAndMasks();
}

}  // namespace KVShop
