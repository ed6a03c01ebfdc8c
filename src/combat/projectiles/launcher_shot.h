// What a vehicle's launcher fires: a bullet or a missile that flies straight along its forward and strikes
// the first solid thing in its way, through the tag road's launcher columns. A bullet hurts what it strikes;
// a missile bursts, throwing the bodies round it about and hurting up to ten things within its reach. It goes
// at the end of its range, or of its life.
//
//     Template bullet{"Bullet", [](Object& shot) {
//         effects::Tracer(shot);
//         shot.Add<LauncherShot>().isBullet = true;
//     }};
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/layer.h"
#include "platform/scene/template.h"

class LauncherShot : public Component {
public:
    static constexpr int MostStruck = 10;
    static constexpr float UpwardsModifier = 3;

    bool isBullet = false;
    int BulletDamege = 50;
    int mizzileDemage = 200;
    // Metres a second, and seconds.
    float speed = 120;
    float life = 2;
    // What it strikes; its own side's layers are left out.
    LayerMask strikes = layers::Castable;
    // A missile's burst: the push and its reach, and the reach of its harm.
    float explosionForce = 900;
    float explosionRadius = 8;
    float damageRadius = 6;
    // Tags that a burst leaves unharmed.
    std::vector<std::string> ignoreTags;
    // Never struck by its own shot: the vehicle that fired it.
    Ref<Object> owner;
    // Copied where it strikes, and gone a few seconds later.
    Template impact;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void Strike(const Collider& struck, Vec3 point);
    void Burst(Vec3 point);
    bool IsOwn(const Object& object) const;

    float flown = 0;
};
