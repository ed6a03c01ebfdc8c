// The hero's weapon in hand, over the stick: its picture, or the fists', is the button that opens the weapon
// screen (on X), where the player picks among what they own. The picture carries the weapon screen's
// `InGameInventoryImage`; the scene gives it to the weapon icons' updater with the fire button's too.
//
//     const WeaponSwitch weapons = AddWeaponSwitch(robotControls);
//     icons.weaponIcon = {weapons.icon};
#pragma once

#include "platform/base/ref.h"
#include "platform/ui/sprite.h"

class Button;
class Image;
class Object;

struct WeaponSwitch {
    Ref<Object> root;
    Ref<Button> open;
    Ref<Image> icon;
    // What the icons show while the hero fights with bare fists.
    Sprite fists;
};

WeaponSwitch AddWeaponSwitch(Object& parent);
