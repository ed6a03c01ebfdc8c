// A mesh at one scale, indexed so that its triangles can be found by place. For the physics folder.
#pragma once

#include <functional>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "platform/physics/geometry/cast.h"
#include "platform/render/mesh.h"

namespace physics {

// Each call is told where the mesh stands; all else is in the world's space too.
class Triangles {
public:
    // The mesh has at least one triangle.
    Triangles(const Mesh& mesh, Vec3 scale);

    Aabb Box(const btTransform& pose) const;
    void ForEachIn(const btTransform& pose, const Aabb& box,
                   const std::function<void(const Convex&)>& visit) const;
    // Hits only front faces. The path is finite.
    std::optional<Hit> Raycast(const btTransform& pose, const btVector3& start, const Path& path) const;

private:
    btTriangleMesh corners;
    std::unique_ptr<btBvhTriangleMeshShape> index;
};

}  // namespace physics
