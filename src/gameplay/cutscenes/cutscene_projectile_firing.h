// Props of the cut scenes that fire endlessly while enabled: a drone's cannon, a henchman shooting into the
// air. Each shot is a copy of `projectileToSpawn`, at the spawner and facing its way, pushed along its
// forward direction; the copies look after their own end. The sets use four kinds that share this one
// routine.
//
//     auto& gun = muzzle.Add<CutsceneProjectileFiring_1>();
//     gun.projectileToSpawn = effects::Tracer;
//     gun.fireDelay = 0.2f;
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/template.h"

class CutsceneProjectileFiring : public Component {
public:
    bool fire = true;
    // Needs a rigid body.
    Template projectileToSpawn;
    // The force along the copy's forward direction.
    int speed = 0;
    // Seconds of game time between shots.
    float fireDelay = 1;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Firing();
    void Fire();

    RoutineId firing{};
};

namespace Dorvelfire {

class CutsceneProjectileFiring : public ::CutsceneProjectileFiring {};

}  // namespace Dorvelfire

class CutsceneProjectileFiringDorvel : public CutsceneProjectileFiring {};

// Fires in bursts: with `isAutoRepeat`, `fire` flips after the first wait and then every `NextFireBurstTime`.
class CutsceneProjectileFiring_1 : public CutsceneProjectileFiring {
public:
    static constexpr float FirstBurstFlip = 3;

    int NextFireBurstTime = 2;  // seconds
    bool isAutoRepeat = false;

    void NextFireBurests() { fire = !fire; }

    void OnEnable() override;
};
