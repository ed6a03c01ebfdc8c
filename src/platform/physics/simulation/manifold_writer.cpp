/*
 * Swaps a manifold's points for new ones while keeping the impulses that the solver had built up.
 * The constructor saves the old loads and empties the manifold; each `Add` then writes one point,
 * which takes over the load of an old point close to it.
 */
#include "platform/physics/simulation/manifold_writer.h"

namespace physics {
namespace {

constexpr btScalar SamePoint = 0.02;

// Poses are floats, so a resting gap is never exactly zero; chasing it would make things tremble.
btScalar Settled(btScalar distance) {
    constexpr btScalar Slack = 0.0005;
    // A gap of 0.0003 becomes 0 and one of 0.002 becomes 0.0015, so there is no jump where the
    // slack ends.
    return distance - std::clamp(distance, -Slack, Slack);
}

}  // namespace

ManifoldWriter::ManifoldWriter(btPersistentManifold& manifold, const btRigidBody& bodyA,
                               const btRigidBody& bodyB, const Collider& a, const Collider& b)
    : manifold(manifold),
      friction(std::sqrt(a.Friction() * b.Friction())),
      bounce(std::max(a.Bounce(), b.Bounce())) {
    // The manifold may hold the bodies the other way round, and loads are matched by their place
    // on `bodyA`. They must be read before the clearing below.
    const bool sameWayRound = manifold.getBody0() == &bodyA;
    for (; loadCount < manifold.getNumContacts(); ++loadCount) {
        const btManifoldPoint& point = manifold.getContactPoint(loadCount);
        loads[loadCount] = {sameWayRound ? point.m_localPointA : point.m_localPointB, point.m_appliedImpulse};
    }
    manifold.clearManifold();
    manifold.setBodies(&bodyA, &bodyB);
}

void ManifoldWriter::Add(const Gap& gap) {
    const btVector3 onA = gap.point + gap.normal * gap.distance;
    btManifoldPoint point(manifold.getBody0()->getWorldTransform().invXform(onA),
                          manifold.getBody1()->getWorldTransform().invXform(gap.point), gap.normal,
                          Settled(gap.distance));
    point.m_positionWorldOnA = onA;
    point.m_positionWorldOnB = gap.point;
    point.m_combinedFriction = friction;
    point.m_combinedRestitution = bounce;
    point.m_appliedImpulse = TakeLoadAt(point.m_localPointA);
    manifold.addManifoldPoint(point, true);
}

btScalar ManifoldWriter::TakeLoadAt(const btVector3& localPoint) {
    for (int i = 0; i < loadCount; ++i) {
        // Leaving zero behind hands each load out once, so two new points near one old point
        // cannot double its impulse.
        if (loads[i].localPoint.distance2(localPoint) < SamePoint * SamePoint)
            return std::exchange(loads[i].impulse, 0);
    }
    return 0;
}

}  // namespace physics
