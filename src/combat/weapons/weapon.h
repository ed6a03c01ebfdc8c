// The base of every weapon that the hero's rig carries as a child object. The inventory shows and hides the
// objects and announces which one is equipped; the gun, melee and unarmed abilities take it from there.
// The shop finds a weapon by `weaponIdShop`, the animator's holding and attack clips by `weaponId`.
//
//     auto& pistol = hand.AddHiddenChild("Pistol0").Add<RangedWeapon>();
//     pistol.weaponIdShop = "P0";
#pragma once

#include <string>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace Zorvik {

// Stored as an integer.
enum class WeaponType { RangedWeapon = 0, MeleeWeapon = 1 };

class Weapon : public Component {
public:
    WeaponType weaponType = WeaponType::RangedWeapon;
    // One hit.
    float damage = 0;
    // The hero animator's "weaponId" while it is held.
    int weaponId = 1;
    // The shop item that equips it.
    std::string weaponIdShop = "W0";
    Sprite weaponImage;

    // Attacks are driven by the abilities; a weapon does nothing of itself.
    virtual void Attack() = 0;
};

// A gun's right-hand pose while held: local to the aim pivot, the rotation in Euler degrees.
struct IKSettings {
    Vec3 righHandPosition{0};
    Vec3 rightHandRotation{0};
};

}  // namespace Zorvik
