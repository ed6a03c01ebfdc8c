// A collider as the simulation sees it: its geometry in the world, and its place in the world's books. For
// the physics folder.
#pragma once

#include <array>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/geometry/triangles.h"

namespace physics {

class Body;

// The plane of something fixed that a shape is touching.
struct Support {
    btVector3 normal;
    btScalar offset;

    // Whether the piece lies wholly behind it, where the shape cannot get. So the next paving stone is hidden
    // by the one underfoot, and its edge cannot trip anything.
    bool Hides(const Convex& piece) const {
        constexpr btScalar Unevenness = 0.01;
        return piece.Reach(normal) < offset + Unevenness;
    }
};

class Shape {
public:
    // The `ShapeSet`s that it can be in.
    enum Set { Unplaced, StirredContacts, StirredTriggers, Seekers, SetCount };

    explicit Shape(Collider& collider) : collider(collider), serial(collider.Serial()) { slots.fill(-1); }
    static Shape& Of(const Collider& collider) { return *collider.shape; }

    // Reads the collider's pose and settings afresh.
    void Place();
    void AttachTo(Body* newBody);

    bool IsMesh() const { return triangles != nullptr; }
    // Whether it is solid and on a body that physics moves.
    bool IsDynamic() const;
    // How far it moves in the step under way.
    btVector3 Travel() const;

    btVector3 ClosestPoint(const btVector3& point) const;
    bool Overlaps(const Convex& other) const;
    std::optional<Hit> HitBy(const Convex& moving, const Path& path) const;

    template <class Visit>
    void ForEachPieceIn(const Aabb& region, Visit&& visit) const {
        if (triangles) return triangles->ForEachIn(convex.pose, region, visit);
        visit(convex);
    }

    Collider& collider;
    const uint64_t serial;

    // As of the last `Place`.
    Convex convex;  // of a mesh, only the pose
    Aabb box;
    Layer layer;
    bool trigger = false;

    Body* body = nullptr;
    bool seeksBody = true;
    bool hasMoved = false;
    // Counts the times that it was switched off, which voids what was still to be told of it.
    uint32_t absences = 0;
    int pairCount = 0;
    std::vector<Support> supports;
    std::vector<Ref<Collider>> ignored;

    // Kept by `ShapeIndex` and `ShapeSet`.
    btDbvtNode* leaf = nullptr;
    int tree = 0;
    std::array<int, SetCount> slots;

private:
    Collider::Form form;
    Vec3 scale;
    std::unique_ptr<Triangles> triangles;
};

}  // namespace physics
