/*
 * Plays a beast's moves on top of the motor. A subclass calls Init once and DoFixedUpdate each
 * physics step, which drives the body and then the animator, while buttons and clip events come in
 * through the public methods. Attacks and leaps share the same helpers for hiding the controls,
 * the sound and the smash collider, and each part is skipped when its object is not set.
 */
#include "character/animals/anim_behaviour.h"

#include "core/audio/sound_manager.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace {

constexpr float ControlsAwaySeconds = 2;
// Stick readings below this are a thumb at rest.
constexpr float Moving = .1f;

}  // namespace

void AnimBehaviour::Init() { MoterBehaviour::Init(); }

void AnimBehaviour::DoFixedUpdate() {
    if (!IsAction) MoterBehaviour::DoFixedUpdate();
    AnimationStep();
}

void AnimBehaviour::AnimationStep() {
    if (animator) {
        // The length covers both axes, so steering alone, as with input (0.5, 0), counts as
        // moving. "Speed" is a switch between 0 and 1, not the pace.
        if (Length(input) > Moving) {
            animator->SetFloat("Speed", 1);
        } else {
            animator->SetFloat("Speed", 0);
            // This member is apart from the "Speed" parameter; it is reset only at rest, so
            // another value set elsewhere lasts while the stick is held.
            animator->Speed = 1;
        }
    }
    if (!IsAction) return;
    // The motor was skipped for this step, so the velocity left from the last one would carry the
    // body on.
    if (_rigidbody) _rigidbody->SetVelocity(Vec3(0));
    Action();
}

// Stops the body once: unless IsAction is set, the motor drives it again from the next step.
void AnimBehaviour::AttackBullBtn() {
    if (_rigidbody) _rigidbody->SetVelocity(Vec3(0));
    Action();
}

void AnimBehaviour::Action() {
    HideControlsAWhile();
    PlayJumpSound();
    ShowSmash();
    if (animator) animator->SetTrigger("Action");
}

void AnimBehaviour::Jump() {
    if (animator) animator->Play(isPanthner ? "SnakeJump" : "LirraJump");
    HideControlsAWhile();
    ShowSmash();
    PlayJumpSound();
}

void AnimBehaviour::JumpBothLegs() {
    HideControlsAWhile();
    PlayJumpSound();
    ShowSmash();
    if (animator) animator->Play("JumpBothLegs");
}

void AnimBehaviour::RunFast() {
    // Doubles the present speed, so calls add up: 20 becomes 40, then 80, until ResetRun.
    speed *= 2;
    if (animator) animator->Play("RunFast");
}

// Twenty, whatever the pace was before the burst.
void AnimBehaviour::ResetRun() {
    speed = 20;
    if (animator) animator->Play("Movement");
}

void AnimBehaviour::Die() {
    if (animator) animator->SetTrigger("Death");
}

void AnimBehaviour::SmashNow() { ShowSmash(); }

// LeapHoldsInput clears the same flag when its state ends; whichever comes first lets
// BullController read the stick again.
void AnimBehaviour::JumpBoolFalse() { JumpBool = false; }

void AnimBehaviour::ActiveFireParticle() {
    if (JumpSoundSource) JumpSoundSource->PlayOneShot(FireSound);
    if (fireParticle) fireParticle->Show();
}

void AnimBehaviour::RunSound_play() {
    if (SoundManager::Instance) SoundManager::Instance->PlayLirraSprintSound();
}

// Shows the controls, despite its name: this is the delayed second half of HideControlsAWhile.
void AnimBehaviour::HideAllControls_DuringAttack() {
    if (GameManager::Instance && GameManager::Instance->AllControls)
        GameManager::Instance->AllControls->Show();
}

void AnimBehaviour::HideControlsAWhile() {
    if (!GameManager::Instance) return;
    if (GameManager::Instance->AllControls) GameManager::Instance->AllControls->Hide();
    CallAfter(ControlsAwaySeconds, &AnimBehaviour::HideAllControls_DuringAttack);
}

void AnimBehaviour::PlayJumpSound() {
    if (JumpSoundSource) JumpSoundSource->PlayOneShot(JumpSound);
}

void AnimBehaviour::ShowSmash() {
    if (Smashollider) Smashollider->Show();
}
