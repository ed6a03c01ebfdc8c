#include "platform/physics/simulation/travel_limit.h"

#include "platform/base/time.h"
#include "platform/physics/geometry/contact_points.h"

namespace physics {
namespace {

// How much of `travel` the shape can make, 0..1. What it already touches is the solver's business.
btScalar FreeShare(const Shape& shape, const btVector3& travel, const Shape& obstacle, bool fixed) {
    const Aabb region = Swept(shape.box, travel);
    if (travel.length2() < Skin * Skin || !Intersect(region, obstacle.box)) return 1;
    Path path = Path::Along(travel);
    obstacle.ForEachPieceIn(region, [&](const Convex& piece) {
        const auto hides = [&](const Support& support) { return support.Hides(piece); };
        if (fixed && std::ranges::any_of(shape.supports, hides)) return;
        if (const auto hit = Cast(shape.convex, path, piece, Skin / 2)) path.length = hit->distance;
    });
    return path.length / travel.length();
}

// Of two free bodies the faster gives way, so that a bullet does not make a car stutter. It ends up touching
// the other where that will be.
void StopAtMovers(Body& body, const ShapeIndex& index, const PairFilter& filter) {
    btScalar earliest = 1;
    const Shape* first = nullptr;
    for (const Shape* shape : body.Shapes()) {
        if (!shape->IsDynamic()) continue;
        const Aabb region = Swept(shape->box, body.travel);
        index.ForEachNear(ShapeIndex::Movers, region, [&](const Shape& other) {
            const btVector3 others = other.Travel();
            if (others.isZero() || !filter.Allows(*shape, other)) return;
            if (other.IsDynamic() && others.length2() > body.travel.length2()) return;
            if (!Intersect(region, Swept(other.box, others))) return;
            const btScalar share = FreeShare(*shape, body.travel - others, other, false);
            if (share > earliest || (share == earliest && (!first || first->serial < other.serial))) return;
            earliest = share;
            first = &other;
        });
    }
    if (first) body.travel = first->Travel().lerp(body.travel, earliest);
}

// The solver can lose against a heavy body or in a sharp corner. Even then, the middle of a shape is never
// let through a fixed surface that it touches. Returns whether the travel had to change.
bool KeepMiddlesOut(Body& body) {
    constexpr btScalar Negligible = 1e-4;
    const btRigidBody& bullet = body.Bullet();
    bool changed = false;
    for (const Shape* shape : body.Shapes()) {
        if (!shape->IsDynamic()) continue;
        const btVector3& middle = shape->convex.Center();
        const btVector3 swing = bullet.getAngularVelocity().cross(middle - bullet.getCenterOfMassPosition());
        for (const auto& [normal, offset] : shape->supports) {
            const btScalar room =
                std::max(normal.dot(middle) - offset - shape->convex.InnerRadius() / 2, 0.0);
            const btScalar excess = -normal.dot(body.travel + swing * Time::PhysicsStep) - room;
            if (excess < Negligible) continue;
            body.travel += normal * excess;
            changed = true;
        }
    }
    return changed;
}

void StopAtStillShapes(Body& body, const ShapeIndex& index, const PairFilter& filter) {
    btScalar share = 1;
    for (const Shape* shape : body.Shapes()) {
        if (!shape->IsDynamic()) continue;
        index.ForEachNear(ShapeIndex::Solids, Swept(shape->box, body.travel), [&](const Shape& other) {
            if (!other.Travel().isZero() || !filter.Allows(*shape, other)) return;
            share = std::min(share, FreeShare(*shape, body.travel, other, true));
        });
    }
    body.travel *= share;
}

}  // namespace

void LimitTravel(Body& body, const ShapeIndex& index, const PairFilter& filter) {
    constexpr int MostCorrections = 4;
    if (body.IsKinematic() || body.travel.length2() < Skin * Skin) return;
    StopAtMovers(body, index, filter);
    for (int corrections = 0; KeepMiddlesOut(body); ++corrections) {
        if (corrections == MostCorrections) return body.travel.setZero();
    }
    StopAtStillShapes(body, index, filter);
}

}  // namespace physics
