/*
 * Paints a form's skin into shared materials. Each per-form method bundles its skin list, its
 * materials and its remembered index into a FormSkins and hands it to Apply, which checks them
 * before anything is written. The six forms all pass PlayerRobot_Wings as their third material, so
 * the skin applied last decides that picture. LoadData fills the remembered indexes and applies
 * them, and the methods that bring back the previous skin apply them again.
 */
#include "frontend/wardrobe/material_setting.h"

#include <algorithm>

#include "core/settings/keys.h"
#include "platform/base/log.h"
#include "platform/storage/settings.h"

namespace {

// The shader of these materials has one picture where a richer one would have three (its colour, its glow and
// its detail): writing the one texture stands for writing all three.
void Paint(Material& material, const TexturePtr& picture) { material.texture = picture; }

// A form's list, its materials and its remembered index.
struct FormSkins {
    const std::vector<MaterialData>& list;
    Material* first;
    // May be the same material as the first, as it is for the car, panther, crocodile and eagle.
    Material* second;
    Material* third;
    // A reference to the setting's own field, so that Apply can change what the form is remembered
    // to wear.
    int& equippedIndex;
    const char* form;
};

// Either writes all three materials or changes nothing. With a list of three skins, 0 to 2 pass; 3
// and -1 are logged and refused, so callers test for the "none" value of -1 beforehand.
void Apply(const FormSkins& form, int index, bool remember) {
    if (index < 0 || index >= static_cast<int>(form.list.size())) {
        Log::Error("The {} has no skin {}: its list holds {}", form.form, index, form.list.size());
        return;
    }
    // All three are tested before the first is written, so a form is never left half painted.
    if (!form.first || !form.second || !form.third) {
        Log::Error("The {}'s materials are not all set", form.form);
        return;
    }
    form.list[static_cast<size_t>(index)].UpdateBodyMat(*form.first, *form.second, *form.third);
    // Comes after both checks, so a refused index never replaces the remembered one.
    if (remember) form.equippedIndex = index;
}

}  // namespace

void MaterialData::UpdateBodyMat(Material& first, Material& second, Material& third) const {
    Paint(first, bodyTexture2);
    // Must follow the first write: where both are one material, the later picture is the one that
    // stays.
    Paint(second, bodyTexture);
    Paint(third, bodyTexture3);
}

void MaterialSetting::UpdateMaterialByIndex(int matIdex, bool updateEquippedSkinIndex) {
    Apply({RobotSkin, PlayerRobot_Body.get(), PlayerRobot_Arms.get(), PlayerRobot_Wings.get(),
           Robot_equippedSkinIndex, "robot"},
          matIdex, updateEquippedSkinIndex);
}

void MaterialSetting::UpdateBikeMaterialByIndex(int matIdex, bool updateEquippedSkinIndex) {
    Apply({LirraSkin, Lirra_Body.get(), Lirra_Legs.get(), PlayerRobot_Wings.get(), Lirra_equippedSkinIndex,
           "Lirra"},
          matIdex, updateEquippedSkinIndex);
}

void MaterialSetting::UpdateTruckMaterialByIndex(int matIdex, bool updateEquippedSkinIndex) {
    // The car has one material and passes it twice, so of a skin's first two pictures only
    // bodyTexture remains on it.
    Apply({CarSkin, Car_m.get(), Car_m.get(), PlayerRobot_Wings.get(), Car_equippedSkinIndex, "car"}, matIdex,
          updateEquippedSkinIndex);
}

void MaterialSetting::UpdatePantherMaterialByIndex(int matIdex, bool updateEquippedSkinIndex) {
    Apply({PantherSkin, Panther_m.get(), Panther_m.get(), PlayerRobot_Wings.get(), Panther_equippedSkinIndex,
           "panther"},
          matIdex, updateEquippedSkinIndex);
}

void MaterialSetting::UpdateCrocodileMaterialByIndex(int matIdex, bool updateEquippedSkinIndex) {
    Apply({CrocodileSkin, Crocodile_m.get(), Crocodile_m.get(), PlayerRobot_Wings.get(),
           Crocodile_equippedSkinIndex, "crocodile"},
          matIdex, updateEquippedSkinIndex);
}

void MaterialSetting::UpdateEagleMaterialByIndex(int matIdex, bool updateEquippedSkinIndex) {
    Apply(
        {EagleSkin, Eagle_m.get(), Eagle_m.get(), PlayerRobot_Wings.get(), Eagle_equippedSkinIndex, "eagle"},
        matIdex, updateEquippedSkinIndex);
}

// The default skin is in no list and has no index, so it goes round Apply and needs its own test
// of the materials. The remembered index is left as it is.
void MaterialSetting::SetDefaultSkin_ToRobot() {
    if (!PlayerRobot_Body || !PlayerRobot_Arms || !PlayerRobot_Wings) {
        Log::Error("The robot's materials are not all set");
        return;
    }
    PlayerRobot_Default_Skin_Body.UpdateBodyMat(*PlayerRobot_Body, *PlayerRobot_Arms, *PlayerRobot_Wings);
}

// Lirra has no look of its own to go back to, and keeps what it wears. It leaves the robot alone: once, this
// dressed the robot in its default too, which took a worn robot skin off whenever Lirra wore none.
void MaterialSetting::SetDefaultBikeSkin() {}

// With 2 remembered, the robot's third skin is painted again; -1 would be refused by Apply, so it
// leads to the default instead. Passing false is enough, as the index is already the remembered
// one.
void MaterialSetting::SetPreviousEquippedSkin() {
    if (Robot_equippedSkinIndex == -1) {
        SetDefaultSkin_ToRobot();
    } else {
        UpdateMaterialByIndex(Robot_equippedSkinIndex, false);
    }
}

void MaterialSetting::SetBikePreviousEquippedSkin() {
    if (Lirra_equippedSkinIndex == -1) {
        SetDefaultBikeSkin();
    } else {
        UpdateBikeMaterialByIndex(Lirra_equippedSkinIndex, false);
    }
}

// With -1 nothing is written, and the material keeps whatever was painted last. The same holds for
// the three forms below.
void MaterialSetting::SetTruckPreviousEquippedSkin() {
    if (Car_equippedSkinIndex != -1) UpdateTruckMaterialByIndex(Car_equippedSkinIndex, false);
}

void MaterialSetting::SetPantherPreviousEquippedSkin() {
    if (Panther_equippedSkinIndex != -1) UpdatePantherMaterialByIndex(Panther_equippedSkinIndex, false);
}

void MaterialSetting::SetCrocodilePreviousEquippedSkin() {
    if (Crocodile_equippedSkinIndex != -1) UpdateCrocodileMaterialByIndex(Crocodile_equippedSkinIndex, false);
}

void MaterialSetting::SetEaglePreviousEquippedSkin() {
    if (Eagle_equippedSkinIndex != -1) UpdateEagleMaterialByIndex(Eagle_equippedSkinIndex, false);
}

void MaterialSetting::LoadData() {
    Robot_equippedSkinIndex = Settings::GetInt(keys::RobotSkin, -1);
    Lirra_equippedSkinIndex = Settings::GetInt(keys::LirraSkin, -1);
    Car_equippedSkinIndex = Settings::GetInt(keys::CarSkin, -1);
    Panther_equippedSkinIndex = Settings::GetInt(keys::PantherSkin, -1);
    Crocodile_equippedSkinIndex = Settings::GetInt(keys::CrocodileSkin, -1);
    Eagle_equippedSkinIndex = Settings::GetInt(keys::EagleSkin, -1);
    Log::Debug("LoadData");
    const int indexes[] = {Robot_equippedSkinIndex,   Lirra_equippedSkinIndex,     Car_equippedSkinIndex,
                           Panther_equippedSkinIndex, Crocodile_equippedSkinIndex, Eagle_equippedSkinIndex};
    // The default is painted only if all six are -1. With the car at 1 and the others at -1, only
    // the car's skin is applied.
    if (std::ranges::all_of(indexes, [](int index) { return index == -1; })) {
        SetDefaultSkin_ToRobot();
        SetDefaultBikeSkin();
        return;
    }
    // The order shows in the shared wings: with the robot at 0 and the eagle at 2, they end with
    // the third picture of the eagle's skin 2.
    if (Robot_equippedSkinIndex != -1) UpdateMaterialByIndex(Robot_equippedSkinIndex, false);
    if (Lirra_equippedSkinIndex != -1) UpdateBikeMaterialByIndex(Lirra_equippedSkinIndex, false);
    if (Car_equippedSkinIndex != -1) UpdateTruckMaterialByIndex(Car_equippedSkinIndex, false);
    if (Panther_equippedSkinIndex != -1) UpdatePantherMaterialByIndex(Panther_equippedSkinIndex, false);
    if (Crocodile_equippedSkinIndex != -1) UpdateCrocodileMaterialByIndex(Crocodile_equippedSkinIndex, false);
    if (Eagle_equippedSkinIndex != -1) UpdateEagleMaterialByIndex(Eagle_equippedSkinIndex, false);
}
