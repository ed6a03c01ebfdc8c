/*
 * Keeps a mesh as scaled world-size triangles in mesh space, under a bounding tree. The
 * constructor fills the triangle list and builds the tree over it; each query then carries its box
 * or ray into mesh space by the inverse pose, walks the tree, and carries the results back to the
 * world. The poses hold no scale, so lengths are the same on both sides.
 */
#include "platform/physics/geometry/triangles.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace physics {
namespace {

struct Visitor final : btTriangleCallback {
    Visitor(const btTransform& pose, const std::function<void(const Convex&)>& visit)
        : pose(pose), visit(visit) {}

    void processTriangle(btVector3* local, int, int) override {
        visit({.corners = std::array{pose(local[0]), pose(local[1]), pose(local[2])}});
    }

    const btTransform& pose;
    const std::function<void(const Convex&)>& visit;
};

struct NearestFace final : btTriangleRaycastCallback {
    NearestFace(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

    // Bullet calls this only for a hit nearer than the last and takes the returned fraction as its
    // new limit, so the normal left at the end is the nearest face's.
    btScalar reportHit(const btVector3& faceNormal, btScalar fraction, int, int) override {
        normal = faceNormal;
        return fraction;
    }

    std::optional<btVector3> normal;
};

}  // namespace

Triangles::Triangles(const Mesh& mesh, Vec3 scale) {
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const auto corner = [&](int i) {
            return ToBullet(mesh.vertices[mesh.indices[first + i]].position * scale);
        };
        // A mirroring scale turns every triangle inside out, and rays hit only front faces. With a
        // scale of (-1, 1, 1) the product is -1, and corners 0, 2, 1 restore the winding.
        corners.addTriangle(corner(0), corner(mirrored ? 2 : 1), corner(mirrored ? 1 : 2));
    }
    // The tree points into `corners` without copying it, so `corners` must be full by now and
    // outlive it.
    index = std::make_unique<btBvhTriangleMeshShape>(&corners, true);
}

Aabb Triangles::Box(const btTransform& pose) const {
    return Transformed(Aabb::FromMM(index->getLocalAabbMin(), index->getLocalAabbMax()), pose);
}

// Turning the box into mesh space can only widen it, so `visit` may get triangles that miss `box`
// and must test them itself.
void Triangles::ForEachIn(const btTransform& pose, const Aabb& box,
                          const std::function<void(const Convex&)>& visit) const {
    const Aabb local = Transformed(box, pose.inverse());
    Visitor visitor(pose, visit);
    index->processAllTriangles(&visitor, local.Mins(), local.Maxs());
}

std::optional<Hit> Triangles::Raycast(const btTransform& pose, const btVector3& start,
                                      const Path& path) const {
    NearestFace nearest(pose.invXform(start), pose.invXform(start + path.direction * path.length));
    index->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) return {};
    // The fraction holds in both spaces: a quarter of a 20 metre path is a hit at 5.
    const btScalar distance = path.length * nearest.m_hitFraction;
    return Hit{start + path.direction * distance, pose.getBasis() * *nearest.normal, distance};
}

}  // namespace physics
