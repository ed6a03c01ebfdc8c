// Walks its object over the `NavMesh` to a destination, round walls and other agents, facing the way it goes.
//
//     if (AI->IsEnabled()) AI->SetDestination(hero.Position());  // cheap enough for every frame
//
// Rules may move and turn the object at any time: a small move slides along the mesh, a large one puts the
// agent there. More than 3 m from the mesh, or before there is one, it leaves its object alone until that
// changes. Switching it off forgets its destination, its velocity and that it was stopped.
//
// A body on the same object goes with it. One that is not kinematic can be shoved a little along the ground,
// but neither falls nor flies until the agent is switched off; freeze its tilt.
#pragma once

#include <memory>
#include <optional>

#include "platform/navigation/nav_area.h"
#include "platform/scene/component.h"

class Walker;

class NavAgent : public EngineComponent {
public:
    NavAgent();
    ~NavAgent() override;

    float Speed = 3.5f;
    // Also for braking and cornering, so give a fast agent plenty.
    float Acceleration = 12;
    // Degrees a second. It turns only while under way, and never when this is 0.
    float TurnSpeed = 360;
    float StoppingDistance = 0;
    // The upright cylinder that other agents keep out of.
    float Radius = 0.5f;
    float Height = 2;
    // How far above the ground the object is held: a flyer's altitude.
    float BaseOffset = 0;
    NavAreaMask Areas = nav_areas::All;
    // Brakes and stands, but keeps its path.
    bool Stopped = false;

    // A point that it cannot reach (on a roof, in the air, across water) stands for the nearest one below or
    // beside it that it can. False when it is not on the mesh; it then sets out as soon as it is, unless it
    // is switched off.
    bool SetDestination(Vec3 destination);
    std::optional<Vec3> Destination() const;
    // Forgets the destination.
    void ResetPath();
    // Puts it there, at rest, keeping its destination. False when that is off the mesh.
    bool Warp(Vec3 position);

    bool IsOnMesh() const;
    // A path is mostly found in the frame that asks for it. Until then the agent follows its old one.
    bool IsPathPending() const;
    bool HasPath() const;
    // Along its path; as the crow flies while that is pending or it is off the mesh; 0 without a destination.
    float RemainingDistance() const;
    // It is within its stopping distance of the end of its path.
    bool HasArrived() const;
    Vec3 Velocity() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Walker> walker;
};
