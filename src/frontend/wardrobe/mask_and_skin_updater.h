// Puts masks and skins on. Two of them: the shop's (`isShopUpdater`), which shows what the player browses on
// the preview models and keeps the worn look; and the hero's in the city, which registers with the shop at
// its start, copies the worn look, and follows the shop's mask and robot-skin events while it is open.
// The operations named "Bike" act on Lirra, those named "Truck" on the car.
#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/component.h"

class FacePropObject;
class MaterialSetting;
namespace KVShop {
struct ShopEquippedMasksAndSkins;
struct ShopItem;
}  // namespace KVShop

struct EquippedSkinIds {
    EquippedSkinIds(int current, int equipped) : equippedBikeSkinID(equipped), currentBikeSkinID(current) {}
    int equippedBikeSkinID = -1;
    int currentBikeSkinID = -1;
};

class MaskAndSkinUpdater : public Component {
public:
    static inline Event<const EquippedSkinIds&> bikeMatChangedEvent;

    std::vector<Ref<FacePropObject>> faceProps;
    Ref<FacePropObject> previousEnabledProp;
    // Set on the shop's; the hero's takes the shop's at its start.
    Ref<MaterialSetting> materialUpdater;
    bool isShopUpdater = false;
    // The equipped and the last shown skin of each form; -1 for none.
    int equippedSkinID = -1, currentSkinID = -1;
    int equippedBikeSkinID = -1, currentBikeSkinID = -1;
    int equippedTruckSkinID = -1, currentTruckSkinID = -1;
    int equippedPantherSkinID = -1, currentPantherSkinID = -1;
    int equippedCrocodileSkinID = -1, currentCrocodileSkinID = -1;
    int equippedEagleSkinID = -1, currentEagleSkinID = -1;
    std::string equippedMaskID;

    // Masks.
    void EnableMaskByID(const std::string& maskID);
    // The hero's shows the prop only for an owned mask.
    void EnableMaskByID(KVShop::ShopItem& selectedMask);
    void UnEquipMask();
    void UnEquipAllMasks();
    void CacheEnabledPropID(FacePropObject& enabledProp);
    void DisablePreviouslyEnabledMask();
    void ResetRobotMask();

    // Skins shown by the shop, applied without being remembered.
    void UpdateMaterialByID(KVShop::ShopItem& selectedSkinItem, int matID);
    void UpdateBikeMaterialByID(KVShop::ShopItem& selectedSkinItem, int bikeMatID);
    void UpdateTruckMaterialByID(KVShop::ShopItem& selectedSkinItem, int TruckMatID);
    void UpdatePantherMaterialByID(KVShop::ShopItem& selectedSkinItem, int matID);
    void UpdateCrocodileMaterialByID(KVShop::ShopItem& selectedSkinItem, int matID);
    void UpdateEagleMaterialByID(KVShop::ShopItem& selectedSkinItem, int matID);

    void UnEquipSkin();
    void UnEquipBikeSkin();
    void UnEquipTruckSkin();
    void UnEquipPantherSkin();
    void UnEquipCrocodileSkin();
    void UnEquipEagleSkin();

    // The shop's, as the shop closes: the equipped mask and skins again.
    void ResetSkinsAndMasks();
    // The hero's, as the shop closes.
    void ResetToPreviousSkin(bool shopEnabled);

    void InitMasksAndSkins(const std::vector<KVShop::ShopEquippedMasksAndSkins>& equippedMasksAndSkins);
    void UpdateMasksAndSkinsBasedOnSelectedIDS();
    void LoadDataForGP();
    void LoadData();
    void SaveData() {}
    void ResetGuns() {}
    void SetCurrentBikeSkinID(int cbsID) { currentBikeSkinID = cbsID; }
    void SetEquippedBikeSkinID(int ebsID) { equippedBikeSkinID = ebsID; }
    void UpdateGPBikeSkins(const EquippedSkinIds& equippedIDS);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    // The shop's, after a form skin: the hero's takes Lirra's values, and the change is announced.
    void ShopTail();
    // Shows a form's skin without remembering it in the setting; the updater's own fields note it as shown,
    // and as equipped when the item is owned and worn.
    using ApplySkin = void (MaterialSetting::*)(int, bool);
    void ShowSkin(const KVShop::ShopItem& item, int index, ApplySkin apply, int MaskAndSkinUpdater::*current,
                  int MaskAndSkinUpdater::*equipped);
};
