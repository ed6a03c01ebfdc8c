// The looks that the shop sells: every form's skins, the robot's masks, and the materials that they are
// written into. The shop's preview and the hero's forms in the city are built with the same materials, from
// here, so that a skin shows on both at once.
//
//     AddSkinnedRobot(rig);                         // the robot's body, arms and jet pack, in the worn skin
//     AddFaceProps(*rig.Find(bones::Head), updater);  // its masks, hidden, for the updater to show
#pragma once

#include <span>
#include <string>
#include <vector>

#include "content/models/kit/paint.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"

class MaskAndSkinUpdater;

namespace wardrobe {

enum class Form { Robot, Lirra, Car, Panther, Crocodile, Eagle };

// One skin as the shop lists it. Its place in its form's list is its skin index.
struct SkinLook {
    const char* name;
    const char* description;
    Livery livery;
};
std::span<const SkinLook> SkinsOf(Form form);

// One mask: its shop id is "MSK" and its place.
struct MaskLook {
    const char* name;
    const char* description;
};
std::span<const MaskLook> Masks();
std::string MaskId(int place);

// The materials of the run, shared by everything that draws a skinnable form.
struct Materials {
    MaterialPtr robotBody, robotArms, robotWings;
    MaterialPtr lirraBody, lirraLegs;
    MaterialPtr car, panther, crocodile, eagle;
};
const Materials& SharedMaterials();

// The skins' pictures and the shared materials, on the shop's object.
void AddMaterialSetting(Object& shop);

// The form's models on `object` (a rig, or a preview), drawn with the shared materials.
void AddSkinnedRobot(Object& object);
void AddSkinnedLirra(Object& object);
void AddSkinnedCar(Object& object);
void AddSkinnedPanther(Object& object);
void AddSkinnedCrocodile(Object& object);
void AddSkinnedEagle(Object& object);

// Every mask, hidden, on the robot's head bone; the updater is given them in the shop's order.
void AddFaceProps(Object& head, MaskAndSkinUpdater& updater);

}  // namespace wardrobe
