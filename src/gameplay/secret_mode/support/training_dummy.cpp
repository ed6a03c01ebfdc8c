/*
 * A hit sets off the animation, sound and particles at once but only stores the push, which the
 * next physics step gives to the body.
 */
#include "gameplay/secret_mode/support/training_dummy.h"

#include "gameplay/secret_mode/audio/audio_player.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/effects/particle_system.h"

namespace secret_mode {

void TrainingDummy::Hit(const DamageObject& damage) {
    if (const Ref<Animator> animator = Self().GetInTree<Animator>()) animator->SetTrigger("Hit");
    if (!damage.hitSFX.empty()) GlobalAudioPlayer::PlaySFXAtPosition(damage.hitSFX, Position());
    // Away from whoever struck it.
    const float away = damage.inflictor && damage.inflictor->Position().x > Position().x ? -1.f : 1.f;
    // Struck from x 5 while at x 3, it is pushed towards -x; without an inflictor, towards +x.
    push = {away * damage.knockBackForce, 0, 0};
    pushPending = true;
    for (const Ref<ParticleSystem>& particles : Self().GetAllInTree<ParticleSystem>()) particles->Play();
}

void TrainingDummy::OnPhysicsStep() {
    if (!pushPending) return;
    // One push sets the velocity once; of two hits before a step, the later counts.
    pushPending = false;
    if (const Ref<Rigidbody> body = Get<Rigidbody>()) body->SetVelocity(push);
}

}  // namespace secret_mode
