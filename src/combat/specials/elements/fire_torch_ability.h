// The fire torch: on "FireTorch" flames burn from the hero and their trigger is switched on, for as long as
// the charge lasts. The charge is seconds of burning: it drains while the torch is on and the torch goes out
// at the low-water mark; while it is off it refills, up to `fireTorchTimer`. From a full charge it burns
// 48 s, and it lights again only with more than 5 s in hand.
#pragma once

#include <vector>

#include "character/hub/character_ability.h"

class ParticleSystem;

namespace Zorvik {

class FireTorchAbility : public CharacterAbility {
public:
    // Seconds of charge needed to light it, and at which it goes out.
    static constexpr float StartCharge = 5;
    static constexpr float EmptyCharge = 2;

    bool fireTorchInput = false;
    // The full charge.
    float fireTorchTimer = 50;
    // The charge in hand; full when the hub starts.
    float fireTorchLocalTimer = 0;
    bool fireTorchActive = false;
    // The flames' trigger, switched on only while the torch burns.
    Ref<Collider> fireTorchAbilityTrigger;
    std::vector<Ref<ParticleSystem>> allFireTorchParticles;

    bool CanDoAction() const;
    void StartFireTorchAction();
    void EndFireTorchTimer();

    void InitAbility(RobotController& controller) override;
    void FixedUpdateSteps() override;
    void OnCollisonEnterSteps(const Collision&) override {}
    void OnDead() override;
};

}  // namespace Zorvik
