#include "platform/physics/geometry/contact_points.h"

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

// The closest point alone would leave a lying capsule or a box rocking, so its ends or corners are added
// where they rest on the same surface.
void AddFeet(const Convex& a, const Convex& b, const Gap& closest, std::vector<Gap>& points) {
    constexpr btScalar SameSurface = 0.99;
    const int feet = a.IsBox() ? 8 : 2;
    for (int i = 0; i < feet; ++i) {
        const btVector3 side = a.IsBox() ? btVector3(i & 1, i >> 1 & 1, i >> 2) : Splat(i);
        const btVector3 foot = a.pose(a.half * (side * 2 - Splat(1)));
        const btScalar height = closest.normal.dot(foot - closest.point) - a.radius;
        if (height > Skin) continue;
        // Looking from above the surface, since a sunken corner would find the back of a triangle.
        const btVector3 under = foot - closest.normal * (height + a.radius);
        const Gap below = GapBetween(Convex::Sphere(under + closest.normal * Skin, 0), b);
        const bool rests = below.distance < 2 * Skin && below.normal.dot(closest.normal) > SameSurface;
        if (rests && under.distance(closest.point) > Skin) points.push_back({under, closest.normal, height});
    }
}

}  // namespace

void FindContactPoints(const Convex& a, const Convex& b, std::vector<Gap>& points) {
    if (a.IsBox() && b.IsBox()) return BoxPoints(points).Find(a, b);
    const Gap closest = GapBetween(a, b);
    if (closest.distance > Skin) return;
    points.push_back(closest);
    if (!a.IsBall() && !b.IsBall()) AddFeet(a, b, closest, points);
}

}  // namespace physics
