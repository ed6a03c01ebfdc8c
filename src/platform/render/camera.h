// A view of the scene along its object's z axis. Every enabled camera draws; none needs GL to answer the
// questions below.
//
//     auto& map = object.Add<Camera>();
//     map.Orthographic = true;
//     map.Mask = layers::Map;
//     picture.SetTexture(map.DrawToTexture({256, 256}));
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/render/sky.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"

// What shows where a camera draws nothing.
enum class Backdrop {
    Sky,
    Color,  // its `Background`, which on a texture may be transparent
    None    // whatever earlier cameras drew; only the depth is cleared
};

class Camera : public EngineComponent {
public:
    float FieldOfView = 60;  // from bottom to top
    bool Orthographic = false;
    // Half the height of the view. A negative size turns the picture by 180 degrees.
    float OrthographicSize = 5;
    float NearClip = 0.3f;
    float FarClip = 1000;

    LayerMask Mask = LayerMask::All();
    // When set, it draws this object's tree alone, even while that is hidden from everything else.
    Ref<Object> Subject;

    // Higher orders draw later, on top; equal ones in build order. Textures are drawn before the screen.
    int Order = 0;
    Backdrop Behind = Backdrop::Sky;
    Color Background = colors::Black;
    // Light of its own, without haze, in place of the scene's `Atmosphere`: for showrooms and maps.
    std::optional<Sky> OwnSky;
    // Its part of the screen or texture, each way 0..1.
    Rect Viewport{{0, 0}, {1, 1}};
    // Switch it off for a map, a preview or an inset.
    bool CanBeMain = true;

    // The topmost enabled camera on the screen that `CanBeMain`; empty when there is none.
    static Ref<Camera> Main();
    // The enabled ones, in the order in which they draw. Not to be kept.
    static std::vector<const Camera*> All();
    // Whether an enabled camera has these bounds in view; walls hide nothing. One with a `Subject` does not
    // count.
    static bool AnySees(const Bounds& bounds, Layer layer);
    // Whether it is, or is within, the `Subject` of an enabled camera.
    static bool IsSubject(const Object& object);

    // Things on those layers are not drawn beyond that distance; 0 lifts the limit.
    void SetCullDistance(LayerMask which, float distance);
    float CullDistance(Layer layer) const;

    // From now on it draws to the returned texture, which widgets and materials can show.
    TexturePtr DrawToTexture(IVec2 size);
    // The same, but drawn once, with smooth edges, and then kept at no cost. That happens at the next
    // picture, which in a tool may be many frames away, so leave the camera enabled and its subject in place.
    TexturePtr DrawStill(IVec2 size);
    // Empty when it draws to the screen.
    const TexturePtr& Target() const { return target; }
    bool IsStill() const { return still; }

    // Its part of the screen or texture, in whole pixels.
    Rect PixelRect() const;
    // Width over height.
    float Aspect() const;

    // A viewport point runs from (0, 0) at the bottom left of the view to (1, 1), a screen point is in
    // pixels. The z of both is the distance in front of the camera: negative behind it, where x and y are
    // mirrored.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    // Rays start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const;

    bool Sees(const Bounds& bounds, Layer layer) const;
    Mat4 WorldToClip() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 HalfViewAt(float depth) const;
    Vec2 ScreenToViewport(Vec2 point) const;

    std::array<float, Layer::Count> cullDistances{};
    TexturePtr target;
    bool still = false;
};
