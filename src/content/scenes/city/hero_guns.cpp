// The guns' part of the robot: the inventory that picks one of the weapons in the right hand, and the
// ability that aims and fires a gun, with the reload state's call-back.
#include "character/hub/robot_moves.h"
#include "combat/guns/reload_animatio_call_back.h"
#include "combat/guns/shooter_ability.h"
#include "combat/weapons/character_inventory.h"
#include "combat/weapons/weapon.h"
#include "content/combat/arsenal.h"
#include "content/scenes/city/hero_kit.h"
#include "platform/animation/bone_names.h"
#include "platform/scene/object.h"

using namespace Zorvik;

Abilities AddGuns(Object& rig, const PlayScreens& /*screens*/, controllers::RobotCallBacks& callBacks) {
    auto& inventory = rig.Add<CharacterInventory>();
    // Slot 0 is the fists, which the weapon icons equip as play begins.
    inventory.weapons = AddArsenal(*rig.Find(bones::RightHand));
    auto& shooter = rig.Add<ShooterAbility>();
    callBacks.onState.emplace(moves::ReloadState, [] { return std::make_unique<ReloadAnimatioCallBack>(); });
    return {shooter};
}
