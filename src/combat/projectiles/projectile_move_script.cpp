/*
 * Launch happens in `UpdateProjectile`, called from `OnEnable` for a pooled projectile and from
 * `OnStart` for any other, so one flag picks the path. It must run before the projectile can fly,
 * because it finds the body that each physics step moves. The first trigger that is not a bullet
 * stops the flight through `Stop`, while the harm to the hero is decided separately on every
 * trigger entry.
 */
#include "combat/projectiles/projectile_move_script.h"

#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/math/rotation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/effects/particle_system.h"
#include "platform/scene/spawn.h"

namespace {

// How long a muzzle flash lasts: its own particles, else its first child's.
float FlashLength(const Object& flash) {
    if (const Ref<ParticleSystem> own = flash.Get<ParticleSystem>()) return own->Duration();
    if (const Ref<Object> child = flash.Child(0))
        if (const Ref<ParticleSystem> inner = child->Get<ParticleSystem>()) return inner->Duration();
    // Without particles in either place the flash gets no time at all and is destroyed with a zero
    // delay.
    return 0;
}

}  // namespace

void ProjectileMoveScript::OnEnable() {
    if (!UpdateParticlesOnEnable) return;
    collided = false;
    for (const Ref<Object>& trail : trails) {
        const Ref<ParticleSystem> particles = trail ? trail->Get<ParticleSystem>() : Ref<ParticleSystem>();
        if (!particles) break;
        particles->Play();
    }
    UpdateProjectile();
}

void ProjectileMoveScript::OnStart() {
    if (!UpdateParticlesOnEnable) UpdateProjectile();
}

void ProjectileMoveScript::UpdateProjectile() {
    rb = Get<Rigidbody>();
    if (muzzlePrefab) {
        Object& flash = Spawn(muzzlePrefab, Position(), LookRotation(Heading()));
        DestroyAfter(flash, FlashLength(flash));
    }
    if (shotSFX)
        if (const Ref<AudioSource> source = Get<AudioSource>()) source->PlayOneShot(shotSFX);
}

Routine ProjectileMoveScript::DestroyParticle(float waitTime) { co_await Seconds(waitTime); }

Vec3 ProjectileMoveScript::Heading() const { return Self().Forward() + offset; }

void ProjectileMoveScript::OnPhysicsStep() {
    if (speed == 0 || !rb) return;
    rb->MovePosition(Position() + Heading() * speed * Time::PhysicsStep);
}

void ProjectileMoveScript::OnTriggerEnter(Collider& other) {
    // `collided` keeps the hit sound and the stop to one time; the hero's check below does not
    // look at it, so a resting projectile still hurts him at each new entry.
    if (!other.Self().HasTag(tags::Bullet) && !collided) Stop();
    if (!other.Self().HasTag(tags::Player)) return;
    if (GameManager::Instance) GameManager::Instance->PlayerDamage(PlayerDamage);
    if (hitPrefab) Spawn(hitPrefab, Position(), Self().Rotation());
}

// It lies where it struck, still dangerous to touch.
void ProjectileMoveScript::Stop() {
    collided = true;
    if (hitSFX)
        if (const Ref<AudioSource> source = Get<AudioSource>()) source->PlayOneShot(hitSFX);
    for (const Ref<Object>& trail : trails)
        if (const Ref<ParticleSystem> particles =
                trail ? trail->Get<ParticleSystem>() : Ref<ParticleSystem>())
            particles->Stop();
    // Zero speed makes `OnPhysicsStep` return early, and the kinematic body no longer answers to
    // forces, so it stays put.
    speed = 0;
    if (rb) rb->MakeKinematic();
}
