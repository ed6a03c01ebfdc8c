// Paints smooth shapes into a bitmap. Content makes its textures and sprites with it. Like everything on the
// screen, its points count from the bottom left.
//
//     Painter painter({64, 64});
//     painter.Circle({32, 32}, 30, Brush::Radial({32, 32}, 30, colors::White, colors::Clear));
//     auto glow = std::make_shared<Texture>(painter.Finish());
#pragma once

#include <memory>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/render/bitmap.h"

// What a shape is filled with. A colour converts to one.
struct Brush {
    enum class Kind { Plain, Linear, Radial, Eraser };

    Brush(Color color) : first(color) {}
    static Brush Linear(Vec2 from, Vec2 to, Color atFrom, Color atTo);
    static Brush Radial(Vec2 center, float radius, Color inner, Color outer);
    // Cuts the shape out of what has been painted.
    static Brush Eraser();

    Kind kind = Kind::Plain;
    Color first;
    Color last;
    Vec2 from;
    Vec2 to;
};

class Painter {
public:
    // It starts transparent, and has `density` pixels to each unit of `size`.
    explicit Painter(Vec2 size, float density = 1);
    ~Painter();
    // Of the picture that `Finish` gives.
    static IVec2 PixelsFor(Vec2 size, float density = 1) {
        return glm::max(IVec2(glm::round(size * density)), 1);
    }

    Rect Area() const { return {{}, size}; }

    Painter& Box(Rect box, const Brush& brush, float cornerRadius = 0);
    // The rim of a box, inside its edge.
    Painter& Frame(Rect box, float width, const Brush& brush, float cornerRadius = 0);
    Painter& Circle(Vec2 center, float radius, const Brush& brush);
    // The rim of a circle, inside its edge. Angles run clockwise from the top.
    Painter& Ring(Vec2 center, float radius, float width, const Brush& brush, float fromDegrees = 0,
                  float toDegrees = 360);
    Painter& Polygon(const std::vector<Vec2>& corners, const Brush& brush);
    // With round ends and joints.
    Painter& Line(const std::vector<Vec2>& points, float width, const Brush& brush);

    Bitmap Finish() const;

private:
    struct Surface;

    Vec2 size;
    std::unique_ptr<Surface> surface;
};
