/*
 * Pushes the missile forward once at its start, then lets its first contact spawn the burst,
 * damage the player and remove the missile.
 */
#include "world/enemies/enemy_missile.h"

#include "gameplay/manager/game_manager.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/spawn.h"
#include "world/enemies/enemy_range_ai.h"

void EnemyMissile::OnStart() {
    if (Ref<Rigidbody> body = Get<Rigidbody>()) body->AddForce(Self().Forward() * Speed, ForceMode::Impulse);
}

void EnemyMissile::OnCollisionEnter(const Collision& collision) {
    if (Once) return;
    if (DestructionParticles) Spawn(DestructionParticles, Position(), Self().Rotation());
    if (EnemyRangeAI::IsPlayer(collision.other) && GameManager::Instance)
        GameManager::Instance->PlayerDamage(Damage);
    // A further contact reported before the object is gone stops at the check above.
    Once = true;
    Destroy(Self());
}
