// Flat cards of pure colour before a camera, for the renderer's tests.
#pragma once

#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "support/picture_test.h"

namespace cards {

inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};

// A square that faces -z.
inline void AddSquare(Mesh& mesh, Vec3 center, float side, Color color = colors::White, uint8_t bone = 0) {
    for (uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(mesh.vertices.size() + corner);
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mesh.vertices.push_back(
            {center + Vec3(uv - 0.5f, 0) * side, -axis::Forward, uv, color.Bytes(), bone});
    }
}

inline ModelData Card(Color color, float side = 2) {
    auto mesh = std::make_shared<Mesh>();
    AddSquare(*mesh, {}, side);
    const Blend blend = color.a < 1 ? Blend::Alpha : Blend::Opaque;
    return {mesh, MakeMaterial({.color = color, .blend = blend, .lit = false, .fogged = false})};
}

inline Model& AddCard(Vec3 position, Color color, float side = 2) {
    return AddObject("Card").SetPosition(position).Add<Model>(Card(color, side));
}

inline Camera& AddCamera() {
    auto& camera = AddObject("Camera").Add<Camera>();
    camera.Behind = Backdrop::Color;
    return camera;
}

inline OverlayBatch Panel(Rect area, Color color, TexturePtr texture = {}) {
    OverlayBatch batch{.texture = texture, .indices = {0, 1, 2, 0, 3, 2}};
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        batch.vertices.push_back({area.min + uv * area.Size(), uv, color.Bytes()});
    }
    return batch;
}

// A screen of 200 by 100, and a camera at the origin that looks along +z at a black backdrop.
class CardTest : public PictureTest {
protected:
    CardTest() { Begin(); }

    void Begin() {
        Restart({.screenSize = {200, 100}});
        camera = AddCamera();
    }

    // In the last picture.
    Color SeenAt(Vec3 point) const { return PixelAt(camera->WorldToScreen(point)); }

    Color Look(Vec3 point) {
        TakePicture();
        return SeenAt(point);
    }

    Ref<Camera> camera;
};

}  // namespace cards
