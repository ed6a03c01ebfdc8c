// The jet robot's fighting: a combo of four blows while the melee button is held, the attack colliders that
// its animations switch on and off, the ground smash, the energy ball and the jump smash of its landings,
// and the cinematic special attacks with their camera. The jet robot's buttons call the attacks; its
// animations' events call the collider switches; the shooter kit's landing step calls `ActivateJumpSmash`.
//
//     combat.SmashCollider = rig.AddHiddenChild("Smash").Get<SphereCollider>();
//     animator.On("ActivatePunchCollider").Bind(combat, &CharacterCombatController::ActivatePunchCollider);
//     motor.LandingHook = [&combat] { combat.ActivateJumpSmash(); };
//
// The smash and the energy ball spend energy as their animations end them; the jump smash never does.
#pragma once

#include "platform/scene/component.h"

class Animator;
class BoxCollider;
class CharacterMotor;
class Collider;
class KickDetector;
class SphereCollider;
class ThirdPersonCamera;
class ThirdPersonInput;

class CharacterCombatController : public Component {
public:
    // The button held for the combo.
    static constexpr const char* MeleeButton = "MeeleButton";
    static constexpr int SmashEnergy = 50;
    static constexpr float JumpSmashSeconds = .75f;
    // The run smash waits for the gun to go away, then charges this long.
    static constexpr float RunSmashWindUp = .75f;
    static constexpr float RunSmashSeconds = 3;

    // Not used here.
    Ref<ThirdPersonCamera> CharacterCam;
    Ref<Animator> AnimationController;
    Ref<Object> GunMuzzle, GunHit;
    bool Shoot = false;

    Ref<BoxCollider> KickBoxCollider;
    Ref<SphereCollider> EnergyCollider, SmashCollider, PunchCollider, HighKickCollider, PunchBCollider,
        BigKickCollider, RoarAttackCollider, RunSmashAttackCollider, MagicAttackCollider,
        TornadoAttackCollider, SharkAttackCollider;
    Ref<Object> GroundSmashParticles, EnergyBallParticles, JumpParticles;
    Ref<Object> GroundSmashLocation;
    Ref<KickDetector> KickColliderDetector;

    // The combo's next blow.
    int MeeleModifier = 0;
    // Seconds held before the first blow, and between the later ones.
    float HoldTime = .81f;
    bool isTutorial = false;
    Ref<Object> SpecialAttackCamera, SpecialEffectPosition;
    Ref<Object> EffectRoar, EffectRunSmash, EffectMagic, EffectTornado, EffectShark;
    Ref<Object> CurrentSpecialEffect;
    float MoveHoldTime = 1.1f;
    float _HoldTime = 0;
    // Not used.
    bool HoldMeele = false;
    bool isSpecialAttackPlaying = false;

    Ref<CharacterMotor> characterMotor;
    Ref<ThirdPersonInput> thirdPersonInput;

    // The buttons.
    void GroundSmash();
    void BlastAttack();
    void FireBall();
    void BeamAttack();
    void Kick();
    void PlayEffectRoar();
    void PlayRunSmashEffect();
    void PlayMagicAttack();
    void PlayTornadoEffect();
    void PlaySharkEffect();

    // One blow of the combo, by `MeeleModifier`.
    void MeleeHit();

    // The animations' events.
    void ActivateKickCollider();
    void DeactivateKickCollider();
    void ActivatePunchCollider();
    void DeactivatePunchCollider();
    void ActivateHighKickCollider();
    void DeactivateHighKickCollider();
    void ActivatePunchBCollider();
    void DeactivatePunchBCollider();
    void ActivateBigKickCollider();
    void DeactivateBigKickCollider();
    void ActivateRoarAttackCollider();
    void DeactivateRoarAttackCollider();
    void ActivateRunSmashAttackCollider();
    void DeactivateRunSmashAttackCollider();
    void ActivateMagicAttackAttackCollider();
    void DeactivateMagicRunAttackCollider();
    void ActivateTornadoAttackCollider();
    void DeactivateTornadoAttackCollider();
    void ActivateSharkAttackCollider();
    void DeactivateSharkAttackCollider();
    void ActivateGroundSmash();
    void DeactivateGroundSmash();
    void ActivateEnergyBall();
    void DeactivateEnergyBall();
    void ActivateAdditionalEffect();
    void SpecialAttackState(int state);
    void ActivateEffect() {}
    void ActivateCharacterEffect() {}
    void ActivateCharacterEffect2() {}

    // The kit's landing step.
    void ActivateJumpSmash();
    void DeactivateJumpSmash();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    bool CanPlaySpecial(const Ref<Object>& effect) const;
    void PlaySpecial(const Ref<Object>& effect, const char* trigger);
    void Trigger(const char* name);
    Routine RunSmash();

    RoutineId runSmash{};
    // The kit's gun before the run smash put it away.
    int gunBeforeRunSmash = 0;
};
