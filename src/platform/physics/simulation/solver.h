// Bullet's world: it resolves contacts, runs the kits' actions and puts resting bodies to sleep. For the
// physics folder and the kits.
//
// It holds bodies but no shapes. Colliders come and go, move and have layers one by one, so the physics
// folder finds their contacts and hands them in. Cast with `Physics::`: Bullet's own casts hit nothing.
#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

namespace physics {

// A base class, because these must exist before the world that uses them and outlast it.
struct SolverParts {
    SolverParts();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver impulses;
};

class Solver final : private SolverParts, public btDiscreteDynamicsWorld {
public:
    struct Release {
        btDispatcher* dispatcher;
        void operator()(btPersistentManifold* manifold) const { dispatcher->releaseManifold(manifold); }
    };
    // The contact points of two bodies. It takes part in every step for as long as it exists.
    using Manifold = std::unique_ptr<btPersistentManifold, Release>;

    Solver();

    // What every body is given for a shape.
    static btCollisionShape* NoShape();
    // Stands in for the body of a collider that has none.
    btRigidBody& Ground() { return ground; }
    Manifold NewManifold();

    // Changes velocities, and eases overlapping bodies apart. It does not move them otherwise.
    void Solve();

private:
    btRigidBody ground;
};

}  // namespace physics
