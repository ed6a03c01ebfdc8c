/*
 * Fires from one routine that runs while the component is enabled; the burst kind only flips
 * `fire` on a repeating call, so the routine keeps looping but skips its shots.
 */
#include "gameplay/cutscenes/cutscene_projectile_firing.h"

#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/spawn.h"

void CutsceneProjectileFiring::OnEnable() { firing = StartRoutine(Firing()); }

// Routines outlive a disable, but the shooting must not.
void CutsceneProjectileFiring::OnDisable() { StopRoutine(firing); }

Routine CutsceneProjectileFiring::Firing() {
    for (;;) {
        if (fire) Fire();
        co_await Seconds(fireDelay);
    }
}

void CutsceneProjectileFiring::Fire() {
    Object& shot = Spawn(projectileToSpawn, Position(), Self().Rotation());
    if (const Ref<Rigidbody> body = shot.Get<Rigidbody>())
        body->AddForce(shot.Forward() * static_cast<float>(speed));
}

void CutsceneProjectileFiring_1::OnEnable() {
    CutsceneProjectileFiring::OnEnable();
    if (!isAutoRepeat) return;
    // A repeat left from an earlier enable would flip `fire` too, and two flips cancel out.
    CancelCall(&CutsceneProjectileFiring_1::NextFireBurests);
    CallRepeating(FirstBurstFlip, static_cast<float>(NextFireBurstTime),
                  &CutsceneProjectileFiring_1::NextFireBurests);
}
