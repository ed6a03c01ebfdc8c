// A hovering gun machine. It drifts from point to point round where it was put, and when its target comes
// within sight it turns to it, closes to its standing-off distance and fires on a clock of rendered frames.
//
//     auto& droid = drone.Add<Droid>();
//     droid.Muzzle = drone.Find("Muzzle");
//     droid.Target = hero;
//     droid.FireHook = [](Object& muzzle, Vec3 aim) { ... };  // what a shot does is the game's business
//
// It moves its object itself, holding `HoverHeight` above where it was put. It keeps a body of `Radius` clear
// of the `Obstacles` layers, sliding along a wall in its way, and a patrol that meets one picks another
// point; with no layers it goes through everything and casts nothing. Hiding it and showing it again sends it
// back on patrol.
#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class Droid : public Component {
public:
    Ref<Object> Target;
    // Where shots leave; the droid itself without one.
    Ref<Object> Muzzle;
    // Called at each shot with the muzzle and the direction from it to the target.
    std::function<void(Object& muzzle, Vec3 aim)> FireHook;

    // Tuning.
    float SightRange = 25;
    float StandOffDistance = 8;
    float PatrolRadius = 6;
    float HoverHeight = 2.5f;
    float Speed = 4;
    // Degrees a second.
    float TurnSpeed = 180;
    // It fires only when it faces its target within this many degrees.
    float AimTolerance = 10;
    // A shot a second at most, at whatever rate the frames come.
    float SecondsBetweenShots = 1;
    LayerMask Obstacles{};
    float Radius = 0.6f;

    bool SeesTarget() const { return seeing; }
    int Shots() const { return shots; }

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Patrol();
    void Engage(Object& target);
    void Fire(Object& target);
    void FlyTowards(Vec3 point);
    // As much of the step as its way is clear for.
    Vec3 ClearPart(Vec3 step);
    void TurnTowards(Vec3 direction);

    Vec3 home{};
    Vec3 patrolPoint{};
    float untilShot = 0;
    int shots = 0;
    bool started = false;
    bool seeing = false;
    // Its last step met an obstacle.
    bool blocked = false;
};
