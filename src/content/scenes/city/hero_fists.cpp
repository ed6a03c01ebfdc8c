// The robot's fists and feet, and the blade it may hold: a hit box on each hand and foot, the unarmed and
// melee abilities, and their call-backs on the combo's and the swings' states.
#include <iterator>
#include <memory>

#include "character/health/hitbox.h"
#include "character/hub/robot_moves.h"
#include "combat/melee/combat_ability.h"
#include "combat/melee/combat_state_call_backs.h"
#include "combat/melee/melle_ability.h"
#include "content/scenes/city/hero_kit.h"
#include "core/layers.h"
#include "platform/animation/bone_names.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

using namespace Zorvik;

namespace {

// A passer-by falls to the third punch or the second kick; enemies count hit boxes their own way.
constexpr float FistDamage = 35;
constexpr float FootDamage = 50;
// Metres a second of the knock-back: a kick sends them further.
constexpr float FistForce = 2;
constexpr float FootForce = 4;
constexpr float FistReach = .25f;
constexpr float FootReach = .3f;

struct Limb {
    const char* bone;
    float reach, damage, force;
};

// Switched off until a blow's window. Its own kinematic body lets it meet bodies as the bone swings it.
Hitbox& AddHitbox(Object& rig, const Limb& limb) {
    Object& box = rig.Find(limb.bone)->AddChild("HitBox").SetLayer(layers::Player);
    box.Add<Rigidbody>().MakeKinematic();
    box.Add<SphereCollider>(limb.reach).MakeTrigger().Disable();
    auto& hitbox = box.Add<Hitbox>();
    hitbox.collider = box.Get<Collider>();
    hitbox.isSuperKick = true;
    hitbox.damage = limb.damage;
    hitbox.force = limb.force;
    return hitbox;
}

void AddComboCallBacks(controllers::RobotCallBacks& callBacks) {
    const int steps = static_cast<int>(std::size(moves::Combo));
    for (const moves::ComboStep& step : moves::Combo) {
        callBacks.onState.emplace(step.state,
                                  [steps] { return std::make_unique<CombatAttackSequencer>(steps); });
        callBacks.onState.emplace(step.state, [step] {
            return std::make_unique<CombatAnimCallBack>(static_cast<BodyPart>(step.limb), step.window);
        });
    }
    for (const char* swing : moves::MeleeSwings)
        callBacks.onState.emplace(swing, [] { return std::make_unique<MellWeaponAnimCallBack>(); });
}

}  // namespace

Abilities AddFists(Object& rig, const PlayScreens&, controllers::RobotCallBacks& callBacks) {
    auto& fists = rig.Add<CombatAbility>();
    fists.leftHandHitBox = AddHitbox(rig, {bones::LeftHand, FistReach, FistDamage, FistForce});
    fists.rightHandHitBox = AddHitbox(rig, {bones::RightHand, FistReach, FistDamage, FistForce});
    fists.leftLegHitBox = AddHitbox(rig, {bones::LeftFoot, FootReach, FootDamage, FootForce});
    fists.rightLegHitBox = AddHitbox(rig, {bones::RightFoot, FootReach, FootDamage, FootForce});
    auto& melee = rig.Add<MelleAbility>();
    // Weapons start shown; the climb and the rope put them away.
    melee.showHideWeapon = true;
    AddComboCallBacks(callBacks);
    return {fists, melee};
}
