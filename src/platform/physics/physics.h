// Questions about the colliders in the scene, and the rules of what meets what. Anything may ask at any time,
// and sees every pose written so far.
//
//     if (auto hit = Physics::Raycast({muzzle, aim}, 100, {.triggers = false})) Mark(hit->point);
//     for (Ref<Collider> near : Physics::OverlapSphere(Position(), 5)) ...
#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"

struct RaycastHit {
    Ref<Collider> collider;
    // On the collider's surface.
    Vec3 point;
    Vec3 normal;
    // How far the ray or the shape had travelled.
    float distance = 0;
};

// Which colliders a query sees.
struct QueryFilter {
    LayerMask mask = layers::Castable;
    bool triggers = true;
};

namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};

// A cast ignores the colliders that it starts inside. Its direction may have any length; zero hits nothing.
std::optional<RaycastHit> Raycast(const Ray& ray, float distance = Infinity, QueryFilter filter = {});
// One hit for each collider, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance = Infinity, QueryFilter filter = {});
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter = {});

// The shape's centre follows `path`. A box's `size` is its whole size, and a capsule is given by the centres
// of its two ends.
std::optional<RaycastHit> SphereCast(const Ray& path, float radius, float distance, QueryFilter filter = {});
std::optional<RaycastHit> BoxCast(const Ray& path, Vec3 size, Quat rotation, float distance,
                                  QueryFilter filter = {});
std::optional<RaycastHit> CapsuleCast(Vec3 end, Vec3 otherEnd, float radius, Vec3 direction, float distance,
                                      QueryFilter filter = {});

// Nearest first, from the shape's centre to each collider's closest point.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 size, Quat rotation = NoRotation,
                                      QueryFilter filter = {});
std::vector<Ref<Collider>> OverlapCapsule(Vec3 end, Vec3 otherEnd, float radius, QueryFilter filter = {});

// Whether anything is there.
bool CheckSphere(Vec3 center, float radius, QueryFilter filter = {});
bool CheckBox(Vec3 center, Vec3 size, Quat rotation = NoRotation, QueryFilter filter = {});
bool CheckCapsule(Vec3 end, Vec3 otherEnd, float radius, QueryFilter filter = {});

// What is ignored neither collides nor triggers; queries still see it. At first nothing is. A setting lasts
// for the run, or for as long as both colliders exist, hidden or not.
void IgnoreLayers(Layer layer, LayerMask others, bool ignore = true);
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

}  // namespace Physics
