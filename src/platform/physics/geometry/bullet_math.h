// Between our vectors and Bullet's. Bullet runs in double precision here: in single, a hand-sized shape on a
// ground of 640 m gets normals that are degrees off. For the physics folder and the kits only.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btTransform.h>

#include "platform/math/rotation.h"

namespace physics {

using Aabb = btDbvtVolume;

inline const btVector3 Zero(0, 0, 0);

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline btQuaternion ToBullet(Quat turn) { return btQuaternion(turn.x, turn.y, turn.z, turn.w).normalized(); }
inline btTransform ToBullet(Pose pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline Vec3 ToVec3(const btVector3& vector) { return Vec3(vector.x(), vector.y(), vector.z()); }
inline Quat ToQuat(const btQuaternion& turn) { return Quat(turn.w(), turn.x(), turn.y(), turn.z()); }

inline btVector3 Splat(btScalar value) { return {value, value, value}; }

inline Aabb Grown(Aabb box, btScalar margin) {
    box.Expand(Splat(margin));
    return box;
}

// All that the box covers on its way.
inline Aabb Swept(Aabb box, const btVector3& travel) {
    box.SignedExpand(travel);
    return box;
}

inline Aabb Transformed(const Aabb& box, const btTransform& pose) {
    return Aabb::FromCE(pose(box.Center()), pose.getBasis().absolute() * box.Extents());
}

}  // namespace physics
