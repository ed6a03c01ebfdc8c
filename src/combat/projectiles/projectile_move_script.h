// An enemy's projectile: it flies straight along its forward, stops dead at the first thing it meets and
// hurts the hero each time he touches it, even lying still against a wall. A pooled one
// (`UpdateParticlesOnEnable`) restarts its trails and its launch each time the pool sends it out again.
//
//     auto& shot = bolt.Add<ProjectileMoveScript>();
//     shot.speed = 30;
//     shot.hitPrefab = effects::Spark;
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class Rigidbody;

class ProjectileMoveScript : public Component {
public:
    static constexpr int PlayerDamage = 20;

    bool UpdateParticlesOnEnable = false;
    // Metres a second.
    float speed = 0;
    // Copied at the muzzle at launch, and where it strikes the hero.
    Template muzzlePrefab;
    Template hitPrefab;
    AudioClip shotSFX, hitSFX;
    // Objects with particle systems, played at launch and stopped at the hit.
    std::vector<Ref<Object>> trails;
    // Added to the forward to give its flight's direction.
    Vec3 offset{0};
    bool collided = false;
    Ref<Rigidbody> rb;

    void UpdateProjectile();
    // Only waits; nothing starts it.
    Routine DestroyParticle(float waitTime);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    void Stop();
    Vec3 Heading() const;
};
