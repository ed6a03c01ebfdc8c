// The beast's animation and moves over its motor: "Speed" for the animator while it moves, the attack, the
// leaps, the burst of pace, the fire at its mouth and the smash collider that hurts what it hits. An attack
// or a leap puts the play screens' controls away for two seconds, so that it runs its course.
//
//     attack.OnClick.Bind(motor, &AnimBehaviour::AttackBullBtn);
//     animator.On("SmashNow").Bind(motor, &AnimBehaviour::SmashNow);
#pragma once

#include "character/animals/moter_behaviour.h"
#include "platform/audio/audio_clip.h"

class AudioSource;

class AnimBehaviour : public MoterBehaviour {
public:
    // While set, the motor rests, the body stands and the attack is played each step.
    bool IsAction = false;
    // While set the input stands as it was: a leap holds its course. The landing clears it.
    bool JumpBool = false;
    // Shown for a blow; what hides it is the animation's.
    Ref<Object> Smashollider;
    AudioClip AttackSound, JumpSound, FireSound;
    bool isrunning = false;
    Ref<Object> fireParticle;
    // Leaps by "SnakeJump" rather than "LirraJump".
    bool isPanthner = false;
    Ref<AudioSource> JumpSoundSource;

    void Init() override;
    void DoFixedUpdate() override;

    // Bound to buttons.
    void AttackBullBtn();
    void Jump();
    void JumpBothLegs();
    void RunFast();
    void ResetRun();
    void Die();
    // Bound to the clips' events.
    void SmashNow();
    void JumpBoolFalse();
    void ActiveFireParticle();
    void RunSound_play();
    void HideAllControls_DuringAttack();

private:
    void AnimationStep();
    void Action();
    // Puts the controls away, and has them back two seconds later.
    void HideControlsAWhile();
    void PlayJumpSound();
    void ShowSmash();
};
