/*
 * Finds where a piece moving in a straight line first touches another. A ray against a box is
 * solved directly, from the stretch of the ray inside the box. Other pairs are closed step by
 * step: measure the gap, advance to its plane and measure again, until the gap is tiny, the path
 * ends or leads away, or the advances run out.
 */
#include "platform/physics/geometry/cast.h"

namespace physics {
namespace {

constexpr btScalar Arrived = 1e-5;
constexpr int MostAdvances = 32;

std::optional<Hit> RayAgainstBox(const btVector3& start, const Path& path, const Convex& box) {
    const Path local{path.direction * box.pose.getBasis(), path.length};
    const auto passage = PassageThrough(Aabb::FromCE(Zero, box.half), box.pose.invXform(start), local);
    if (!passage || passage->enter < 0) return {};
    const btVector3 face = box.pose.getBasis().getColumn(passage->axis);
    return Hit{start + path.direction * passage->enter, local.direction[passage->axis] < 0 ? face : -face,
               passage->enter};
}

}  // namespace

// The target lies wholly behind the plane of the gap, so it is safe to advance to that plane and look again.
std::optional<Hit> Cast(const Convex& moving, const Path& path, const Convex& target, btScalar clearance) {
    if (moving.IsBall() && moving.radius == 0 && target.IsBox())
        return RayAgainstBox(moving.Center(), path, target);

    Convex advanced = moving;
    btScalar travelled = 0;
    Gap gap = GapBetween(advanced, target);
    if (gap.distance < clearance) return {};
    for (int i = 0; i < MostAdvances; ++i) {
        const btScalar closing = -gap.normal.dot(path.direction);
        if (closing < SIMD_EPSILON) return {};
        // Each metre of path shrinks the gap by `closing`: 2 m apart at 0.5 means 4 m to travel.
        const btScalar toPlane = travelled + gap.distance / closing;
        if (toPlane > path.length) return {};
        // An advance leaves half of Arrived across the gap, so against a flat face the second look
        // ends here. The distance reported includes that remainder.
        if (gap.distance < Arrived) return Hit{gap.point, gap.normal, toPlane};
        // Stopping just short keeps a gap to take the normal from.
        travelled = toPlane - Arrived / 2 / closing;
        advanced.pose.setOrigin(moving.Center() + path.direction * travelled);
        gap = GapBetween(advanced, target);
    }
    return {};
}

std::optional<Passage> PassageThrough(const Aabb& box, const btVector3& start, const Path& path) {
    Passage passage{-Infinity, path.length, 0};
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar toMin = box.Mins()[axis] - start[axis];
        const btScalar toMax = box.Maxs()[axis] - start[axis];
        const btScalar pace = path.direction[axis];
        // A path parallel to these two faces never crosses them, and dividing by 0 could give NaN.
        // It only has to start between them.
        if (pace == 0) {
            if (toMin > 0 || toMax < 0) return {};
            continue;
        }
        const btScalar enter = (pace > 0 ? toMin : toMax) / pace;
        if (enter > passage.enter) passage = {enter, passage.leave, axis};
        // The last entry and the first exit count. From -3 at pace 1, a box from -1 to 1 is
        // entered at 2 and left at 4.
        passage.leave = std::min(passage.leave, (pace > 0 ? toMax : toMin) / pace);
    }
    if (passage.enter > passage.leave || passage.leave < 0) return {};
    return passage;
}

}  // namespace physics
