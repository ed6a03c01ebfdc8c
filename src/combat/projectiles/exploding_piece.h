// Debris and bursts that blow up: on their first real contact (or 10 s after they start, wherever they lie)
// they leave their pieces, push the bodies around them away and hurt what is near by the tag road's
// explosion column. Each blows up once and is gone a second later. `whenCollied` bursts on a collision,
// `ParticlesDestruction` where its particles strike.
//
//     auto& rock = debris.Add<whenCollied>();
//     rock.pieces = effects::Rubble;
//     rock.Owner = thrower;  // never hurt by its own rock
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

class ExplodingPiece : public Component {
public:
    // It blows up where it lies after this long.
    static constexpr float Fuse = 10;
    static constexpr float Linger = 1;
    // It counts only the nearest: a crowd does not multiply the cost of a blast.
    static constexpr int MostTouched = 10;
    static constexpr float Lift = 3;

    Template pieces;
    float ExplosionRadius = 20;
    float ExplosionForce = 1000;
    float DamageRadius = 20;
    // Never hurt by it; its children may be.
    Ref<Object> Owner;
    int Damage = 20;
    // Tags never hurt.
    std::vector<std::string> IgnoreTag;

    void DesNow();
    void ExplosionDamage();
    bool DoDamageCheck(const Object& gob) const;

protected:
    // Leaves its pieces at each point and blows up now.
    void Burst(const std::vector<Vec3>& points);

private:
    void OnStart() override { CallAfter(Fuse, &ExplodingPiece::DesNow); }

    bool exploded = false;
};

// Exploding debris: bursts on a collision with anything but the island's edge.
class whenCollied : public ExplodingPiece {
public:
    // Not read.
    std::vector<std::string> TargetTag{"Enemy"};

private:
    void OnCollisionEnter(const Collision& collision) override;
};

class ParticleSystem;

// An exploding particle burst: bursts where its particles strike anything but the island's edge.
class ParticlesDestruction : public ExplodingPiece {
public:
    Ref<ParticleSystem> part;
    std::vector<Vec3> collisionEvents;

private:
    void OnCreate() override;
    void OnParticleCollision(Object& other) override;
};
