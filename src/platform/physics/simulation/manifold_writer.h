// Replaces the points that the solver has for one pair of colliders. For the physics folder.
#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/collider.h"
#include "platform/physics/geometry/convex.h"

namespace physics {

class ManifoldWriter {
public:
    // The gaps that follow are from `a` to `b`.
    ManifoldWriter(btPersistentManifold& manifold, const btRigidBody& bodyA, const btRigidBody& bodyB,
                   const Collider& a, const Collider& b);

    // Four times at most.
    void Add(const Gap& gap);

private:
    // What a point carried in the last step. Starting from that is what lets a stack stand still.
    struct Load {
        btVector3 localPoint;
        btScalar impulse;
    };

    btScalar TakeLoadAt(const btVector3& localPoint);

    btPersistentManifold& manifold;
    btScalar friction;
    btScalar bounce;
    std::array<Load, MANIFOLD_CACHE_SIZE> loads;
    int loadCount = 0;
};

}  // namespace physics
