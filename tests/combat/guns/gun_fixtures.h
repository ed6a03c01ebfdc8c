// What the gun tests share: the pools that guns take from, a target that counts its hurts, and a gun.
//
//     UseGunPools();
//     Target& enemy = AddTarget({0, 1, 10});
#pragma once

#include "character/health/hitable.h"
#include "combat/guns/bullet_line.h"
#include "combat/guns/bullet_projectile.h"
#include "combat/guns/rpg_projectile.h"
#include "combat/weapons/ranged_weapon.h"
#include "core/layers.h"
#include "core/pools/object_pooler.h"
#include "core/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/effects/trail_renderer.h"
#include "platform/scene/find.h"
#include "platform/scene/spawn.h"
#include "platform/storage/resources.h"

namespace gun_tests {

inline constexpr const char* TracerPool = "Tracer";

// Counts what it takes.
class Target : public Component, public Zorvik::IHitable {
public:
    int hits = 0;
    float taken = 0;
    bool lastFire = false;

    void ApplyDamage(float amount, bool fire) override {
        ++hits;
        taken += amount;
        lastFire = fire;
    }
};

// Tracers, rockets, bursts and trails, as the arsenal's pools hand them out.
inline void UseGunPools() {
    const auto registry = [] {
        using Zorvik::Pool;
        return std::make_unique<Zorvik::ObjectPooler>(std::vector<Pool>{
            {TracerPool, [](Object& tracer) { tracer.SetName(TracerPool).Add<BulletLine>(); }, 10},
            {"Rpg",
             [](Object& rocket) {
                 rocket.SetName("Rpg").Add<Rigidbody>(1.f).SetGravity(false);
                 rocket.Add<SphereCollider>(.2f);
                 rocket.Add<RpgProjectile>();
             },
             3},
            {"explosion", [](Object& burst) { burst.SetName("explosion"); }, 3},
            {BulletProjectile::TrailPool,
             [](Object& trail) {
                 trail.SetName(BulletProjectile::TrailPool).Add<TrailRenderer>(RibbonStyle{}, .5f);
             },
             3},
        });
    };
    resource_store::SetList({{Zorvik::ObjectPooler::ResourceName, registry}});
    Zorvik::ObjectPoolerHandler::objectPooler()->Init();
}

inline Zorvik::ObjectPooler& Pools() { return *Zorvik::ObjectPoolerHandler::objectPooler(); }

// How many of that pool's copies are out.
inline int Out(const char* name) {
    int out = 0;
    if (const Ref<Object> parent = FindNamed("pool parent"))
        for (const Object* copy : parent->Children()) out += copy->IsShown() && copy->Name() == name;
    return out;
}

// One of that pool's copies that is out.
inline Ref<Object> FirstOut(const char* name) {
    if (const Ref<Object> parent = FindNamed("pool parent"))
        for (Object* copy : parent->Children())
            if (copy->IsShown() && copy->Name() == name) return copy;
    return {};
}

// A box of a man's size standing on the ground, tagged as an enemy.
inline Target& AddTarget(Vec3 feet, const char* tag = tags::Enemy) {
    Object& body = AddObject("Target", [feet, tag](Object& target) {
        target.SetTag(tag).SetLayer(layers::Characters).SetPosition(feet);
        target.Add<BoxCollider>(Vec3(1, 2, 1), Vec3(0, 1, 0));
        target.Add<Target>();
    });
    return *body.Get<Target>();
}

// A hit-scan rifle of 10 a bullet that never strays.
inline void MakeRifle(Zorvik::RangedWeapon& rifle) {
    rifle.bullet_Id = TracerPool;
    rifle.damage = 10;
    rifle.fireRate = .25f;
    rifle.range = 50;
}

}  // namespace gun_tests
