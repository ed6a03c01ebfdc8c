/*
 * Attack requests become animator triggers, and separate Activate and Deactivate calls open and
 * close the colliders that do the hitting. Holding the melee button steps through a combo of four
 * blows. Specials share one gate, `CanPlaySpecial`, which depends on the motor, the effect's
 * visibility and the flag set by `SpecialAttackState`. The run smash alone is a timed routine, as
 * it also has to put the gun away and bring it back. Animator, motor and most parts are optional:
 * a missing one is skipped.
 */
#include "combat/robot_form/character_combat_controller.h"

#include "combat/robot_form/kick_detector.h"
#include "core/audio/sfx_player.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/input/controls.h"
#include "platform/kits/shooter/character_motor.h"
#include "platform/kits/shooter/third_person_input.h"
#include "platform/physics/collider.h"

namespace {

template <class T>
void SetShown(const Ref<T>& part, bool shown) {
    if (part) part->Self().SetActive(shown);
}

// Here the reference is to the object itself, and overload resolution prefers this plain function
// to the template for it.
void SetShown(const Ref<Object>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// Switching a collider's object off also lets its one-shot rule hit again.
template <class T>
void Switch(const Ref<T>& collider, bool on) {
    SetShown(collider, on);
}

// With either reference missing, the effect stays where it was.
void PlaceAt(const Ref<Object>& effect, const Ref<Object>& place) {
    if (effect && place) effect->SetPosition(place->Position());
}

void PlaySmashSound() {
    if (SFXPlayer::Instance) SFXPlayer::Instance->PlayGroundSmashSound();
}

void SpendEnergy() {
    if (GameManager::Instance) GameManager::Instance->ConsumeEnergy(CharacterCombatController::SmashEnergy);
}

}  // namespace

void CharacterCombatController::OnCreate() {
    // References set beforehand are kept; only empty ones are looked up on this object.
    if (!AnimationController) AnimationController = Get<Animator>();
    if (!characterMotor) characterMotor = Get<CharacterMotor>();
    if (!thirdPersonInput) thirdPersonInput = Get<ThirdPersonInput>();
    _HoldTime = HoldTime;
}

// The kick and the big kick are left as they are: the kick's button may be on its way.
void CharacterCombatController::OnEnable() {
    // Left true by an attack that was cut short, this would make `CanPlaySpecial` refuse every
    // special.
    isSpecialAttackPlaying = false;
    for (const Ref<Object>& effect : {EffectRoar, EffectRunSmash, EffectMagic, EffectTornado, EffectShark})
        SetShown(effect, false);
    for (const Ref<SphereCollider>& collider :
         {EnergyCollider, SmashCollider, PunchCollider, HighKickCollider, PunchBCollider, RoarAttackCollider,
          RunSmashAttackCollider, MagicAttackCollider, TornadoAttackCollider, SharkAttackCollider})
        Switch(collider, false);
}

void CharacterCombatController::OnUpdate() {
    if (!Controls::IsHeld(MeleeButton)) {
        // Letting go refills the countdown, so a press shorter than `HoldTime` strikes nothing and
        // short presses do not add up.
        _HoldTime = HoldTime;
        return;
    }
    _HoldTime -= Time::Delta();
    if (_HoldTime > 0) return;
    MeleeHit();
    // The first blow waits `HoldTime`, later ones `MoveHoldTime`. With 0.2 and 0.5, say, a held
    // button strikes at about 0.2, 0.7 and 1.2 s, each running a little late because the overshoot
    // is dropped.
    _HoldTime = MoveHoldTime;
}

void CharacterCombatController::MeleeHit() {
    struct Blow {
        const char* trigger;
        const char* log;
    };
    static constexpr Blow Combo[] = {{"Punch", "1"}, {"StrikeKick", "2"}, {"PunchB", "3"}, {"BigKick", "4"}};
    // A value outside 0 to 3 would index past the table. It gives a plain punch and is left
    // unchanged, so the combo does not advance from it.
    if (MeeleModifier < 0 || MeeleModifier >= 4) {
        Trigger("Punch");
        return;
    }
    Trigger(Combo[MeeleModifier].trigger);
    Log::Debug("{}", Combo[MeeleModifier].log);
    // Wraps after the last blow: 3 fires "BigKick", then (3 + 1) % 4 = 0 brings "Punch" next.
    MeeleModifier = (MeeleModifier + 1) % 4;
}

void CharacterCombatController::Trigger(const char* name) {
    if (AnimationController) AnimationController->SetTrigger(name);
}

void CharacterCombatController::GroundSmash() { Trigger("GroundSmash"); }
void CharacterCombatController::BlastAttack() { Trigger("BlastAttack"); }
void CharacterCombatController::BeamAttack() { Trigger("BeamAttack"); }
void CharacterCombatController::Kick() { Trigger("Kick"); }

void CharacterCombatController::FireBall() {
    Trigger("FireBall");
    if (SFXPlayer::Instance) SFXPlayer::Instance->PlayLightningAttackSound();
}

bool CharacterCombatController::CanPlaySpecial(const Ref<Object>& effect) const {
    const bool grounded = characterMotor && characterMotor->IsGrounded;
    // A missing motor counts as not grounded. An effect that is still shown blocks its own repeat,
    // while the flag blocks all of the specials.
    return grounded && effect && !effect->IsShown() && !isSpecialAttackPlaying;
}

void CharacterCombatController::PlaySpecial(const Ref<Object>& effect, const char* trigger) {
    if (!CanPlaySpecial(effect)) return;
    SetShown(SpecialAttackCamera, true);
    // Placed before it is shown, so that it does not appear for a moment where it was last used.
    PlaceAt(effect, SpecialEffectPosition);
    // Remembered for `ActivateAdditionalEffect`, which moves whichever special came last.
    CurrentSpecialEffect = effect;
    Trigger(trigger);
    effect->Show();
}

void CharacterCombatController::PlayEffectRoar() { PlaySpecial(EffectRoar, "EffectRoar"); }
void CharacterCombatController::PlayMagicAttack() { PlaySpecial(EffectMagic, "MagicEffect"); }
void CharacterCombatController::PlayTornadoEffect() { PlaySpecial(EffectTornado, "TornadoEffect"); }
void CharacterCombatController::PlaySharkEffect() { PlaySpecial(EffectShark, "SharkEffect"); }

void CharacterCombatController::PlayRunSmashEffect() {
    // Tested before the stop, so a refused request leaves a charge under way undisturbed.
    if (!CanPlaySpecial(EffectRunSmash)) return;
    StopRoutine(runSmash);
    runSmash = StartRoutine(RunSmash());
}

// The gun goes away for the charge and comes back after it. The kit's own selection is put back too, which
// re-equipping through the play manager alone would leave at none.
Routine CharacterCombatController::RunSmash() {
    if (!CanPlaySpecial(EffectRunSmash)) co_return;
    if (thirdPersonInput) {
        // Read before the selection is set to 0, or there would be nothing to restore after the
        // charge.
        gunBeforeRunSmash = thirdPersonInput->Weapon();
        thirdPersonInput->SetWeapon(0);
    }
    co_await Seconds(RunSmashWindUp);
    SetShown(SpecialAttackCamera, true);
    CurrentSpecialEffect = EffectRunSmash;
    // Root motion lasts from here to the end of the second wait, where the matching stop hands
    // movement back before the gun returns.
    if (characterMotor) characterMotor->StartMeleeRootMotion();
    Trigger("RunSmash");
    SetShown(EffectRunSmash, true);
    co_await Seconds(RunSmashSeconds);
    if (characterMotor) characterMotor->StopMeleeRootMotion();
    if (thirdPersonInput) thirdPersonInput->SetWeapon(gunBeforeRunSmash);
    if (GameManager::Instance) GameManager::Instance->ActivateGun(GameManager::Instance->CurrentGun);
}

void CharacterCombatController::ActivateKickCollider() { Switch(KickBoxCollider, true); }

void CharacterCombatController::DeactivateKickCollider() {
    Switch(KickBoxCollider, false);
    // The kick button goes away with the collider, except in the tutorial, where it stays.
    if (!isTutorial && KickColliderDetector) SetShown(KickColliderDetector->KickButton, false);
}

// Nothing here times these pairs, so the caller must match each Activate with its Deactivate. A
// collider left on stays on until the component is next enabled, and the big kick's is not reset
// even then.
void CharacterCombatController::ActivatePunchCollider() { Switch(PunchCollider, true); }
void CharacterCombatController::DeactivatePunchCollider() { Switch(PunchCollider, false); }
void CharacterCombatController::ActivateHighKickCollider() { Switch(HighKickCollider, true); }
void CharacterCombatController::DeactivateHighKickCollider() { Switch(HighKickCollider, false); }
void CharacterCombatController::ActivatePunchBCollider() { Switch(PunchBCollider, true); }
void CharacterCombatController::DeactivatePunchBCollider() { Switch(PunchBCollider, false); }
void CharacterCombatController::ActivateBigKickCollider() { Switch(BigKickCollider, true); }
void CharacterCombatController::DeactivateBigKickCollider() { Switch(BigKickCollider, false); }
void CharacterCombatController::ActivateRoarAttackCollider() { Switch(RoarAttackCollider, true); }
void CharacterCombatController::DeactivateRoarAttackCollider() { Switch(RoarAttackCollider, false); }
void CharacterCombatController::ActivateRunSmashAttackCollider() { Switch(RunSmashAttackCollider, true); }
void CharacterCombatController::DeactivateRunSmashAttackCollider() { Switch(RunSmashAttackCollider, false); }
// Despite their unlike names, this and the next method are a pair working on the same collider.
void CharacterCombatController::ActivateMagicAttackAttackCollider() { Switch(MagicAttackCollider, true); }
void CharacterCombatController::DeactivateMagicRunAttackCollider() { Switch(MagicAttackCollider, false); }
void CharacterCombatController::ActivateTornadoAttackCollider() { Switch(TornadoAttackCollider, true); }
void CharacterCombatController::DeactivateTornadoAttackCollider() { Switch(TornadoAttackCollider, false); }
void CharacterCombatController::ActivateSharkAttackCollider() { Switch(SharkAttackCollider, true); }
void CharacterCombatController::DeactivateSharkAttackCollider() { Switch(SharkAttackCollider, false); }

void CharacterCombatController::ActivateGroundSmash() {
    PlaceAt(GroundSmashParticles, GroundSmashLocation);
    SetShown(GroundSmashParticles, true);
    Switch(SmashCollider, true);
    PlaySmashSound();
}

void CharacterCombatController::DeactivateGroundSmash() {
    SetShown(GroundSmashParticles, false);
    Switch(SmashCollider, false);
    // The cost falls at the end of the smash, not at its start, and once for each call.
    SpendEnergy();
}

void CharacterCombatController::ActivateEnergyBall() {
    SetShown(EnergyBallParticles, true);
    Switch(EnergyCollider, true);
}

void CharacterCombatController::DeactivateEnergyBall() {
    SetShown(EnergyBallParticles, false);
    Switch(EnergyCollider, false);
    // The energy ball costs the same `SmashEnergy` as the ground smash.
    SpendEnergy();
}

void CharacterCombatController::ActivateAdditionalEffect() {
    // Moves the effect without showing it. The run smash does not place its own effect, so this
    // call is what brings it to the special position; before any special it does nothing.
    PlaceAt(CurrentSpecialEffect, SpecialEffectPosition);
}

void CharacterCombatController::SpecialAttackState(int state) {
    // Values other than 0 and 1 leave the flag as it is.
    if (state == 0) isSpecialAttackPlaying = false;
    if (state == 1) isSpecialAttackPlaying = true;
}

void CharacterCombatController::ActivateJumpSmash() {
    PlaceAt(JumpParticles, GroundSmashLocation);
    SetShown(JumpParticles, true);
    // The jump smash borrows the ground smash's collider and location. Unlike it, it ends by
    // itself after `JumpSmashSeconds` and spends no energy.
    Switch(SmashCollider, true);
    PlaySmashSound();
    CallAfter(JumpSmashSeconds, &CharacterCombatController::DeactivateJumpSmash);
}

void CharacterCombatController::DeactivateJumpSmash() {
    SetShown(JumpParticles, false);
    Switch(SmashCollider, false);
}
