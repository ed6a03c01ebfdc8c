// The shop: the catalogue of everything the player can own, its stored ownership, and the screen that is both
// the main menu's hero selection and the shop that opens during play. One lives from the splash to the end;
// a second removes itself.
//
// Ownership is stored under "isBought" and "isEquipped" followed by the category's and the item's places.
// Every button action ends by saving, and a purchase's price and its item are stored in the same frame.
//
//     KavrinShop::Instance->OpenShop();
//     KavrinShop::Instance->UnlockRobotSkinNumber(1);  // a skin given by play
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frontend/shop/shop_item.h"
#include "frontend/shop/shop_ui.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

class Animator;
class CharacterRotator;
class Image;
class InGameInventory;
class MaskAndSkinUpdater;
class ScrollView;
class Text;
struct InventoryEquipedWeapon;

namespace KVShop {

enum class ShopButtonType { BUY_COINS, EQUIP, UNEQUIP, CONTINUE, BACK, BUY_WATCHAD };
enum class isScroll { Down = 0, Up = 1 };
// The scripted buttons' kinds.
enum class ShopEventBtnType { OPEN = 0, MAIN = 1, SUBCATEGORY = 2, CONTINUE = 3, BUY = 4 };

class KavrinShop : public Component {
public:
    static inline Ref<KavrinShop> Instance;

    // Open (true) and closed by continue, or by back during play (false).
    static inline Event<bool> shopEnabledEvent;
    // Back in the main menu; the closed event is not raised then.
    static inline Event<> shopBackPressedEvent;
    static inline Event<ShopItemMainCategory, ShopItem&> itemBoughtEvent;
    // The item shown, and its place in its category, which is the skin's index.
    static inline Event<ShopItem&, int> updateMaterialEvent;
    static inline Event<ShopItem&> changeMaskEvent;
    static inline Event<ShopItem&, int> updateBikeMaterialEvent;
    static inline Event<ShopItem&, int> updateTruckMaterialEvent;
    static inline Event<ShopItem&, int> updatepantherMaterialEvent;
    static inline Event<ShopItem&, int> updateCrocodileMaterialEvent;
    static inline Event<ShopItem&, int> updateEagleMaterialEvent;
    static inline Event<> unequipSkin;
    static inline Event<> unequipMaskEvent;
    static inline Event<> disableWeaponsEvent;
    static inline Event<ShopItem&> equipWeaponByIDEvent;
    static inline Event<bool> isRangedWeaponCategorySelectedEvent;

    // The catalogue: the class at place p is of category p, for p = 0..12, ten items at most each.
    std::vector<ShopItemsClass> shopItems;
    // The worn look, one entry for each look category.
    std::vector<ShopEquippedMasksAndSkins> equippedMasksAndSkinsList;
    ShopUI shopUI;
    Ref<InGameInventory> shopInventory;

    ShopItemMainCategory selectedCategory = ShopItemMainCategory::MELEE;
    ShopItemMainCategory previousCategory = ShopItemMainCategory::MELEE;
    // Into `shopItems`; empty until something is shown.
    ShopItem* selectedItem = nullptr;
    int toggleIndex = 0;
    // The hero's updater in the city, which registers itself at its start.
    Ref<MaskAndSkinUpdater> GPMaskAndMatUpdater;
    Ref<Object> ItemsSelect_VFX;
    Ref<CharacterRotator> characterRotator;
    // The scroll hint's arrow, with an animator that has the triggers "up" and "Down".
    Ref<Object> DowteenScrool;
    Ref<ScrollView> mainScrollRect, subScrollRect;
    Ref<Text> ThisItemWatchedVideoText;
    // Adverts needed, by unlock index; 0 to 10 come from the remote record at creation.
    std::vector<int> NumberOfVideosToUnlockItem = std::vector<int>(11, 2);
    int CurrentWatchedVideosthisItem = 0;
    // The category value of the category last switched on, and the id of the item shown.
    int item_1 = 0;
    std::string subItem_1;
    Ref<Object> InfoPanal;
    Ref<Text> HeadingText, ItemInfoText, CurrentAdsInfoText;
    Ref<Image> CurrentSelectedItemImage;
    Ref<Animator> Anim1;
    // The secret mode's countdown on the mode selection.
    Ref<Object> Modeselection_sm;
    Ref<Text> Modeselection_sm_Text;

    // Queries. An empty result where the catalogue lacks the category.
    std::vector<ShopItem>* GetShopItemsByCategory(ShopItemMainCategory category);
    ShopItem* GetEquipedItembyCategory(ShopItemMainCategory category);
    // True as soon as one is bought.
    bool MoreThanOneItemsBoughtInThisCategory(ShopItemMainCategory category) const;
    // Each bought item's place, mapped to 0; none where the catalogue lacks the category.
    std::optional<std::vector<std::pair<int, int>>> GetBoughtShopItemsIndexesByCategory(
        ShopItemMainCategory category) const;
    ShopItemMainCategory GetSelectedCategory() const { return selectedCategory; }
    ShopItemMainCategory GetPreviousCategory() const { return previousCategory; }
    std::vector<InventoryEquipedWeapon>* GetInventoryEquippedWeapons();
    static bool IsGamplaySceneLoaded();

    // Persistence.
    void LoadData();
    void SaveData();

    // Actions.
    void OpenShop();
    void ShopButtonClicked(ShopButtonType shopBtnType);
    void EventBasedBtnClicked(ShopEventBtnType btnType, float delay);
    // Negative for a price. The shop's coin handler stores it.
    void AddToCoins(int price);
    // The shown item becomes owned and equipped.
    void BuyItem();
    void UpdateWatchAdData();
    void UnlockifWatchVideoCompleted();
    void ShopUnlockItemONWatchAd();
    void UnlockPantherTutorial();
    void UnlockRobotSkinNumber(int Skin);
    void UnlockLirraSkinNumber(int Skin);
    void ShopBack();
    void ShopBtnRig_alfa(uint8_t alpha);
    void UnselcetToggle(bool isOn, int Subtoggle);
    void mainItmem_Toggle();
    void SubCategry_Toggle();
    void TestFunTutorial();
    void Tutorial_SubCat_fun();
    void Buy_tutorial();
    void Back_Tutorial();
    void UpdateButtonsGP();
    void UpdateButtonsTextMM();
    void PlayScrollHintAnimation(isScroll scroll);
    void DisableAmimation();
    void HideAnimator_fun() {}
    void EquipBoughtWeaponManually();
    void EquipCurrentInventoryWeapon(const std::string& weaponID, ShopItemMainCategory cat,
                                     Sprite weaponSprite);
    void ResetMasksAndSkinIfNotBoughtOrEquipped();

    // Selection and preview.
    void Init_Shop();
    void MainToggleClicked(ShopItemMainCategory clickedMainCategory, bool isOn);
    void SubCategoryToggleClicked(int toggleIndex, bool isOn);
    void UpdateShopBasedOnSelectedItem(ShopItem& selectedItem, int toggleIndex);
    void UpdateButtons(const ShopItem& selectedItem);
    void PlayCharacterShopAnimations();
    void LockedandSelect_fun();
    void mainScrollViewPositionChanger(float val);
    void subScrollViewPositionChanger(float val);
    void SetAnimator1();
    void SetAnimator2();
    void SetAnimator3();
    void SetAnimator4();
    void SetAnimator5();
    void SetAnimator6();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void WearEquippedLook();
    void ShowInWornLook(ShopItem& item);
    // The item at `toggleIndex` in the class at the selected category's place.
    int SelectedPrice() const;
    void ClearEquippedOfSelectedCategory();
    // True once the coin handler has stored the lower total.
    bool PayFor(int price);
    int VideosNeeded(int unlockIndex) const;
    // A gift: the category and the item shown, then bought.
    void Grant(ShopItemMainCategory category, int item);
};

}  // namespace KVShop

using KVShop::KavrinShop;
