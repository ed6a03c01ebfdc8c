// The shop screen's parts: the references that the shop drives (`ShopUI`), and the small components on its
// toggles and bars. The screen's column of category toggles holds the toggle of category p at place p; each
// has a row of item toggles, the item at place j on toggle j. Everything moves in real time, since the shop
// stops the game's.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class Animator;
class Button;
class HudPanelHandler;
class Image;
class InGameInventory;
class MaskAndSkinUpdater;
class Text;
class Toggle;
namespace Zorvik {
class CharacterInventory;
}

namespace KVShop {

enum class ShopItemMainCategory : int;
struct ItemUpgrades;
struct ShopItem;

// One bar under the description.
class UpgradeUIItem : public Component {
public:
    static constexpr float FillSeconds = 0.3f;

    Ref<Image> upgradeImage;
    Ref<Text> upgradeName;
    Ref<Image> upgradeImageFill;

    // The name at once; the fill eases to the value.
    void SetUI(const ItemUpgrades& upgrades);
};

struct UpgradesUI {
    std::vector<Ref<UpgradeUIItem>> allUpgradeUIItems;

    // As many bars as the list has upgrades are shown, the rest hidden.
    void SetUpgrades(const std::vector<ItemUpgrades>& upgradesList);
};

// On a category toggle.
class MainToggleItem : public Component {
public:
    ShopItemMainCategory category{};
    // Tinted by the weapon inventory screen.
    Ref<Image> weaponImage;
    Ref<Text> weaponText;
    // The highlight of the category shown.
    Ref<Image> selectImage;
    std::vector<Ref<Toggle>> subCategoryTogglesList;

    void EnableSubToggles(bool enable);
    // The weapon inventory's form: `toggleIndexes` from the shop's owned places, each mapped to 0.
    void EnableSubToggles(const std::vector<std::pair<int, int>>& toggleIndexes, bool enable,
                          int toggleToSwitchOn);
    // Stores the unlock index of the watch-advert unlock.
    void CurrentIndexUpdate(int i);
};

// On an item toggle.
class ToggleItem : public Component {
public:
    Ref<Image> isBoughtImage;
    // Shown while the item is not owned.
    Ref<Image> selectedImage;
    Ref<Image> ItemImage;

    void Toggled(bool /*isON*/) {}
    void IsBought(bool /*isBought*/) {}
};

struct ShopUI {
    // The screen's root, and what goes on and off with the shop (not with the weapon inventory).
    Ref<Object> shopUIParent;
    std::vector<Ref<Object>> othershopRelatedObjects;
    Ref<Object> inventoryPanel;
    // The preview models.
    Ref<Object> player, Lirra, Car, Panther, Crocodile, Eagle;
    Ref<Object> particlesInstantiatePoint;
    Template purchasedParticles;
    Ref<Text> coinsText;
    Ref<Text> mainCategoryText;
    Ref<Text> itemNameText, itemDescription;
    Ref<Text> itemPurchasedText;
    Ref<Object> ItemPurchasedBar;
    // While set, the buttons' refresh leaves the watch-advert button alone: the gun guide sets it.
    bool notshowWatchadsButton = false;
    Ref<Button> buyButton_Coins, buyButton_WatchAds, equipButton, unquipButton, continueButton, backButton,
        add10kCoinsTestBtn;
    Ref<Animator> robotAnimator;
    Ref<Zorvik::CharacterInventory> inventory;
    Ref<InGameInventory> inGameInventory;
    Ref<MaskAndSkinUpdater> maskAndMatUpdater;
    std::vector<Ref<MainToggleItem>> mainToggleItemsList;
    UpgradesUI upgradesUI;
    Ref<Object> cameraTransform, camDefaultPosition, camFacePosition;
    Ref<HudPanelHandler> hudPanel;

    void UpdateDescription(const ShopItem* item);
    // Over 0.2 s of real time, the shortest way round.
    void LerpToFacePosition();
    void ResetCamToDefaultPos();
    void EnableShopObjects(bool enable);
    // The robot for weapons, masks and its skins; a form's model for that form's skins.
    void EnablePlayerOrBike(ShopItemMainCategory category);
};

}  // namespace KVShop
