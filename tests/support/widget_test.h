// A platform with a canvas, fingers to touch it with, and a way to see what it draws without GL.
#pragma once

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets.h"
#include "support/platform_test.h"

class WidgetTest : public PlatformTest {
protected:
    // Placed by its corners, which at 1280x720 are screen points if the parent fills the screen.
    static Widget& AddBox(Object& parent, std::string name, Rect box) {
        return AddWidget(parent, std::move(name)).Pin(anchor::BottomLeft, box.min, box.Size());
    }

    // Each takes one frame.
    void Touch(TouchPhase phase, Vec2 point, int finger = 0) {
        input_queue::AddTouch(finger, phase, point);
        Step();
    }
    void Tap(Vec2 point) {
        input_queue::AddTouch(0, TouchPhase::Down, point);
        Touch(TouchPhase::Up, point);
    }

    // The overlay at the middle of that pixel, drawn over black.
    static Vec3 ColorAt(Vec2 pixel) {
        // Off the diagonals, where two triangles would both claim it.
        const Vec2 point = pixel + Vec2(0.5f, 0.51f);
        Vec3 color;
        ForEachTriangle([&](const OverlayBatch& batch, const std::array<OverlayVertex, 3>& corners) {
            const Vec3 weights = glm::inverse(Spanned(corners)) * Vec3(point, 1);
            if (!glm::all(glm::greaterThanEqual(weights, Vec3(0)))) return;
            Vec2 uv;
            Vec4 paint;
            for (int i = 0; i < 3; ++i) {
                uv += corners[i].uv * weights[i];
                paint += Channels(corners[i].color) * weights[i];
            }
            if (batch.texture) {
                const IVec2 texel = Vec2(uv.x, 1 - uv.y) * Vec2(batch.texture->Size());
                paint *= Channels(batch.texture->Picture().At(texel.x, texel.y));
            }
            color = Lerp(color, Vec3(paint), paint.a);
        });
        return color;
    }

    // The pixels that the overlay blends, counting each as often as it is covered.
    static float DrawnArea() {
        float area = 0;
        ForEachTriangle([&](const OverlayBatch&, const std::array<OverlayVertex, 3>& corners) {
            area += std::abs(glm::determinant(Spanned(corners))) / 2;
        });
        return area;
    }

    Object& screen = AddObject("Screen").Add<Canvas>().Self();

private:
    static Vec4 Channels(Rgba8 bytes) { return Vec4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.f; }

    static glm::mat3 Spanned(const std::array<OverlayVertex, 3>& corners) {
        return {Vec3(corners[0].position, 1), Vec3(corners[1].position, 1), Vec3(corners[2].position, 1)};
    }

    template <class Visit>
    static void ForEachTriangle(Visit visit) {
        for (const OverlayBatch& batch : Widgets::BuildOverlay()) {
            const auto corner = [&](size_t i) { return batch.vertices.at(batch.indices.at(i)); };
            for (size_t i = 0; i < batch.indices.size(); i += 3) {
                visit(batch, std::array{corner(i), corner(i + 1), corner(i + 2)});
            }
        }
    }
};

MATCHER_P2(Spans, min, max, "") {
    *result_listener << testing::PrintToString(arg.min) << " to " << testing::PrintToString(arg.max);
    return Distance(arg.min, Vec2(min)) < 0.01f && Distance(arg.max, Vec2(max)) < 0.01f;
}
