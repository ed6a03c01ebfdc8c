/*
 * Measures the signed gap between two convex pieces, each a core with a radius laid round it.
 * GapBetween tries the cheapest way first: plain arithmetic for balls and capsule ends, then
 * Bullet's distance search between the cores, and its penetration search only when the cores touch
 * or cross. Normals point out of the second piece towards the first, and the point lies on the
 * second. Overlap does without the last search, because it needs no depth.
 */
#include "platform/physics/geometry/convex.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace physics {
namespace {

// Closer than this, two points give no direction.
constexpr btScalar Tiny = 1e-7;

// Hands a piece to Bullet, which calls the radius a margin.
class BulletShape {
public:
    explicit BulletShape(const Convex& piece) {
        if (piece.corners) {
            const auto& [a, b, c] = *piece.corners;
            triangle.emplace(a, b, c).setMargin(0);
        } else {
            // setMargin shrinks a box's core to keep its outer size, so the core is set after it
            // and the 1 is only a start.
            box.emplace(Splat(1)).setMargin(piece.radius);
            box->setImplicitShapeDimensions(piece.half);
        }
    }

    const btConvexShape* Get() const { return box ? static_cast<const btConvexShape*>(&*box) : &*triangle; }

private:
    std::optional<btBoxShape> box;
    std::optional<btTriangleShape> triangle;
};

Gap FromBall(const btVector3& center, btScalar radius, const Convex& b) {
    const btVector3 local = b.pose.invXform(center);
    btVector3 onCore = local;
    onCore.setMax(-b.half);
    onCore.setMin(b.half);
    btVector3 normal = local - onCore;
    btScalar distance = normal.length();
    if (distance > Tiny) {
        normal /= distance;
    } else {
        // The centre is in the core, so it leaves by the nearest face. At 0.8 along x in a core of
        // half size 1, the distance is -0.2 before the radii come off.
        const btVector3 depths = b.half - local.absolute();
        const int exit = depths.minAxis();
        normal = Zero;
        normal[exit] = local[exit] < 0 ? -1 : 1;
        onCore[exit] = normal[exit] * b.half[exit];
        distance = -depths[exit];
    }
    return {b.pose(onCore + normal * b.radius), b.pose.getBasis() * normal, distance - b.radius - radius};
}

// Spheres, and capsules that are closest at an end, need no search. That is nearly every gap in a step.
std::optional<Gap> WithoutSearch(const Convex& a, const Convex& b) {
    // Corners are looked for only in `b`, so a triangle has to come second. Its core is no box,
    // which is what FromBall clamps to.
    if (b.corners) return {};
    if (a.IsBall()) return FromBall(a.Center(), a.radius, b);
    if (b.IsBall()) return FromBall(b.Center(), b.radius, a).Reversed();
    if (a.radius == 0) return {};
    const btVector3 toEnd = a.pose.getBasis() * a.half;
    for (const btVector3& end : {-toEnd, toEnd}) {
        const Gap gap = FromBall(a.Center() + end, a.radius, b);
        const bool coresApart = gap.distance + a.radius + b.radius > Tiny;
        // The normal points from `b` to this end. If it leans away from the end, the rest of the
        // capsule is no nearer. Crossing cores are left to the search, since their normal only
        // names the nearest face.
        if (coresApart && gap.normal.dot(end) < Tiny) return gap;
    }
    return {};
}

std::optional<Gap> WithCoresApart(const Convex& a, const Convex& b) {
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Distance(BulletShape(a).Get(), a.pose, BulletShape(b).Get(), b.pose, {0, 1, 0},
                                   found))
        return {};
    const btVector3 across = found.witnesses[0] - found.witnesses[1];
    const btScalar length = across.length();
    if (length < Tiny) return {};
    const btVector3 normal = across / length;
    // Distance works on the cores without their margins, so both radii come off here.
    return Gap{found.witnesses[1] + normal * b.radius, normal, length - a.radius - b.radius};
}

Gap WithCoresCrossing(Convex a, const Convex& b) {
    // Pieces that only just touch have no depth to take a direction from, so one is padded meanwhile.
    constexpr btScalar Padding = 0.01;
    a.radius += Padding;
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Penetration(BulletShape(a).Get(), a.pose, BulletShape(b).Get(), b.pose, {0, 1, 0},
                                      found))
        return {a.Center(), {0, 1, 0}, 0};
    // Penetration gives the normal in the frame of `a`, and a depth that includes the padding: a
    // true depth of 0.003 is found as -0.013 and returned as -0.003.
    return {found.witnesses[1], a.pose.getBasis() * found.normal, found.distance + Padding};
}

std::optional<Gap> Shallow(const Convex& a, const Convex& b) {
    const std::optional<Gap> gap = WithoutSearch(a, b);
    return gap ? gap : WithCoresApart(a, b);
}

}  // namespace

Convex Convex::Sphere(const btVector3& center, btScalar radius) {
    return {.pose = btTransform(btMatrix3x3::getIdentity(), center), .radius = radius};
}

Aabb Convex::Box() const {
    // A triangle's corners are used as they stand, without its pose, here and in Reach.
    return corners ? Aabb::FromPoints(corners->data(), 3)
                   : Grown(Transformed(Aabb::FromCE(Zero, half), pose), radius);
}

btScalar Convex::Reach(const btVector3& direction) const {
    if (corners) {
        const auto& [a, b, c] = *corners;
        return std::max({direction.dot(a), direction.dot(b), direction.dot(c)});
    }
    // The radius is added unscaled, so `direction` must have length 1.
    return direction.dot(Center()) + (direction * pose.getBasis()).absolute().dot(half) + radius;
}

Gap GapBetween(const Convex& a, const Convex& b) {
    const std::optional<Gap> gap = Shallow(a, b);
    return gap ? *gap : WithCoresCrossing(a, b);
}

bool Overlap(const Convex& a, const Convex& b) {
    const std::optional<Gap> gap = Shallow(a, b);
    // No shallow gap means that the cores meet. Pieces that just touch count as overlapping too.
    return !gap || gap->distance <= 0;
}

}  // namespace physics
