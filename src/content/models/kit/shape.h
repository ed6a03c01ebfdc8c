// One shape in a `ModelBuilder`: a skin over a stack of cross-sections. Form it first, then place it.
//
//     m.Box({.5f, .4f, .3f}, palette::White).Taper(.8f).Bevel(.05f).At(0, 1.3f, 0);
//
// Its "length" runs through the stack: upwards, unless the builder says otherwise for that kind of shape.
#pragma once

#include <optional>

#include "content/models/kit/paint.h"
#include "content/models/kit/placement.h"
#include "content/models/kit/polygon.h"

class Shape : public Placement {
public:
    // For the builder. The sections are level, each with as many corners, and `frame` then turns the stack
    // the way it should lie. A single section makes a one-sided panel.
    Shape(std::vector<Polygon> sections, Paint paint, int bone, const Mat4& frame);

    // Scales the far end. At 0 it is a point; (1, 0) makes a ridge, like a roof's.
    Shape& Taper(float factor) { return Taper(factor, factor); }
    Shape& Taper(float width, float depth);
    // Slides the far end.
    Shape& Lean(Vec3 offset);
    // Cuts the sharp edges that run along its length: a box goes from 12 triangles to 28.
    Shape& Chamfer(float size);
    // Cuts those round its ends as well: 44 triangles for a box.
    Shape& Bevel(float size);

    // Repaints the skin between section `index` and the next.
    Shape& Band(int index, Paint paint);
    // Repaints both ends, or leaves them out.
    Shape& Ends(Paint paint);
    Shape& Open();
    // These three pick the faces that look roughly along `direction`, before any placing.
    Shape& Face(Vec3 direction, Paint paint);
    // Lays a panel on each, `margin` in from its edges: a window, a grille, a stripe.
    Shape& Inlay(Vec3 direction, float margin, Paint paint);
    // Leaves them out, where they could never be seen.
    Shape& Without(Vec3 direction);

    // Like `At`, but places its underside and not its middle.
    Placement& On(float x, float y, float z);

private:
    struct Section {
        Polygon corners;
        int band = 0;  // of the skin that starts here
    };
    struct Finish {
        Vec3 direction;
        std::optional<Paint> paint;
        float inlayMargin = 0;
    };

    Mesh Form() const override;
    void AddFace(Mesh& mesh, Polygon corners, Paint paint) const;
    // Calls `change` with each corner and how far along the length it is, 0..1.
    Shape& Deform(auto change);
    Shape& CutEdges(float size, bool ends);

    std::vector<Section> sections;
    std::vector<Paint> bands;
    std::vector<Finish> finishes;
    std::optional<Paint> endPaint;
    int bone;
    Mat4 frame;
};

// Directions, for picking faces.
namespace facing {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Front{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
}  // namespace facing
