// The hero's weapon switch, over the stick: the previous weapon on Z, the next on X, and between them the
// picture of the one in hand, or of the fists. The scene binds the two buttons to the inventory, and gives
// the picture to the weapon icons' updater with the fire button's.
//
//     const WeaponSwitch weapons = AddWeaponSwitch(robotControls);
//     weapons.next->OnClick.Bind(inventory, &CharacterInventory::NextWepon);
#pragma once

#include "platform/base/ref.h"
#include "platform/ui/sprite.h"

class Button;
class Image;
class Object;

struct WeaponSwitch {
    Ref<Object> root;
    Ref<Button> previous, next;
    Ref<Image> icon;
    // What the icons show while the hero fights with bare fists.
    Sprite fists;
};

WeaponSwitch AddWeaponSwitch(Object& parent);
