/*
 * Estimates a body's centre of mass and its inertia per kilogram by summing its solid shapes,
 * meshes aside, as boxes weighted by volume.
 */
#include "platform/physics/simulation/mass_spread.h"

namespace physics {
namespace {

// Each shape counts as a box. One of this half size turns exactly like a ball of radius 1.
constexpr btScalar BoxForBall = 0.7746;
constexpr btScalar Thinnest = 0.005;

btVector3 Squared(const btVector3& vector) { return vector * vector; }

}  // namespace

MassSpread SpreadOf(const std::vector<Shape*>& shapes, const btTransform& bodyPose) {
    btScalar volume = 0;
    btVector3 sum = Zero;
    btVector3 sumOfSquares = Zero;
    for (const Shape* shape : shapes) {
        if (shape->trigger || shape->IsMesh()) continue;
        btVector3 half = shape->convex.half + Splat(shape->convex.radius * BoxForBall);
        half.setMax(Splat(Thinnest));
        const btScalar weight = half.x() * half.y() * half.z();
        const btTransform local = bodyPose.inverseTimes(shape->convex.pose);
        const btMatrix3x3 edges = local.getBasis().scaled(half);
        // A row's squared length adds up the box's three half edges along one body axis. A third
        // of it is the variance of an evenly filled box there.
        const btVector3 ownSquares(edges[0].length2(), edges[1].length2(), edges[2].length2());
        volume += weight;
        sum += local.getOrigin() * weight;
        sumOfSquares += (Squared(local.getOrigin()) + ownSquares / 3) * weight;
    }
    if (volume == 0) return {};
    const btVector3 center = sum / volume;
    const btVector3 variance = sumOfSquares / volume - Squared(center);
    // Inertia about an axis is the spread along the other two: variances of 1, 2 and 3 give 5, 4
    // and 3.
    return {center, Splat(variance.dot(Splat(1))) - variance};
}

}  // namespace physics
