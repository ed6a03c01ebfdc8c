/*
 * Answers casts and overlap questions by turning each into one convex probe and testing it against
 * the world's placed shapes. Casts go through `ForEachHit`, which passes over shapes whose boxes
 * the path misses and shortens the path as hits come in; overlaps go through `Overlapping`, which
 * looks near the probe's box and then tests exactly. Results are ordered by `Rank`, so they do not
 * depend on the order in which the index yields shapes. The ignore settings at the end alter what
 * collides and leave queries alone.
 */
#include "platform/physics/physics.h"

#include "platform/base/log.h"
#include "platform/physics/simulation/world.h"

using namespace physics;

namespace {

Convex Sphere(Vec3 center, float radius) { return Convex::Sphere(ToBullet(center), std::abs(radius)); }

// The size may be negative and the rotation of any length: a size of (2, -4, 6) gives half extents
// of (1, 2, 3).
Convex Box(Vec3 center, Vec3 size, Quat rotation) {
    return {ToBullet(Pose{center, glm::normalize(rotation)}), ToBullet(glm::abs(size) / 2.f)};
}

// The core is a line along the local z axis, which the rotation points from one end to the other.
// Ends 3 apart give a half length of 1.5, and the radius goes round that.
Convex Capsule(Vec3 end, Vec3 otherEnd, float radius) {
    const Pose pose{(end + otherEnd) / 2.f, LookRotation(otherEnd - end)};
    return {ToBullet(pose), {0, 0, Distance(end, otherEnd) / 2}, std::abs(radius)};
}

// An infinite distance passes, since a cast may be endless, but NaN does not. The probe is judged
// by the lengths of its box.
bool Accepts(const Convex& probe, Vec3 direction = {}, float distance = 0) {
    const bool finite =
        IsFinite(ToVec3(probe.Box().Lengths())) && IsFinite(direction) && !std::isnan(distance);
    if (!finite) Log::Error("refused a physics query that is not finite");
    return finite;
}

bool Sees(QueryFilter filter, const Shape& shape) { return filter.mask.Has(shape.layer); }

// Triggers are left out by choosing the index's groups, so `Sees` has only the layer to check.
int Groups(QueryFilter filter) { return filter.triggers ? ShapeIndex::All : ShapeIndex::Solids; }

// Ranks by distance, and what is equally far by build order.
auto Rank(const RaycastHit& hit) { return std::pair(hit.distance, hit.collider->Serial()); }

// `found` returns how far the search still has to go.
template <class Found>
void ForEachHit(const Convex& probe, Vec3 direction, float distance, QueryFilter filter, Found&& found) {
    // A zero direction must leave before `normalized`, which would divide by its length.
    if (!Accepts(probe, direction, distance) || direction == Vec3(0)) return;
    Path path{ToBullet(direction).normalized(), distance};
    const btVector3 extents = probe.Box().Extents();
    // Growing a shape's box by half the probe's lets the probe be treated as a ray from its
    // centre: for a probe reaching 1 each way, a box from 4 to 6 becomes 3 to 7. This only rules
    // shapes out; `HitBy` decides.
    const auto reaches = [&](Aabb box) {
        box.Expand(extents);
        return PassageThrough(box, probe.Center(), path).has_value();
    };
    World::Get().Placed().Search(Groups(filter), reaches, [&](const Shape& shape) {
        const auto hit = Sees(filter, shape) ? shape.HitBy(probe, path) : std::nullopt;
        if (!hit) return;
        const float still =
            found({shape.collider, ToVec3(hit->point), ToVec3(hit->normal), float(hit->distance)});
        // `reaches` holds `path` by reference, so a shorter length at once spares the search all
        // that lies beyond. The cap matters near the end: a hit at 9.995 of 10 asks for 10.005 and
        // gets 10.
        path.length = std::min(distance, still);
    });
}

std::optional<RaycastHit> FirstHit(const Convex& probe, Vec3 direction, float distance, QueryFilter filter) {
    // Searching a little beyond the best hit lets its equals be seen too.
    constexpr float Beyond = 0.01f;
    std::optional<RaycastHit> first;
    ForEachHit(probe, direction, distance, filter, [&](const RaycastHit& hit) {
        // After a hit at 5 the search still runs to 5.01, so another at exactly 5 is found and the
        // collider with the lower serial wins.
        if (!first || Rank(hit) < Rank(*first)) first = hit;
        return first->distance + Beyond;
    });
    return first;
}

std::vector<const Shape*> Overlapping(const Convex& probe, QueryFilter filter) {
    std::vector<const Shape*> found;
    if (!Accepts(probe)) return found;
    World::Get().Placed().ForEachNear(Groups(filter), probe.Box(), [&](const Shape& shape) {
        if (Sees(filter, shape) && shape.Overlaps(probe)) found.push_back(&shape);
    });
    return found;
}

// `RaycastHit` serves here only to carry a collider and a distance to `Rank`; its point and normal
// are not filled in.
std::vector<Ref<Collider>> NearestFirst(const Convex& probe, QueryFilter filter) {
    std::vector<RaycastHit> ranked;
    for (const Shape* shape : Overlapping(probe, filter)) {
        const float distance = shape->ClosestPoint(probe.Center()).distance(probe.Center());
        ranked.push_back({.collider = shape->collider, .distance = distance});
    }
    std::ranges::sort(ranked, {}, Rank);
    std::vector<Ref<Collider>> colliders;
    for (const RaycastHit& each : ranked) colliders.push_back(each.collider);
    return colliders;
}

void SetIgnored(Collider& collider, Collider& other, bool ignore) {
    Shape& shape = Shape::Of(collider);
    // Removing the old entry first keeps a pair from being listed twice when it is ignored again,
    // and entries whose collider is gone are swept out on the way.
    std::erase_if(shape.ignored, [&](const Ref<Collider>& each) { return !each || each.Ptr() == &other; });
    if (ignore) shape.ignored.push_back(other);
}

}  // namespace

namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float distance, QueryFilter filter) {
    // A ray is a sphere of radius 0, so both share one path through the code.
    return SphereCast(ray, 0, distance, filter);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance, QueryFilter filter) {
    std::vector<RaycastHit> hits;
    ForEachHit(Sphere(ray.origin, 0), ray.direction, distance, filter, [&](const RaycastHit& hit) {
        hits.push_back(hit);
        // Returning the full distance keeps the path from shrinking, so farther hits are found
        // too.
        return distance;
    });
    std::ranges::sort(hits, {}, Rank);
    return hits;
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
    // The direction is normalized later, so the length must be given apart. Equal ends make a zero
    // direction and hit nothing.
    return Raycast({from, to - from}, Distance(from, to), filter);
}

std::optional<RaycastHit> SphereCast(const Ray& path, float radius, float distance, QueryFilter filter) {
    return FirstHit(Sphere(path.origin, radius), path.direction, distance, filter);
}

std::optional<RaycastHit> BoxCast(const Ray& path, Vec3 size, Quat rotation, float distance,
                                  QueryFilter filter) {
    return FirstHit(Box(path.origin, size, rotation), path.direction, distance, filter);
}

std::optional<RaycastHit> CapsuleCast(Vec3 end, Vec3 otherEnd, float radius, Vec3 direction, float distance,
                                      QueryFilter filter) {
    return FirstHit(Capsule(end, otherEnd, radius), direction, distance, filter);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    return NearestFirst(Sphere(center, radius), filter);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 size, Quat rotation, QueryFilter filter) {
    return NearestFirst(Box(center, size, rotation), filter);
}

std::vector<Ref<Collider>> OverlapCapsule(Vec3 end, Vec3 otherEnd, float radius, QueryFilter filter) {
    return NearestFirst(Capsule(end, otherEnd, radius), filter);
}

bool CheckSphere(Vec3 center, float radius, QueryFilter filter) {
    return !Overlapping(Sphere(center, radius), filter).empty();
}

bool CheckBox(Vec3 center, Vec3 size, Quat rotation, QueryFilter filter) {
    return !Overlapping(Box(center, size, rotation), filter).empty();
}

bool CheckCapsule(Vec3 end, Vec3 otherEnd, float radius, QueryFilter filter) {
    return !Overlapping(Capsule(end, otherEnd, radius), filter).empty();
}

void IgnoreLayers(Layer layer, LayerMask others, bool ignore) {
    World::Get().IgnoreLayers(layer, others, ignore);
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Each collider lists the other, so the pair can be recognised from either side.
    SetIgnored(a, b, ignore);
    SetIgnored(b, a, ignore);
    if (a.IsRunning()) World::Get().Stir(Shape::Of(a));
}

}  // namespace Physics
