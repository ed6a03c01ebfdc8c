/*
 * Puts masks and skins on a figure and remembers which are equipped. `isShopUpdater` parts two
 * roles: the shop's preview is called directly by the shop, while the hero's updater follows the
 * shop's events and copies its starting state from the preview. Both then work through the same
 * `materialUpdater`. Trying something on changes the look and the current id, but the equipped id
 * changes only for an item that is bought and equipped. An equipped skin of -1, or an empty mask
 * id, means that none is worn.
 */
#include "frontend/wardrobe/mask_and_skin_updater.h"

#include "frontend/shop/kavrin_shop.h"
#include "frontend/shop/shop_item.h"
#include "frontend/wardrobe/face_prop_object.h"
#include "frontend/wardrobe/material_setting.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"

namespace {

using KVShop::ShopItem;
using KVShop::ShopItemMainCategory;

// `EnableMaskByID` is overloaded, so the cast picks the form that takes an item. Subscribing and
// unsubscribing share this constant and so name the same method.
constexpr auto EnableMaskForItem =
    static_cast<void (MaskAndSkinUpdater::*)(ShopItem&)>(&MaskAndSkinUpdater::EnableMaskByID);

// An empty reference counts as not shown, so callers need no test of their own.
bool IsShown(const Ref<FacePropObject>& prop) { return prop && prop->Self().IsShown(); }

void HideProp(const Ref<FacePropObject>& prop) {
    if (prop) prop->Self().Hide();
}

// A skin's index is the digit at `place` of its id.
int SkinIndexIn(const std::string& id, size_t place) {
    // An id that is too short is logged and gives -1, the same value as no skin, so the restoring
    // code skips it.
    if (place >= id.size()) {
        Log::Error("The skin \"{}\" has no digit at {}", id, place);
        return -1;
    }
    // Turns the character into its number: '3' gives 3. Only one character is read, so the indexes
    // run from 0 to 9.
    return id[place] - '0';
}

bool OwnedAndEquipped(const ShopItem& item) { return item.isBought && item.isEquipped; }

}  // namespace

void MaskAndSkinUpdater::OnEnable() {
    // The preview stays out of the events because the shop calls it directly; subscribed as well,
    // it would handle each choice twice.
    if (isShopUpdater) return;
    FacePropObject::onEnabledEvent.Add(*this, &MaskAndSkinUpdater::CacheEnabledPropID);
    KavrinShop::changeMaskEvent.Add(*this, EnableMaskForItem);
    KavrinShop::updateMaterialEvent.Add(*this, &MaskAndSkinUpdater::UpdateMaterialByID);
    KavrinShop::unequipSkin.Add(*this, &MaskAndSkinUpdater::UnEquipSkin);
    KavrinShop::unequipMaskEvent.Add(*this, &MaskAndSkinUpdater::UnEquipMask);
    KavrinShop::shopEnabledEvent.Add(*this, &MaskAndSkinUpdater::ResetToPreviousSkin);
}

// Must mirror `OnEnable` pair for pair. The events are static and outlive this object's enabled
// state, so a handler left behind would still be called.
void MaskAndSkinUpdater::OnDisable() {
    if (isShopUpdater) return;
    FacePropObject::onEnabledEvent.Remove(*this, &MaskAndSkinUpdater::CacheEnabledPropID);
    KavrinShop::changeMaskEvent.Remove(*this, EnableMaskForItem);
    KavrinShop::updateMaterialEvent.Remove(*this, &MaskAndSkinUpdater::UpdateMaterialByID);
    KavrinShop::unequipSkin.Remove(*this, &MaskAndSkinUpdater::UnEquipSkin);
    KavrinShop::unequipMaskEvent.Remove(*this, &MaskAndSkinUpdater::UnEquipMask);
    KavrinShop::shopEnabledEvent.Remove(*this, &MaskAndSkinUpdater::ResetToPreviousSkin);
}

void MaskAndSkinUpdater::OnStart() {
    if (isShopUpdater) return;
    KavrinShop* shop = KavrinShop::Instance.Ptr();
    if (!shop) return;
    // Registers this updater as the hero's, which is how the preview's `ShopTail` finds it.
    shop->GPMaskAndMatUpdater = *this;
    if (shop->shopUI.maskAndMatUpdater) materialUpdater = shop->shopUI.maskAndMatUpdater->materialUpdater;
    // Copies from the preview, so the preview's ids should be filled in by this time.
    LoadDataForGP();
}

// Masks

void MaskAndSkinUpdater::EnableMaskByID(const std::string& maskID) {
    // Visits every prop, so that the one asked for is the only one left showing. An id that
    // matches none leaves the face bare.
    for (const Ref<FacePropObject>& prop : faceProps) {
        if (!prop) continue;
        if (prop->shopID == maskID) {
            // Must come before the showing. For the hero, `Show` leads through the prop's event to
            // `CacheEnabledPropID`, which replaces `previousEnabledProp` with the new mask.
            if (IsShown(previousEnabledProp)) HideProp(previousEnabledProp);
            prop->Self().Show();
        } else {
            HideProp(prop);
        }
    }
    // Stored even if no prop had this id.
    equippedMaskID = maskID;
}

// The shop's form, used for trying on as well as for wearing. The preview shows any mask, the hero
// only a bought one. For the hero, selecting a mask that is not owned still takes the others off,
// so the face is bare meanwhile.
void MaskAndSkinUpdater::EnableMaskByID(ShopItem& selectedMask) {
    for (const Ref<FacePropObject>& prop : faceProps) {
        if (!prop) continue;
        if (prop->shopID != selectedMask.id) {
            HideProp(prop);
            continue;
        }
        if (IsShown(previousEnabledProp)) HideProp(previousEnabledProp);
        if (isShopUpdater) {
            prop->Self().Show();
            // The preview does not hear the props' event, so it has to remember the mask itself;
            // the hero's updater gets this from `CacheEnabledPropID`.
            previousEnabledProp = prop;
        } else if (selectedMask.isBought) {
            // The hero tries on only what is owned.
            prop->Self().Show();
        }
    }
    // A mask merely tried on leaves the equipped id alone, so `ResetRobotMask` can bring the worn
    // one back.
    if (OwnedAndEquipped(selectedMask)) equippedMaskID = selectedMask.id;
}

void MaskAndSkinUpdater::UnEquipMask() {
    // Works only on the hero, and only once some mask has been shown; before that there is nothing
    // to take off.
    if (isShopUpdater || !previousEnabledProp) return;
    const std::string& worn = previousEnabledProp->shopID;
    for (const Ref<FacePropObject>& prop : faceProps) {
        if (!prop || prop->shopID != worn) continue;
        if (IsShown(prop)) HideProp(prop);
        // Stops at the first prop with the id, whether or not it was showing.
        return;
    }
}

void MaskAndSkinUpdater::UnEquipAllMasks() {
    for (const Ref<FacePropObject>& prop : faceProps) {
        if (IsShown(prop)) HideProp(prop);
    }
}

// Runs on the hero's updater whenever a prop announces itself, so masks shown by other code are
// remembered as well.
void MaskAndSkinUpdater::CacheEnabledPropID(FacePropObject& enabledProp) {
    previousEnabledProp = enabledProp;
}

void MaskAndSkinUpdater::DisablePreviouslyEnabledMask() { HideProp(previousEnabledProp); }

void MaskAndSkinUpdater::ResetRobotMask() {
    // No equipped mask means a bare face, so whatever was tried on is taken off as well.
    if (equippedMaskID.empty()) {
        UnEquipAllMasks();
    } else {
        EnableMaskByID(equippedMaskID);
    }
}

// Skins shown by the shop

void MaskAndSkinUpdater::ShowSkin(const ShopItem& item, int index, ApplySkin apply,
                                  int MaskAndSkinUpdater::*current, int MaskAndSkinUpdater::*equipped) {
    // The shared body of the six skin methods; the member pointers choose the painting method and
    // the two ids. For Lirra's skin 3 it calls `UpdateBikeMaterialByIndex(3, false)` and sets
    // `currentBikeSkinID` to 3. Without a `materialUpdater` the ids are still kept.
    if (materialUpdater) (*materialUpdater.*apply)(index, false);
    this->*current = index;
    // `equippedBikeSkinID`, in the same example, becomes 3 only if the item is bought and
    // equipped; otherwise it keeps the skin to return to.
    if (OwnedAndEquipped(item)) this->*equipped = index;
}

// Runs on both updaters, by event on the hero's and by direct call on the preview's, so it needs
// no `ShopTail` to pass the result on.
void MaskAndSkinUpdater::UpdateMaterialByID(ShopItem& selectedSkinItem, int matID) {
    ShowSkin(selectedSkinItem, matID, &MaterialSetting::UpdateMaterialByIndex,
             &MaskAndSkinUpdater::currentSkinID, &MaskAndSkinUpdater::equippedSkinID);
}

// "Bike" in these names means Lirra, the VEHICLES category.
void MaskAndSkinUpdater::UpdateBikeMaterialByID(ShopItem& selectedSkinItem, int bikeMatID) {
    ShowSkin(selectedSkinItem, bikeMatID, &MaterialSetting::UpdateBikeMaterialByIndex,
             &MaskAndSkinUpdater::currentBikeSkinID, &MaskAndSkinUpdater::equippedBikeSkinID);
    ShopTail();
}

// "Truck" in these names means the car, the VEHICLES2 category.
void MaskAndSkinUpdater::UpdateTruckMaterialByID(ShopItem& selectedSkinItem, int TruckMatID) {
    ShowSkin(selectedSkinItem, TruckMatID, &MaterialSetting::UpdateTruckMaterialByIndex,
             &MaskAndSkinUpdater::currentTruckSkinID, &MaskAndSkinUpdater::equippedTruckSkinID);
    ShopTail();
}

void MaskAndSkinUpdater::UpdatePantherMaterialByID(ShopItem& selectedSkinItem, int matID) {
    ShowSkin(selectedSkinItem, matID, &MaterialSetting::UpdatePantherMaterialByIndex,
             &MaskAndSkinUpdater::currentPantherSkinID, &MaskAndSkinUpdater::equippedPantherSkinID);
    ShopTail();
}

void MaskAndSkinUpdater::UpdateCrocodileMaterialByID(ShopItem& selectedSkinItem, int matID) {
    ShowSkin(selectedSkinItem, matID, &MaterialSetting::UpdateCrocodileMaterialByIndex,
             &MaskAndSkinUpdater::currentCrocodileSkinID, &MaskAndSkinUpdater::equippedCrocodileSkinID);
    ShopTail();
}

void MaskAndSkinUpdater::UpdateEagleMaterialByID(ShopItem& selectedSkinItem, int matID) {
    ShowSkin(selectedSkinItem, matID, &MaterialSetting::UpdateEagleMaterialByIndex,
             &MaskAndSkinUpdater::currentEagleSkinID, &MaskAndSkinUpdater::equippedEagleSkinID);
    ShopTail();
}

// Every form skin ends by telling the hero's updater Lirra's skin, whichever form it was for.
void MaskAndSkinUpdater::ShopTail() {
    // The hero's updater does not subscribe to the form skins' events, so the preview hands the
    // ids over here. On the hero's own updater there is nobody to tell.
    if (!isShopUpdater) return;
    if (KavrinShop* shop = KavrinShop::Instance.Ptr(); shop && shop->GPMaskAndMatUpdater) {
        // Only the numbers are copied; no material is applied by this. After a panther skin,
        // Lirra's ids are simply sent again unchanged.
        shop->GPMaskAndMatUpdater->currentBikeSkinID = currentBikeSkinID;
        shop->GPMaskAndMatUpdater->equippedBikeSkinID = equippedBikeSkinID;
    }
    // Raised even when no hero's updater is registered.
    bikeMatChangedEvent.Raise(EquippedSkinIds(currentBikeSkinID, equippedBikeSkinID));
}

// Taking a skin off: only the robot, and Lirra through the robot, have a look to go back to.

void MaskAndSkinUpdater::UnEquipSkin() {
    // Without a `materialUpdater` nothing changes, not even the id, so the two records of the
    // equipped skin cannot drift apart here.
    if (!materialUpdater) return;
    equippedSkinID = -1;
    // The index is held twice, here and in `materialUpdater`, and both must be cleared:
    // `ResetSkinsAndMasks` goes by this object's id, while `ResetToPreviousSkin` passes none and
    // leaves the choice to `materialUpdater`.
    materialUpdater->Robot_equippedSkinIndex = -1;
    materialUpdater->SetDefaultSkin_ToRobot();
}

void MaskAndSkinUpdater::UnEquipBikeSkin() {
    if (!materialUpdater) return;
    equippedBikeSkinID = -1;
    materialUpdater->Lirra_equippedSkinIndex = -1;
    materialUpdater->SetDefaultBikeSkin();
}

// Clears only the two records. The car keeps the material that it shows until another is applied;
// the three methods below do the same for their forms.
void MaskAndSkinUpdater::UnEquipTruckSkin() {
    if (!materialUpdater) return;
    equippedTruckSkinID = -1;
    materialUpdater->Car_equippedSkinIndex = -1;
}

void MaskAndSkinUpdater::UnEquipPantherSkin() {
    if (!materialUpdater) return;
    equippedPantherSkinID = -1;
    materialUpdater->Panther_equippedSkinIndex = -1;
}

void MaskAndSkinUpdater::UnEquipCrocodileSkin() {
    if (!materialUpdater) return;
    equippedCrocodileSkinID = -1;
    materialUpdater->Crocodile_equippedSkinIndex = -1;
}

void MaskAndSkinUpdater::UnEquipEagleSkin() {
    if (!materialUpdater) return;
    equippedEagleSkinID = -1;
    materialUpdater->Eagle_equippedSkinIndex = -1;
}

// Restoring

void MaskAndSkinUpdater::ResetSkinsAndMasks() {
    ResetRobotMask();
    if (!materialUpdater) return;
    MaterialSetting& setting = *materialUpdater;
    // For the robot and Lirra, -1 has to be acted on: without the default skin, the one tried on
    // would stay.
    if (equippedSkinID == -1) {
        setting.SetDefaultSkin_ToRobot();
    } else {
        setting.UpdateMaterialByIndex(equippedSkinID, false);
    }
    if (equippedBikeSkinID == -1) {
        setting.SetDefaultBikeSkin();
    } else {
        setting.UpdateBikeMaterialByIndex(equippedBikeSkinID, false);
    }
    // The other forms have no default to apply, so -1 leaves them as they are.
    if (equippedTruckSkinID != -1) setting.UpdateTruckMaterialByIndex(equippedTruckSkinID, true);
    if (equippedCrocodileSkinID != -1) setting.UpdateCrocodileMaterialByIndex(equippedCrocodileSkinID, true);
    if (equippedPantherSkinID != -1) setting.UpdatePantherMaterialByIndex(equippedPantherSkinID, true);
    if (equippedEagleSkinID != -1) setting.UpdateEagleMaterialByIndex(equippedEagleSkinID, true);
}

void MaskAndSkinUpdater::ResetToPreviousSkin(bool shopEnabled) {
    // Acts for the hero, and only when the event reports the shop closing; with `shopEnabled` true
    // it returns.
    if (isShopUpdater || shopEnabled || !materialUpdater) return;
    MaterialSetting& setting = *materialUpdater;
    setting.SetPreviousEquippedSkin();
    setting.SetBikePreviousEquippedSkin();
    setting.SetTruckPreviousEquippedSkin();
    setting.SetPantherPreviousEquippedSkin();
    setting.SetCrocodilePreviousEquippedSkin();
    setting.SetEaglePreviousEquippedSkin();
}

// At creation and load

void MaskAndSkinUpdater::InitMasksAndSkins(
    const std::vector<KVShop::ShopEquippedMasksAndSkins>& equippedMasksAndSkins) {
    for (const KVShop::ShopEquippedMasksAndSkins& entry : equippedMasksAndSkins) {
        // A category in which nothing is worn has no item or an empty id, and keeps the id that
        // the updater already had.
        if (!entry.shopItem || entry.shopItem->id.empty()) continue;
        const std::string& id = entry.shopItem->id;
        // A mask is kept by its whole id, a skin by one digit of it. That digit is at place 1 in
        // Lirra's ids and at place 2 in the others, so an id of another shape would need its own
        // place here.
        switch (entry.weaponCategory) {
            case ShopItemMainCategory::MASK: equippedMaskID = id; break;
            case ShopItemMainCategory::SKIN: equippedSkinID = SkinIndexIn(id, 2); break;
            case ShopItemMainCategory::VEHICLES: equippedBikeSkinID = SkinIndexIn(id, 1); break;
            case ShopItemMainCategory::VEHICLES2: equippedTruckSkinID = SkinIndexIn(id, 2); break;
            case ShopItemMainCategory::PANTHER: equippedPantherSkinID = SkinIndexIn(id, 2); break;
            case ShopItemMainCategory::CROCODILE: equippedCrocodileSkinID = SkinIndexIn(id, 2); break;
            case ShopItemMainCategory::EAGLE: equippedEagleSkinID = SkinIndexIn(id, 2); break;
            default: break;
        }
    }
    // Applied once after the loop, when all the ids are in.
    UpdateMasksAndSkinsBasedOnSelectedIDS();
}

void MaskAndSkinUpdater::UpdateMasksAndSkinsBasedOnSelectedIDS() {
    // Comes before the test below because masks do not need the `materialUpdater`.
    if (!equippedMaskID.empty()) EnableMaskByID(equippedMaskID);
    if (!materialUpdater) return;
    MaterialSetting& setting = *materialUpdater;
    // Written even when it is -1, so that no older index stays behind. The calls further down skip
    // -1, because it is not a skin's place.
    setting.Robot_equippedSkinIndex = equippedSkinID;
    setting.Lirra_equippedSkinIndex = equippedBikeSkinID;
    setting.Car_equippedSkinIndex = equippedTruckSkinID;
    setting.Panther_equippedSkinIndex = equippedPantherSkinID;
    setting.Crocodile_equippedSkinIndex = equippedCrocodileSkinID;
    setting.Eagle_equippedSkinIndex = equippedEagleSkinID;
    if (equippedSkinID != -1) setting.UpdateMaterialByIndex(equippedSkinID, true);
    if (equippedBikeSkinID != -1) setting.UpdateBikeMaterialByIndex(equippedBikeSkinID, true);
    if (equippedTruckSkinID != -1) setting.UpdateTruckMaterialByIndex(equippedTruckSkinID, true);
    if (equippedPantherSkinID != -1) setting.UpdatePantherMaterialByIndex(equippedPantherSkinID, true);
    if (equippedCrocodileSkinID != -1) setting.UpdateCrocodileMaterialByIndex(equippedCrocodileSkinID, true);
    if (equippedEagleSkinID != -1) setting.UpdateEagleMaterialByIndex(equippedEagleSkinID, true);
}

// Makes the hero look like the preview. Without a shop or a preview it returns early and the hero
// keeps its own ids.
void MaskAndSkinUpdater::LoadDataForGP() {
    if (isShopUpdater) return;
    KavrinShop* shop = KavrinShop::Instance.Ptr();
    MaskAndSkinUpdater* worn = shop ? shop->shopUI.maskAndMatUpdater.Ptr() : nullptr;
    if (!worn) return;
    // From here on both updaters paint through the same object.
    materialUpdater = worn->materialUpdater;
    equippedMaskID = worn->equippedMaskID;
    equippedSkinID = worn->equippedSkinID;
    equippedBikeSkinID = worn->equippedBikeSkinID;
    equippedTruckSkinID = worn->equippedTruckSkinID;
    equippedPantherSkinID = worn->equippedPantherSkinID;
    equippedCrocodileSkinID = worn->equippedCrocodileSkinID;
    equippedEagleSkinID = worn->equippedEagleSkinID;
    // Comes last, since it applies the ids copied above.
    UpdateMasksAndSkinsBasedOnSelectedIDS();
}

// Like `UpdateMasksAndSkinsBasedOnSelectedIDS`, but for skins it only records the equipped indexes
// and applies no material.
void MaskAndSkinUpdater::LoadData() {
    if (!equippedMaskID.empty()) EnableMaskByID(equippedMaskID);
    if (!materialUpdater) return;
    materialUpdater->Robot_equippedSkinIndex = equippedSkinID;
    materialUpdater->Lirra_equippedSkinIndex = equippedBikeSkinID;
    materialUpdater->Car_equippedSkinIndex = equippedTruckSkinID;
    materialUpdater->Panther_equippedSkinIndex = equippedPantherSkinID;
    materialUpdater->Crocodile_equippedSkinIndex = equippedCrocodileSkinID;
    materialUpdater->Eagle_equippedSkinIndex = equippedEagleSkinID;
}

// Takes over the two numbers only; Lirra is not repainted by this.
void MaskAndSkinUpdater::UpdateGPBikeSkins(const EquippedSkinIds& equippedIDS) {
    currentBikeSkinID = equippedIDS.currentBikeSkinID;
    equippedBikeSkinID = equippedIDS.equippedBikeSkinID;
}
