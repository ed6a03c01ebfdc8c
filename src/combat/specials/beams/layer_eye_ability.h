// The laser eye: while its button is held, a beam runs from the hero's head to where the aim points, on the
// ground or in flight, and burns what it meets every physics step. Aiming a gun, a custom action or death
// puts it out at the next step. Each change is announced once on `onLazerAttackUpdated`, and the hub's
// `lazerEyeActive` follows it, which keeps the movement and the other specials still.
//
//     auto& eye = rig.Add<Zorvik::LayerEyeAbility>();
//     eye.actualLazer = beam.Get<Lazer>();
#pragma once

#include "character/hub/character_ability.h"

class Lazer;

namespace Zorvik {

class LayerEyeAbility : public CharacterAbility {
public:
    static constexpr const char* LayerEyeParameter = "layerEye";
    // The aim ray's point where nothing is met, and how far it looks for something to meet.
    static constexpr float FreeReach = 200;
    static constexpr float HitReach = 100;

    bool isDoingLazerAttack = false;
    Ref<Lazer> actualLazer;
    // The animator's head bone, found at start.
    Ref<Object> headTransform;
    Vec3 lookTarget{0};
    bool isLazerActiveOnPreviousFrame = false;

    void InitAbility(RobotController& controller) override;
    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override {}

    // Puts the beam out; the hub's flag follows at the next step.
    void DisableAttack();
    // Tells the listeners the beam's state again.
    void FireEvent();

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool CanFire() const;
    Vec3 LookTarget() const;
    void ShowBeam(bool shown);
};

}  // namespace Zorvik
