// All of physics for one run: it keeps shapes and bodies in step with their objects, and sets the order of a
// step. For the physics folder and the kits, which add their actions to `Dynamics()` and reach a body through
// `Body::Of(rigidbody).Bullet()`.
#pragma once

#include "platform/base/per_run.h"
#include "platform/physics/simulation/body.h"
#include "platform/physics/simulation/solid_pairs.h"
#include "platform/physics/simulation/trigger_pairs.h"
#include "platform/scene/roster.h"

namespace physics {

class World {
public:
    static World& Get() { return PerRun<World>(); }

    Solver& Dynamics() { return solver; }

    // A running collider is new, has moved or has changed. It is read when next it is needed.
    void Stir(Shape& shape);
    void Remove(Shape& shape);
    // Brings the shapes up to date. Queries may call it at any time without changing the run.
    const ShapeIndex& Placed();

    void Add(Body& body);
    void Remove(Body& body);
    // After a running body has become kinematic or has ceased to be.
    void Reclassify(Body& body);
    void NoteMoved(Body& body);
    // A running body has been moved, ordered or changed, and takes part in the coming steps.
    void Stir(Body& body);

    void IgnoreLayers(Layer layer, LayerMask others, bool ignore);

    void Step();

private:
    void MoveBodies();
    void WritePoses();

    Solver solver;
    ShapeIndex index;
    PairFilter filter;
    ShapeSet unplaced{Shape::Unplaced};
    SolidPairs solids{solver};
    TriggerPairs triggers;
    ContactMail mail;
    // Free bodies, and kinematic ones until they stand still and unordered: most are parked cars and people.
    Roster<Body> stepping;

    std::vector<Body*> travellers;  // of the step under way
    std::vector<Body*> unwritten;
    Body* beingWritten = nullptr;
};

}  // namespace physics
