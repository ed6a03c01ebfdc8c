/*
 * Small building steps that the enemy builders call in turn on one object, each adding a component
 * or child and handing it back for further tuning.
 */
#include "content/population/foes_parts.h"

#include "core/layers.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/effects/line_renderer.h"
#include "world/enemies/enemy_range_ai.h"

namespace foes::parts {

Rigidbody& Stand(Object& enemy, const char* tag, bool kinematic) {
    enemy.SetTag(tag).SetLayer(layers::Characters);
    auto& body = enemy.Add<Rigidbody>();
    body.SetKinematic(kinematic).SetConstraints(Freeze::Tilt);
    return body;
}

// Acceleration grows with the pace, so any agent reaches full speed in a quarter of a second: a
// pace of 3 gets 12.
NavAgent& Feet(Object& enemy, float pace) {
    auto& agent = enemy.Add<NavAgent>();
    agent.Speed = pace;
    // Quick to brake and to turn, so that it stops where it means to shoot.
    agent.Acceleration = pace * 4;
    return agent;
}

Object& Range(Object& enemy, float radius) {
    Object& range = enemy.AddChild("Range");
    range.Add<SphereCollider>(radius).MakeTrigger(layers::Zone);
    return range;
}

// A muzzle flash that the AI already has is kept; the spawner, beam and sparks are replaced.
void Gun(EnemyRangeAI& ai, Object& mouth, effects::GunKind kind) {
    ai.GunBulletSpawner = mouth;
    if (!ai.GunMuzzle) ai.GunMuzzle = mouth.AddHiddenChild("GunMuzzle", effects::MuzzleFlash(kind));
    ai.TargetLine = mouth.AddHiddenChild("TargetLine", effects::ShotBeam(kind)).Get<LineRenderer>();
    ai.GunHit = effects::GunHit(kind);
}

// Overwrites all four fields, so a builder that wants its own aiming point sets it afterwards.
void Aim(EnemyRangeAI& ai, const population::GunParts& gun) {
    ai.GunBulletSpawner = gun.GunBulletSpawner;
    ai.GunMuzzle = gun.GunMuzzle;
    ai.TargetLine = gun.TargetLine;
    ai.GunHit = gun.GunHit;
}

}  // namespace foes::parts
