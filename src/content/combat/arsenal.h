// Every weapon that the hero can hold, as hidden children of its right hand, with their values in one table:
// what a hit does, how fast and how wide a gun fires, how much it holds, how it kicks and how the hands hold
// it. The shop knows each by its id, a category's letters and the item's place in it: "ML" melee, "P"
// pistols, "SMG", "SG" shotguns and "R" rifles, the third of which is the rocket launcher.
//
//     inventory.weapons = AddArsenal(*rig.Find(bones::RightHand));
#pragma once

#include <string_view>
#include <vector>

#include "combat/weapons/weapon.h"
#include "platform/render/model_data.h"
#include "platform/scene/object.h"

namespace arsenal {

// The animator's "weaponId": which holding pose and which attacks go with it. 0 is bare fists.
enum Hold : int { Fists = 0, Blade = 1, Pistol = 2, TwoHanded = 3, Launcher = 4 };

// The weapons' order, which is their index in the inventory: slot 0 is empty, for the fists, then the first
// pistol, sub-machine gun, shotgun and rifle, then the rest in the shop's order.
inline constexpr const char* SlotOrder[] = {"P0", "SMG0", "SG0",  "R0",  "ML0", "ML1", "ML2", "P1",
                                            "P2", "SMG1", "SMG2", "SG1", "SG2", "R1",  "R2"};

// Of a gun's shots, against the city's other sounds.
inline constexpr float GunVolume = .8f;

// What the shop tells of a weapon, from the same table that arms the hero. A blade's rate, range and
// magazine are 0, and a gun's knock-back.
struct Stats {
    const char* shopId;
    float damage;  // of a whole shot: every pellet, or a blow
    float shotsPerSecond;
    float range;
    float magazine;
    float knockBack;
};
std::vector<Stats> AllStats();
// The weapon's model, for a picture of it; an empty one for an id that no weapon has.
ModelData ModelOf(std::string_view shopId);

}  // namespace arsenal

// One hidden child of `rightHand` for each weapon, in slot order, slot 0 empty. Each icon is a picture of the
// weapon itself, drawn once `rightHand` is shown.
std::vector<Ref<Zorvik::Weapon>> AddArsenal(Object& rightHand);
