/*
 * Chooses which cameras draw and in what order, and converts between world, viewport, screen and
 * clip space. Enabling or disabling a camera moves it in or out of a per-run roster, which the
 * static queries walk. The conversions rest on `HalfViewAt`, half the width and height of the view
 * at a given depth; the screen versions add `PixelRect` to that. `WorldToClip` builds its matrix
 * from the same half view, so culling and picking rays agree with the picture.
 */
#include "platform/render/camera.h"

#include "platform/base/per_run.h"
#include "platform/render/frustum.h"
#include "platform/render/screen.h"
#include "platform/scene/roster.h"

namespace {

// Keeps a point in the camera's own plane, or a view of no size, from dividing by zero.
constexpr float SmallestHalfView = 1e-6f;

Roster<Camera>& Enabled() { return PerRun<Roster<Camera>>(); }

}  // namespace

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    Enabled().ForEach([&](Camera& camera) {
        // With equal orders the one met later wins. That matches `All`, whose stable sort draws it
        // last and so on top.
        if (camera.CanBeMain && !camera.target && (!main || camera.Order >= main->Order)) main = &camera;
    });
    return main;
}

std::vector<const Camera*> Camera::All() {
    std::vector<const Camera*> all;
    Enabled().ForEach([&](const Camera& camera) { all.push_back(&camera); });
    // False sorts before true, so a camera with a target comes first whatever its order: one of
    // order 5 that draws to a texture precedes one of order 0 on the screen.
    std::ranges::stable_sort(all, {},
                             [](const Camera* each) { return std::pair(!each->target, each->Order); });
    return all;
}

bool Camera::AnySees(const Bounds& bounds, Layer layer) {
    bool seen = false;
    Enabled().ForEach(
        [&](const Camera& camera) { seen = seen || (!camera.Subject && camera.Sees(bounds, layer)); });
    return seen;
}

bool Camera::IsSubject(const Object& object) {
    bool found = false;
    Enabled().ForEach(
        [&](const Camera& camera) { found |= camera.Subject && object.IsWithin(*camera.Subject); });
    return found;
}

void Camera::SetCullDistance(LayerMask which, float distance) {
    for (uint8_t index = 0; index < Layer::Count; ++index) {
        if (which.Has({index})) cullDistances[index] = distance;
    }
}

float Camera::CullDistance(Layer layer) const {
    return cullDistances[layer.index] > 0 ? cullDistances[layer.index] : Infinity;
}

TexturePtr Camera::DrawToTexture(IVec2 size) {
    still = false;
    return target = std::make_shared<Texture>(glm::max(size, 1));
}

TexturePtr Camera::DrawStill(IVec2 size) {
    // This call clears `still`, so the flag must be set after it.
    DrawToTexture(size);
    still = true;
    return target;
}

Rect Camera::PixelRect() const {
    const Vec2 whole = target ? target->Size() : Screen::Size();
    const Vec2 corner = glm::round(Viewport.min * whole);
    // A thin viewport could round to nothing; at least one pixel each way keeps `Aspect` and
    // `ScreenToViewport` from dividing by zero.
    return {corner, glm::max(glm::round(Viewport.max * whole), corner + 1.f)};
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().Size();
    return size.x / size.y;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Self().DirectionToLocal(point - Position());
    return {Vec2(local) / HalfViewAt(local.z) / 2.f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 inView = WorldToViewport(point);
    const Rect pixels = PixelRect();
    return {pixels.min + Vec2(inView) * pixels.Size(), inView.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Position() + Self().DirectionToWorld({(Vec2(point) * 2.f - 1.f) * HalfViewAt(point.z), point.z});
}

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld({ScreenToViewport(point), point.z}); }

Ray Camera::ViewportRay(Vec2 point) const {
    const Vec3 along =
        Orthographic ? axis::Forward : Normalized(Vec3((point * 2.f - 1.f) * HalfViewAt(1), 1));
    return {ViewportToWorld({point, NearClip}), Self().DirectionToWorld(along)};
}

Ray Camera::ScreenRay(Vec2 point) const { return ViewportRay(ScreenToViewport(point)); }

bool Camera::Sees(const Bounds& bounds, Layer layer) const {
    return Mask.Has(layer) && bounds.DistanceTo(Position()) <= CullDistance(layer) &&
           Frustum(WorldToClip()).Touches(bounds);
}

// Depth grows along +z, as GL's clip space has it, so nothing is mirrored on the way.
Mat4 Camera::WorldToClip() const {
    // `HalfViewAt(1)` serves both lenses: the perspective one puts the depth into w, which then
    // divides x and y, while the orthographic one leaves w at 1. In both, `NearClip` lands on -1
    // and `FarClip` on 1.
    const Vec2 zoom = 1.f / HalfViewAt(1);
    const float depth = FarClip - NearClip;
    Mat4 lens(0);
    lens[0].x = zoom.x;
    lens[1].y = zoom.y;
    if (Orthographic) {
        lens[2] = {0, 0, 2 / depth, 0};
        lens[3] = {0, 0, -(FarClip + NearClip) / depth, 1};
    } else {
        lens[2] = {0, 0, (FarClip + NearClip) / depth, 1};
        lens[3] = {0, 0, -2 * FarClip * NearClip / depth, 0};
    }
    const Quat unturn = Inverse(Self().Rotation());
    return lens * Compose(unturn * -Position(), unturn);
}

void Camera::OnEnable() { Enabled().Add(*this); }
void Camera::OnDisable() { Enabled().Remove(*this); }

Vec2 Camera::HalfViewAt(float depth) const {
    const float half = Orthographic ? OrthographicSize : depth * std::tan(Radians(FieldOfView) / 2);
    // The sign is put back after the size is clamped, so that points behind a perspective camera
    // come out mirrored and a negative `OrthographicSize` turns the picture.
    return Vec2(Aspect(), 1) * Sign(half) * std::max(std::abs(half), SmallestHalfView);
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    const Rect pixels = PixelRect();
    return (point - pixels.min) / pixels.Size();
}
