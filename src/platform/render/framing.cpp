/*
 * Measures an object's tree, backs a camera off until a box fits its view, and aims a sun relative
 * to the camera.
 */
#include "platform/render/framing.h"

#include "platform/render/camera.h"
#include "platform/render/drawable.h"

namespace {
constexpr float Margin = 1.04f;
constexpr Vec3 TowardsLight{-0.55f, 0.6f, -0.6f};
}  // namespace

Bounds BoundsOfTree(const Object& subject) {
    Bounds all;
    for (const Ref<Drawable>& drawable : subject.GetAllInTree<Drawable>()) {
        if (drawable->IsEnabled()) all.Include(drawable->WorldBounds());
    }
    return all;
}

float FitIntoView(Camera& camera, const Bounds& box) {
    const Vec2 slope = Vec2(camera.Aspect(), 1) * std::tan(Radians(camera.FieldOfView) / 2) / Margin;
    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
        const Vec3 local = camera.Self().DirectionToLocal(side * box.Size());
        // A corner is in view once its sideways offset is at most slope times its depth. An offset
        // of 2, a slope of 0.5 and a `local.z` of -1 need a distance of 4 + 1 = 5.
        const Vec2 needed = glm::abs(Vec2(local)) / slope - local.z;
        distance = std::max({distance, needed.x, needed.y});
    }
    camera.Self().SetPosition(box.Center() - camera.Self().Forward() * distance);
    return distance;
}

Sky StudioLight(const Camera& camera) {
    return {.sunDirection = camera.Self().DirectionToWorld(TowardsLight)};
}
