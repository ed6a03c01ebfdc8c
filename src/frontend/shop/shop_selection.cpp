// Picking a category and an item, and what follows: the preview, the hero's side, the camera and the buttons.
#include <fmt/format.h>

#include "core/helpers/constants.h"
#include "frontend/shop/character_rotator.h"
#include "frontend/shop/kavrin_shop.h"
#include "frontend/wardrobe/mask_and_skin_updater.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace KVShop {

namespace {

// Hidden first, so that an effect still showing from the last click is shown afresh.
void Restart(const Ref<Object>& effect) {
    if (!effect) return;
    effect->Hide();
    effect->Show();
}

void ShowButton(const Ref<Button>& button, bool show) {
    if (button) button->SetActive(show);
}

// Each skin category tells the hero's side by its own event and shows the skin on the preview by its own
// operation; the skin's index is the item's place.
struct SkinRoute {
    // The key of the search in `SkinRouteOf`; one route stands for one category.
    ShopItemMainCategory category;
    // Points at a static event of the shop, so the address stays good for the whole run.
    Event<ShopItem&, int>* event;
    // Called on the preview's updater directly, because that updater does not listen to the
    // events.
    void (MaskAndSkinUpdater::*show)(ShopItem&, int);
};

// Finds the route by a plain search through a table built once. Weapons, bare fists and masks have
// no route and give null, so the caller must test the result.
const SkinRoute* SkinRouteOf(ShopItemMainCategory category) {
    static const SkinRoute routes[] = {
        {ShopItemMainCategory::SKIN, &KavrinShop::updateMaterialEvent,
         &MaskAndSkinUpdater::UpdateMaterialByID},
        {ShopItemMainCategory::VEHICLES, &KavrinShop::updateBikeMaterialEvent,
         &MaskAndSkinUpdater::UpdateBikeMaterialByID},
        {ShopItemMainCategory::VEHICLES2, &KavrinShop::updateTruckMaterialEvent,
         &MaskAndSkinUpdater::UpdateTruckMaterialByID},
        {ShopItemMainCategory::PANTHER, &KavrinShop::updatepantherMaterialEvent,
         &MaskAndSkinUpdater::UpdatePantherMaterialByID},
        {ShopItemMainCategory::CROCODILE, &KavrinShop::updateCrocodileMaterialEvent,
         &MaskAndSkinUpdater::UpdateCrocodileMaterialByID},
        {ShopItemMainCategory::EAGLE, &KavrinShop::updateEagleMaterialEvent,
         &MaskAndSkinUpdater::UpdateEagleMaterialByID},
    };
    for (const SkinRoute& route : routes) {
        if (route.category == category) return &route;
    }
    return nullptr;
}

}  // namespace

// Binds the screen's controls to the shop's handlers. Each binding carries its own value, so one
// handler serves all the toggles or buttons of its kind. Empty references are skipped, and a
// screen without some of the buttons still works.
void KavrinShop::Init_Shop() {
    for (const Ref<MainToggleItem>& main : shopUI.mainToggleItemsList) {
        if (!main) continue;
        if (Ref<Toggle> toggle = main->Get<Toggle>()) {
            toggle->OnValueChanged.Add(*this, &KavrinShop::MainToggleClicked, main->category);
        }
        for (int t = 0; t < static_cast<int>(main->subCategoryTogglesList.size()); ++t) {
            if (const Ref<Toggle>& sub = main->subCategoryTogglesList[t]) {
                // Only the place in the row is bound, not the category. The handler reads the
                // place against the category selected at the time of the click, so place 2 means
                // item 2 of whichever category is open.
                sub->OnValueChanged.Add(*this, &KavrinShop::SubCategoryToggleClicked, t);
            }
        }
    }
    const std::pair<const Ref<Button>&, ShopButtonType> buttons[] = {
        {shopUI.buyButton_Coins, ShopButtonType::BUY_COINS},
        {shopUI.buyButton_WatchAds, ShopButtonType::BUY_WATCHAD},
        {shopUI.equipButton, ShopButtonType::EQUIP},
        {shopUI.unquipButton, ShopButtonType::UNEQUIP},
        {shopUI.continueButton, ShopButtonType::CONTINUE},
        {shopUI.backButton, ShopButtonType::BACK},
    };
    for (const auto& [button, kind] : buttons) {
        if (button) button->OnClick.Add(*this, &KavrinShop::ShopButtonClicked, kind);
    }
    if (shopUI.add10kCoinsTestBtn)
        shopUI.add10kCoinsTestBtn->OnClick.Add(*this, &KavrinShop::AddToCoins, 10000);
}

// Changes the category when its toggle goes on, and then refreshes camera, rows and highlight. A
// toggle going off keeps the selection but still passes through the refresh.
void KavrinShop::MainToggleClicked(ShopItemMainCategory clickedMainCategory, bool isOn) {
    // Taken before the selection changes, since the row of the old category is hidden by it
    // further down.
    previousCategory = selectedCategory;
    Restart(ItemsSelect_VFX);
    if (characterRotator) characterRotator->ResetRotation();

    if (isOn) {
        // Set before the calls below: the animation and the item lookup both read this member
        // rather than take the category as an argument.
        selectedCategory = clickedMainCategory;
        // `item_1` keeps the category's place in the catalogue, 4 for RIFLE, and the item click
        // uses it to find the item's id. `toggleIndex` becomes the item's place as soon as item 0
        // is picked below.
        toggleIndex = item_1 = ValueOf(clickedMainCategory);
        // A mask tried on in the preview comes off when the player moves to another category;
        // within the masks, picking the next one replaces it.
        if (clickedMainCategory != ShopItemMainCategory::MASK && shopUI.maskAndMatUpdater) {
            shopUI.maskAndMatUpdater->DisablePreviouslyEnabledMask();
        }
        PlayCharacterShopAnimations();
        shopUI.EnablePlayerOrBike(selectedCategory);
        // Opens the category on its first item, as though that toggle had been clicked. With no
        // items the call returns early and `selectedItem` stays as it was.
        SubCategoryToggleClicked(0, true);
    }

    if (ShowsFace(selectedCategory)) {
        disableWeaponsEvent.Raise();
        shopUI.LerpToFacePosition();
    } else {
        shopUI.ResetCamToDefaultPos();
    }

    const auto& toggles = shopUI.mainToggleItemsList;
    const auto at = [&](ShopItemMainCategory category) -> MainToggleItem* {
        // The category's value is its place in the column. A category beyond the column's end, as
        // NONE (12) is in a column of 12, gives null.
        const int place = ValueOf(category);
        return place < static_cast<int>(toggles.size()) ? toggles[place].Ptr() : nullptr;
    };
    // The old row goes off before the new one comes on. When both are the same category, the
    // reverse order would leave its row hidden.
    if (MainToggleItem* before = at(previousCategory)) before->EnableSubToggles(false);
    if (MainToggleItem* now = at(selectedCategory)) now->EnableSubToggles(true);
    // All highlights go off first, so at most the selected category's stays lit, whatever was lit
    // before.
    for (const Ref<MainToggleItem>& main : toggles) {
        if (main && main->selectImage) main->selectImage->Hide();
    }
    if (MainToggleItem* now = at(selectedCategory); now && now->selectImage) now->selectImage->Show();

    if (shopUI.mainCategoryText) shopUI.mainCategoryText->SetText(CaptionOf(clickedMainCategory));
}

// Picks the item at a place of the selected category and brings the whole screen in line with it.
// The parameter hides the member of the same name until the member is set further down. Notices of
// a toggle going off are dropped, as are places outside the category's items.
void KavrinShop::SubCategoryToggleClicked(int toggleIndex, bool isOn) {
    if (!isOn) return;
    std::vector<ShopItem>* items = GetShopItemsByCategory(selectedCategory);
    if (!items || toggleIndex < 0 || toggleIndex >= static_cast<int>(items->size())) return;
    // Points into the category's vector, not at a copy, so changes to the row show through it.
    // Anything that makes that vector reallocate would leave the pointer dangling.
    selectedItem = &(*items)[toggleIndex];
    // This lookup goes by `item_1`, the place stored by the category click, and has its own range
    // checks because it does not use the vector found above.
    if (item_1 >= 0 && item_1 < static_cast<int>(shopItems.size()) &&
        toggleIndex < static_cast<int>(shopItems[item_1].items.size())) {
        subItem_1 = shopItems[item_1].items[toggleIndex].id;
    }

    const int place = ValueOf(selectedCategory);
    const MainToggleItem* main = place < static_cast<int>(shopUI.mainToggleItemsList.size())
                                     ? shopUI.mainToggleItemsList[place].Ptr()
                                     : nullptr;
    // Gives the marks of the toggle at a place, or null when the row is missing, too short or has
    // an empty slot. It does not test for a negative index; the range check above and the loop
    // below keep to 0 and up.
    const auto itemOf = [&](int index) -> Ref<ToggleItem> {
        if (!main || index >= static_cast<int>(main->subCategoryTogglesList.size())) return {};
        const Ref<Toggle>& toggle = main->subCategoryTogglesList[index];
        return toggle ? toggle->Get<ToggleItem>() : nullptr;
    };
    if (Ref<ToggleItem> clicked = itemOf(toggleIndex);
        clicked && clicked->ItemImage && CurrentSelectedItemImage) {
        // The large picture borrows the sprite from the clicked toggle's own icon.
        CurrentSelectedItemImage->SetSprite(clicked->ItemImage->GetSprite());
    }

    UpdateWatchAdData();
    Restart(ItemsSelect_VFX);
    if (characterRotator) characterRotator->ResetRotation();

    if (main) {
        for (int j = 0; j < static_cast<int>(main->subCategoryTogglesList.size()); ++j) {
            if (Ref<ToggleItem> item = itemOf(j)) item->Toggled(false);
        }
    }
    // `this->` is needed here, since the plain name is the parameter.
    this->toggleIndex = toggleIndex;
    if (Ref<ToggleItem> clicked = itemOf(toggleIndex)) clicked->Toggled(true);

    // The price in whole thousands, by integer division: 5000 gives "5 K", and 5500 does too.
    if (shopUI.coinsText) shopUI.coinsText->SetText(fmt::format("{} K", selectedItem->price / 1000));
    PlayCharacterShopAnimations();
    UpdateShopBasedOnSelectedItem(*selectedItem, toggleIndex);
}

// Shows an item on both figures. The hero's side hears of it by event, while the preview's
// updater, which subscribes to none of them, is called directly. `selectedCategory` must already
// be the item's own, because each branch here and the buttons' refresh depend on it.
void KavrinShop::UpdateShopBasedOnSelectedItem(ShopItem& item, int toggleIndex) {
    // Raised for every category, with false for melee, looks and bare fists, so that listeners
    // also learn when a ranged weapon is left.
    isRangedWeaponCategorySelectedEvent.Raise(IsRanged(selectedCategory));
    if (IsWeapon(selectedCategory)) {
        equipWeaponByIDEvent.Raise(item);
    } else if (IsLook(selectedCategory)) {
        // Only an owned and equipped item is recorded as worn; looking at any other leaves the
        // record alone. The record holds a copy, so later changes to the catalogue's row do not
        // reach it until it is assigned again.
        if (item.isBought && item.isEquipped) {
            for (ShopEquippedMasksAndSkins& worn : equippedMasksAndSkinsList) {
                if (worn.weaponCategory == selectedCategory) worn.shopItem = item;
            }
        }
        MaskAndSkinUpdater* preview = shopUI.maskAndMatUpdater.Ptr();
        if (selectedCategory == ShopItemMainCategory::MASK) {
            changeMaskEvent.Raise(item);
            if (preview) preview->EnableMaskByID(item);
        } else if (const SkinRoute* route = SkinRouteOf(selectedCategory)) {
            route->event->Raise(item, toggleIndex);
            // Calls the route's operation through its member pointer; for PANTHER and place 2 this
            // is `UpdatePantherMaterialByID(item, 2)`.
            if (preview) (preview->*route->show)(item, toggleIndex);
        }
    }
    // Repeats the category click's choice, because a click on an item toggle comes here without
    // passing through it.
    if (ShowsFace(selectedCategory)) {
        disableWeaponsEvent.Raise();
        shopUI.LerpToFacePosition();
    } else {
        shopUI.ResetCamToDefaultPos();
    }
    shopUI.UpdateDescription(&item);
    UpdateButtons(item);
}

// Not owned: the buy buttons show. Owned but not worn: only equip. Owned and worn: only unequip,
// and that just for masks and the robot's skins, so a worn weapon or form skin shows none of the
// four.
void KavrinShop::UpdateButtons(const ShopItem& item) {
    ShowButton(shopUI.buyButton_Coins, !item.isBought);
    // With the flag set the button is not touched at all, so it keeps whatever state it was given
    // elsewhere.
    if (!shopUI.notshowWatchadsButton) ShowButton(shopUI.buyButton_WatchAds, !item.isBought);
    ShowButton(shopUI.equipButton, item.isBought && !item.isEquipped);
    ShowButton(shopUI.unquipButton, HasUnequip(selectedCategory) && item.isBought && item.isEquipped);
}

void KavrinShop::PlayCharacterShopAnimations() {
    Animator* robot = shopUI.robotAnimator.Ptr();
    if (!robot) return;
    // Cleared for every category, so that going from RIFLE to PISTOL drops the rifle stance; the
    // long guns set it again below.
    if (robot->GetBool(KVConstants::RIFLE_EQUIPPED)) robot->SetBool(KVConstants::RIFLE_EQUIPPED, false);
    // A rifle trigger not yet used up would otherwise still be pending when another category's
    // pose is asked for.
    robot->ResetTrigger(KVConstants::SHOP_RIFLE_ANIMATION);
    switch (selectedCategory) {
        case ShopItemMainCategory::MELEE: robot->SetTrigger(KVConstants::SHOP_MELEE_ANIMATION); break;
        case ShopItemMainCategory::PISTOL: robot->SetTrigger(KVConstants::SHOP_PISTOL_ANIMATION); break;
        // The three long guns share one stance and one trigger.
        case ShopItemMainCategory::SMG:
        case ShopItemMainCategory::SHOTGUN:
        case ShopItemMainCategory::RIFLE:
            robot->SetBool(KVConstants::RIFLE_EQUIPPED, true);
            robot->SetTrigger(KVConstants::SHOP_RIFLE_ANIMATION);
            break;
        case ShopItemMainCategory::MASK: robot->SetTrigger(KVConstants::SHOP_FACE_ANIMATION); break;
        case ShopItemMainCategory::SKIN: robot->SetTrigger(KVConstants::SHOP_SKIN_ANIMATION); break;
        // The form skins and bare fists set no trigger. For the form skins the robot is hidden
        // anyway.
        default: break;
    }
}

// Refreshes the ownership marks on all item toggles by pairing catalogue and screen by place:
// category i with toggle i, item j with toggle j. Equipping plays no part in it.
void KavrinShop::LockedandSelect_fun() {
    // The shorter list sets the limit: with 13 categories and 12 toggles, the last category is
    // passed over.
    const int categories = std::min(shopItems.size(), shopUI.mainToggleItemsList.size());
    for (int i = 0; i < categories; ++i) {
        const MainToggleItem* main = shopUI.mainToggleItemsList[i].Ptr();
        if (!main) continue;
        const std::vector<ShopItem>& items = shopItems[i].items;
        const int rows = std::min(items.size(), main->subCategoryTogglesList.size());
        for (int j = 0; j < rows; ++j) {
            const Ref<Toggle>& toggle = main->subCategoryTogglesList[j];
            Ref<ToggleItem> marks = toggle ? toggle->Get<ToggleItem>() : nullptr;
            if (!marks) continue;
            // The two images are opposites: one shows on owned items, the other on the rest.
            if (marks->isBoughtImage) marks->isBoughtImage->SetActive(items[j].isBought);
            if (marks->selectedImage) marks->selectedImage->SetActive(!items[j].isBought);
        }
    }
}

// `val` is a step, not a target: 0.1 takes a position of 0.4 to 0.5. The sum is not limited here.
void KavrinShop::mainScrollViewPositionChanger(float val) {
    if (mainScrollRect) mainScrollRect->SetNormalizedPosition(mainScrollRect->NormalizedPosition() + val);
}

void KavrinShop::subScrollViewPositionChanger(float val) {
    if (subScrollRect) subScrollRect->SetNormalizedPosition(subScrollRect->NormalizedPosition() + val);
}

// This and the five methods below differ only in the trigger, "T1" to "T6", that they set on the
// same animator.
void KavrinShop::SetAnimator1() {
    if (Anim1) Anim1->SetTrigger("T1");
}
void KavrinShop::SetAnimator2() {
    if (Anim1) Anim1->SetTrigger("T2");
}
void KavrinShop::SetAnimator3() {
    if (Anim1) Anim1->SetTrigger("T3");
}
void KavrinShop::SetAnimator4() {
    if (Anim1) Anim1->SetTrigger("T4");
}
void KavrinShop::SetAnimator5() {
    if (Anim1) Anim1->SetTrigger("T5");
}
void KavrinShop::SetAnimator6() {
    if (Anim1) Anim1->SetTrigger("T6");
}

}  // namespace KVShop
