#include "platform/physics/geometry/contact_points.h"

#include <span>

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace physics {
namespace {

// Bullet's test finds only boxes that overlap, so `b` is grown by the skin, which is taken off again here.
class BoxPoints final : public btDiscreteCollisionDetectorInterface::Result {
public:
    explicit BoxPoints(std::vector<Gap>& points) : points(points) {}

    void Find(const Convex& a, const Convex& b) {
        const btBoxShape first(a.half);
        const btBoxShape second(b.half + Splat(Skin));
        btDiscreteCollisionDetectorInterface::ClosestPointInput poses;
        poses.m_transformA = a.pose;
        poses.m_transformB = b.pose;
        btBoxBoxDetector(&first, &second).getClosestPoints(poses, *this, nullptr);
    }

private:
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        points.push_back({point - normal * Skin, normal, distance + Skin});
    }

    std::vector<Gap>& points;
};

// Normals that agree this well belong to one surface.
constexpr btScalar SameSurface = 0.99;

// The closest point alone would leave a lying capsule rocking. So this adds its ends, or where they overhang,
// the points at which it leaves `b`.
void AddAlongCapsule(const Convex& capsule, const Convex& b, const Gap& closest, std::vector<Gap>& points) {
    constexpr int Refinements = 3;
    const btVector3 toEnd = capsule.pose.getBasis() * capsule.half;
    for (btScalar along : {-1, 1}) {
        Gap gap;
        for (int i = 0; i < Refinements; ++i) {
            gap = GapBetween(Convex::Sphere(capsule.Center() + toEnd * along, capsule.radius), b);
            if (gap.distance <= Skin) break;
            along = std::clamp((gap.point - capsule.Center()).dot(toEnd) / toEnd.length2(), -1.0, 1.0);
        }
        if (gap.distance <= Skin && gap.point.distance(closest.point) > Skin) points.push_back(gap);
    }
}

// Adds the ends of a capsule, or the corners of a box, that rest on the triangle. `up` is its normal.
void AddFeet(const Convex& a, const Convex& triangle, const btVector3& up, std::vector<Gap>& points) {
    const btScalar level = triangle.Reach(up);
    const btScalar middleHeight = up.dot(a.Center()) - level;
    const int feet = a.IsBox() ? 8 : 2;
    for (int i = 0; i < feet; ++i) {
        const btVector3 side = a.IsBox() ? btVector3(i & 1, i >> 1 & 1, i >> 2) : Splat(i);
        const btVector3 foot = a.pose(a.half * (side * 2 - Splat(1)));
        const btScalar height = up.dot(foot) - level;
        if (height - a.radius > Skin) continue;
        // A sunken foot counts where it went in: it may be under the triangle without having passed through.
        const btVector3 under = foot - up * height;
        const btVector3 entry = height < 0 ? foot.lerp(a.Center(), height / (height - middleHeight)) : under;
        const Gap below = GapBetween(Convex::Sphere(entry + up * Skin, 0), triangle);
        if (below.distance < 2 * Skin && below.normal.dot(up) > SameSurface)
            points.push_back({under, up, height - a.radius});
    }
}

// A box that lies a hair askew on a mesh is closest to edges and corners all over it. Using the face's normal
// wherever it can lets the triangles act as one floor.
void AddOnTriangle(const Convex& a, const Convex& triangle, Gap closest, std::vector<Gap>& points) {
    const auto& [first, second, third] = *triangle.corners;
    btVector3 up = (second - first).cross(third - first).safeNormalize();
    if (up.dot(a.Center() - first) < 0) up = -up;
    const size_t before = points.size();
    AddFeet(a, triangle, up, points);
    if (closest.normal.dot(up) > SameSurface) {
        closest.normal = up;
    } else if (points.size() > before) {
        return;
    }
    points.push_back(closest);
}

// Moves the best of the points from `place` on to that place.
template <class Score>
const btVector3& Promote(std::span<Gap> points, size_t place, Score&& score) {
    std::swap(points[place], *std::ranges::max_element(points.subspan(place), {}, score));
    return points[place].point;
}

}  // namespace

void FindContactPoints(const Convex& a, const Convex& b, std::vector<Gap>& points) {
    if (a.IsBox() && b.IsBox()) return BoxPoints(points).Find(a, b);
    const Gap closest = GapBetween(a, b);
    if (closest.distance > Skin) return;
    if (a.IsBall() || b.IsBall()) return points.push_back(closest);
    if (b.corners) return AddOnTriangle(a, b, closest, points);

    points.push_back(closest);
    if (!a.IsBox()) return AddAlongCapsule(a, b, closest, points);

    // Worked out from the capsule's side, then turned round.
    const size_t first = points.size();
    AddAlongCapsule(b, a, closest.Reversed(), points);
    for (Gap& gap : std::span(points).subspan(first)) gap = gap.Reversed();
}

void KeepBestFour(std::vector<Gap>& points) {
    if (points.size() <= 4) return;
    // Of points that are about as deep, a corner is worth more than one in the middle.
    constexpr btScalar DepthPerMetreOut = 0.005;
    btVector3 middle = Zero;
    for (const Gap& gap : points) middle += gap.point / points.size();
    const btVector3& a = Promote(points, 0, [&](const Gap& gap) {
        return gap.point.distance(middle) * DepthPerMetreOut - gap.distance;
    });
    const btVector3& b = Promote(points, 1, [&](const Gap& gap) { return gap.point.distance2(a); });
    const auto area = [](const btVector3& from, const btVector3& to, const Gap& gap) {
        return (to - from).cross(gap.point - from).length();
    };
    const btVector3& c = Promote(points, 2, [&](const Gap& gap) { return area(a, b, gap); });
    Promote(points, 3, [&](const Gap& gap) { return area(a, b, gap) + area(b, c, gap) + area(c, a, gap); });
    points.resize(4);
}

}  // namespace physics
