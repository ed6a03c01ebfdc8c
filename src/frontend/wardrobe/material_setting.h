// The skins: each form's list of texture sets, the shared materials that they are written into, and the skin
// that each form wears now. The shop's preview models and the hero's forms are drawn with these same
// materials, so a skin written here shows on both at once, and stays until another is written.
//
//     setting.UpdateMaterialByIndex(2, true);  // the robot's third skin, and remember it
#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

// One skin: the pictures of its three materials. Our materials have one texture each, where a richer shader
// would have three (colour, glow and detail) that a skin writes alike: here the one stands for the three.
struct MaterialData {
    TexturePtr bodyTexture, bodyTexture2, bodyTexture3;

    // The first material takes the second picture, the second the first, the third the third: where the
    // first and second are one material, the first picture is what it ends with.
    void UpdateBodyMat(Material& first, Material& second, Material& third) const;
    void UpdatewingsMat(Material& /*material*/) const {}
};

class MaterialSetting : public Component {
public:
    MaterialPtr PlayerRobot_Body, PlayerRobot_Arms, PlayerRobot_Wings;
    MaterialPtr Lirra_Body, Lirra_Legs;
    MaterialPtr Car_m, Panther_m, Crocodile_m, Eagle_m;
    MaterialData PlayerRobot_Default_Skin_Body;
    // By skin index, which is the item's place in its shop category.
    std::vector<MaterialData> RobotSkin, LirraSkin, CarSkin, PantherSkin, CrocodileSkin, EagleSkin;
    // What each form wears; -1 for none.
    int Robot_equippedSkinIndex = -1, Lirra_equippedSkinIndex = -1, Car_equippedSkinIndex = -1,
        Panther_equippedSkinIndex = -1, Crocodile_equippedSkinIndex = -1, Eagle_equippedSkinIndex = -1;

    // Applies a skin; with `updateEquippedSkinIndex` it is remembered as worn.
    void UpdateMaterialByIndex(int matIdex, bool updateEquippedSkinIndex);
    void UpdateBikeMaterialByIndex(int matIdex, bool updateEquippedSkinIndex);
    void UpdateTruckMaterialByIndex(int matIdex, bool updateEquippedSkinIndex);
    void UpdatePantherMaterialByIndex(int matIdex, bool updateEquippedSkinIndex);
    void UpdateCrocodileMaterialByIndex(int matIdex, bool updateEquippedSkinIndex);
    void UpdateEagleMaterialByIndex(int matIdex, bool updateEquippedSkinIndex);

    // Both put the robot's own skin on the robot; the other forms have none and keep theirs.
    void SetDefaultSkin_ToRobot();
    void SetDefaultBikeSkin();
    void SetDefaultTruckSkin() {}
    void SetDefaultPantherSkin() {}
    void SetDefaultCrocodileSkin() {}
    void SetDefaultEagleSkin() {}

    // The remembered skin again, or the default where there is one.
    void SetPreviousEquippedSkin();
    void SetBikePreviousEquippedSkin();
    void SetTruckPreviousEquippedSkin();
    void SetPantherPreviousEquippedSkin();
    void SetCrocodilePreviousEquippedSkin();
    void SetEaglePreviousEquippedSkin();

    void SetEquippedSkinIndex(int newIndex) { Robot_equippedSkinIndex = newIndex; }
    void SetEquippedBikeSkinIndex(int newIndex) { Lirra_equippedSkinIndex = newIndex; }
    void SetEquippedTruckSkinIndex(int newIndex) { Car_equippedSkinIndex = newIndex; }
    void SetEquippedPantherSkinIndex(int newIndex) { Panther_equippedSkinIndex = newIndex; }
    void SetEquippedCrocodileSkinIndex(int newIndex) { Crocodile_equippedSkinIndex = newIndex; }
    void SetEquippedEagleSkinIndex(int newIndex) { Eagle_equippedSkinIndex = newIndex; }

    // From stored keys that nothing writes.
    void LoadData();
};
