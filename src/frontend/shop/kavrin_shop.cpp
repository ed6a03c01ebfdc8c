// The shop's life, its stored ownership and the questions that others ask it.
#include "frontend/shop/kavrin_shop.h"

#include <fmt/format.h>

#include "core/flow/global_timer.h"
#include "core/helpers/helper_functions.h"
#include "core/loading/game_scene.h"
#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "frontend/menu/main_menu.h"
#include "frontend/shop/event_based_shop_button.h"
#include "frontend/shop/in_game_inventory.h"
#include "frontend/shop/open_shop_button.h"
#include "frontend/wardrobe/mask_and_skin_updater.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/spawn.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace KVShop {

void KavrinShop::OnCreate() {
    // The default pick runs on the first opening after every start.
    Settings::Delete(keys::DefaultPlayerChosen);
    if (!Instance) {
        Instance = *this;
        KeepAcrossScenes(Self());
    } else {
        Destroy(*this);
    }
    // Loaded first, because the inventory and the worn look below are both built from the items'
    // equipped flags.
    LoadData();
    if (shopUI.inGameInventory) shopUI.inGameInventory->InitInv();
    // Fills equippedMasksAndSkinsList, which the mask and skin updater is given next; in the other
    // order it would start from the scene's entries.
    WearEquippedLook();
    if (shopUI.maskAndMatUpdater) shopUI.maskAndMatUpdater->InitMasksAndSkins(equippedMasksAndSkinsList);
    LockedandSelect_fun();

    // Read once: a later fetch reaches the shop at the next start.
    if (MorvaneDataManager::Instance) {
        const ServerGameData& remote = RemoteData();
        // The order of this array fixes the place of each count in NumberOfVideosToUnlockItem, so
        // moving a line gives items each other's counts.
        const int counts[] = {
            remote.SSRobotRewardAdQty, remote.SSHoverRewardAdQty, remote.SSPantherRewardAdQty,
            remote.SSBikeRewardAdQty,  remote.SSBatRewardAdQty,   remote.SSBatCarRewardAdQty,
            remote.SSGun1RewardAdQty,  remote.SSGun2RewardAdQty,  remote.SSGun3RewardAdQty,
            remote.SSGun4RewardAdQty,  remote.SSGun5RewardAdQty};
        // The list grows to the 11 counts when it is shorter, so that the copy fits. A longer list
        // keeps its extra places unchanged.
        if (NumberOfVideosToUnlockItem.size() < std::size(counts))
            NumberOfVideosToUnlockItem.resize(std::size(counts));
        std::ranges::copy(counts, NumberOfVideosToUnlockItem.begin());
    }
}

void KavrinShop::OnStart() { Init_Shop(); }

void KavrinShop::OnEnable() {
    OpenShopButton::buttonClickedEvent.Add(*this, &KavrinShop::OpenShop);
    MainMenu::MainmenuClickedEvent.Add(*this, &KavrinShop::OpenShop);
    EventBasedShopButton::btnClickedEvent.Add(*this, &KavrinShop::EventBasedBtnClicked);
    if (shopUI.continueButton) shopUI.continueButton->Show();
}

void KavrinShop::OnDisable() {
    OpenShopButton::buttonClickedEvent.Remove(*this, &KavrinShop::OpenShop);
    MainMenu::MainmenuClickedEvent.Remove(*this, &KavrinShop::OpenShop);
    EventBasedShopButton::btnClickedEvent.Remove(*this, &KavrinShop::EventBasedBtnClicked);
}

// The secret mode's countdown, minutes and seconds of the hour.
void KavrinShop::OnUpdate() {
    if (!GlobalTimer::Instance) return;
    if (Modeselection_sm_Text) {
        const auto seconds = static_cast<long long>(GlobalTimer::Instance->currentGlobalTimer);
        // Whole hours drop out: 3725 seconds make 62 minutes, 62 % 60 leaves 2, and 3725 % 60
        // leaves 5, shown as 02:05.
        Modeselection_sm_Text->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
    }
    // Asked every frame, so an unlock while the shop is alive hides the countdown without an
    // event.
    if (Modeselection_sm && Settings::GetInt(keys::SecretModeUnlock) == 1) Modeselection_sm->Hide();
}

void KavrinShop::OnApplicationPause(bool paused) {
    // Saved on pause as well as on quit, since a mobile system may end a paused app without a quit
    // call.
    if (paused) SaveData();
}

void KavrinShop::OnApplicationQuit() { SaveData(); }

// A later equipped item of a category wins its entry; a category with none keeps what the scene gave it.
void KavrinShop::WearEquippedLook() {
    for (const ShopItemsClass& itemsClass : shopItems) {
        for (const ShopItem& item : itemsClass.items) {
            if (!item.isEquipped) continue;
            for (ShopEquippedMasksAndSkins& worn : equippedMasksAndSkinsList) {
                if (worn.weaponCategory == itemsClass.itemCategory) worn.shopItem = item;
            }
        }
    }
}

void KavrinShop::LoadData() {
    for (int c = 0; c < static_cast<int>(shopItems.size()); ++c) {
        std::vector<ShopItem>& items = shopItems[c].items;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            ShopItem& item = items[i];
            if (item.isBoughtByDefault) {
                // A default item comes back owned and equipped at every load, whatever was last
                // saved for it.
                item.isBought = item.isEquipped = true;
                Settings::SetInt(keys::IsBoughtByDefault(c, i), 1);
            } else {
                // The keys are built from the places of the category and the item, so reordering
                // the catalogue, or inserting before its end, would hand stored ownership to other
                // items.
                item.isBought = Settings::GetInt(keys::IsBought(c, i)) == 1;
                item.isEquipped = Settings::GetInt(keys::IsEquipped(c, i)) == 1;
            }
        }
    }
    if (shopUI.maskAndMatUpdater) shopUI.maskAndMatUpdater->LoadData();
    if (HelperFunctionsKV::IsGamplaySceneLoaded() && GPMaskAndMatUpdater)
        GPMaskAndMatUpdater->LoadDataForGP();
}

void KavrinShop::SaveData() {
    if (shopUI.maskAndMatUpdater) shopUI.maskAndMatUpdater->SaveData();
    for (int c = 0; c < static_cast<int>(shopItems.size()); ++c) {
        const std::vector<ShopItem>& items = shopItems[c].items;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            // Zeros are written too; otherwise an item that has been taken off would come back
            // equipped from an older save.
            Settings::SetInt(keys::IsBought(c, i), items[i].isBought ? 1 : 0);
            Settings::SetInt(keys::IsEquipped(c, i), items[i].isEquipped ? 1 : 0);
        }
    }
}

// Hands out the shop's own list, not a copy, and the inventory sets equipped flags through it.
// Null means that the catalogue lacks the category.
std::vector<ShopItem>* KavrinShop::GetShopItemsByCategory(ShopItemMainCategory category) {
    for (ShopItemsClass& itemsClass : shopItems) {
        if (itemsClass.itemCategory == category) return &itemsClass.items;
    }
    return nullptr;
}

// Takes the first equipped item, while WearEquippedLook ends on the last. The two agree as long as
// one item in a category carries the flag.
ShopItem* KavrinShop::GetEquipedItembyCategory(ShopItemMainCategory category) {
    std::vector<ShopItem>* items = GetShopItemsByCategory(category);
    if (!items) return nullptr;
    for (ShopItem& item : *items) {
        if (item.isEquipped) return &item;
    }
    return nullptr;
}

// True from the first bought item on, so one purchase is enough to bring up a category in the
// inventory.
bool KavrinShop::MoreThanOneItemsBoughtInThisCategory(ShopItemMainCategory category) const {
    for (const ShopItemsClass& itemsClass : shopItems) {
        if (itemsClass.itemCategory != category) continue;
        return std::ranges::any_of(itemsClass.items, &ShopItem::isBought);
    }
    return false;
}

// No value means that the catalogue lacks the category, and an empty list that nothing in it is
// owned. The first number of a pair is the item's place and the second is 0: with items 0 and 2
// bought, the result is {0, 0} and {2, 0}.
std::optional<std::vector<std::pair<int, int>>> KavrinShop::GetBoughtShopItemsIndexesByCategory(
    ShopItemMainCategory category) const {
    for (const ShopItemsClass& itemsClass : shopItems) {
        if (itemsClass.itemCategory != category) continue;
        std::vector<std::pair<int, int>> owned;
        for (int i = 0; i < static_cast<int>(itemsClass.items.size()); ++i) {
            if (itemsClass.items[i].isBought) owned.emplace_back(i, 0);
        }
        return owned;
    }
    return std::nullopt;
}

// Points at the inventory's own list, so changes made through it are seen there at once; null
// without an inventory.
std::vector<InventoryEquipedWeapon>* KavrinShop::GetInventoryEquippedWeapons() {
    return shopUI.inGameInventory ? &shopUI.inGameInventory->InventoryEquipedWeaponsList : nullptr;
}

bool KavrinShop::IsGamplaySceneLoaded() { return Scenes::CurrentName() == scene_names::GamePlayMain; }

}  // namespace KVShop
