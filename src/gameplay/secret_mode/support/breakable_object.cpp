/*
 * A blow plays a sound, leaves the broken version, may toss an item and, if set to, destroys the
 * object. The second component tosses its item on a fighter's death.
 */
#include "gameplay/secret_mode/support/breakable_object.h"

#include "gameplay/secret_mode/audio/audio_player.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/spawn.h"

namespace secret_mode {

namespace {
constexpr float ItemTossSpeed = 8;
}

void BreakableObject::Hit(const DamageObject& damage) {
    if (broken) return;
    if (!hitSFX.empty()) GlobalAudioPlayer::PlaySFXAtPosition(hitSFX, Position());
    if (destroyedGO) {
        Quat facing = Self().Rotation();
        if (orientToImpactDir && damage.inflictor) {
            // Only x counts: a striker at x 5 against an object at x 3 gives +1, so the pieces
            // face +x.
            const float side = damage.inflictor->Position().x > Position().x ? 1.f : -1.f;
            facing = LookRotation({side, 0, 0});
        }
        Spawn(destroyedGO, Position(), facing);
    }
    if (spawnItem && Random::Range(0.f, 100.f) < spawnChance) {
        Object& item = Spawn(spawnItem, Position());
        if (const Ref<Rigidbody> body = item.Get<Rigidbody>()) body->SetVelocity({0, ItemTossSpeed, 0});
    }
    if (destroyOnHit) {
        // A further blow that still reaches the object then spawns nothing more.
        broken = true;
        Destroy(Self());
    }
}

void SpawnItemOnDestroy::Death() {
    if (!itemToSpawn) return;
    StartRoutine(Toss(Spawn(itemToSpawn, Position() + SpawnOffset)));
}

Routine SpawnItemOnDestroy::Toss(Ref<Object> item) {
    co_await NextPhysicsStep();
    // The item may have been destroyed during the wait for the physics step.
    if (!item) co_return;
    if (const Ref<Rigidbody> body = item->Get<Rigidbody>()) body->SetVelocity({0, spawnUpForce, 0});
}

}  // namespace secret_mode
