#include "platform/render/portrait.h"

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"

namespace {

// A long lens flatters.
constexpr float FieldOfView = 22;
constexpr float Margin = 1.04f;
// Over the camera's left shoulder.
constexpr Vec3 TowardsLight{-0.55f, 0.6f, -0.6f};

Bounds BoundsOfTree(const Object& subject) {
    Bounds all;
    for (const Ref<Drawable>& drawable : subject.GetAllInTree<Drawable>()) {
        if (drawable->IsEnabled()) all.Include(drawable->WorldBounds());
    }
    return all;
}

// Backs the camera away from the middle of the box until all its corners are in view.
void Frame(Camera& camera, const Bounds& box) {
    const Vec2 slope = Vec2(camera.Aspect(), 1) * std::tan(Radians(camera.FieldOfView) / 2) / Margin;
    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
        const Vec3 local = camera.Self().DirectionToLocal(side * box.Size());
        const Vec2 needed = glm::abs(Vec2(local)) / slope - local.z;
        distance = std::max({distance, needed.x, needed.y});
    }
    camera.Self().SetPosition(box.Center() - camera.Self().Forward() * distance);
    camera.NearClip = distance / 100;
    camera.FarClip = distance * 10;
}

}  // namespace

TexturePtr AddPortrait(Object& owner, const Template& build, const PortraitOptions& options) {
    Object& studio = owner.AddChild("Portrait");
    Object& subject = studio.AddHiddenChild("Subject", build);
    Object& stand = studio.AddChild("Camera").SetLocalEuler({options.elevation, 180 + options.yaw, 0});

    auto& camera = stand.Add<Camera>();
    camera.Subject = subject;
    camera.FieldOfView = FieldOfView;
    camera.Behind = Backdrop::Color;
    camera.Background = colors::Clear;
    camera.OwnSky = Sky{.sunDirection = stand.DirectionToWorld(TowardsLight)};
    const TexturePtr picture = camera.DrawStill(options.size);

    const Bounds box =
        options.part.IsEmpty() ? BoundsOfTree(subject) : options.part.Transformed(subject.WorldMatrix());
    if (box.IsEmpty()) {
        Log::Error("{}: there is nothing to take a picture of", studio.Path());
    } else {
        Frame(camera, box);
    }
    return picture;
}
