// Each kind of shape as a stack of cross-sections.
#include "content/models/kit/model_builder.h"

namespace {

// Frames that lay a stack along z or x, with its sections' z pointing up.
const Mat4 AlongZ{{-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}};
// Its columns send a section's x to z, its height to x and its z to y. Like `AlongZ` it is a pure
// turn, with determinant +1, so it does not turn the faces inside out.
const Mat4 AlongX{{0, 0, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}};

// `AlongZ` negates x to remain a turn. Outlines laid with it pass -1 here to cancel that and come
// out as drawn; those laid with `AlongX` pass 1.
Polygon Level(const Outline& outline, float height, float xSign) {
    Polygon corners;
    for (Vec2 corner : outline) corners.push_back({corner.x * xSign, height, corner.y});
    return corners;
}

std::vector<Polygon> Stack(const Slices& slices, int sides) {
    // Scales corners so that widths are measured between flat sides. With 4 sides this is .707,
    // and a corner at 45 degrees lands at .5 of the width. It takes at least 3 sides.
    const float toCorner = .5f / std::cos(Pi / sides);
    std::vector<Polygon> sections;
    for (const auto& [at, width, thickness, shift] : slices) {
        Polygon& corners = sections.emplace_back();
        for (int i = 0; i < sides; ++i) {
            const float angle = (i + .5f) * 2 * Pi / sides;
            corners.push_back(
                {std::sin(angle) * toCorner * width, at, std::cos(angle) * toCorner * thickness + shift});
        }
    }
    return sections;
}

// From a latitude (0 is the equator) up to the pole.
Outline Meridian(float radius, float fromDegrees, int steps) {
    Outline profile;
    for (int i = 0; i <= steps; ++i) {
        const float latitude = Radians(Lerp(fromDegrees, 90, static_cast<float>(i) / steps));
        profile.push_back(Vec2(std::cos(latitude), std::sin(latitude)) * radius);
    }
    return profile;
}

}  // namespace

Outline Symmetric(Outline half) {
    // Goes back over the original points only, as `i` is set before any are added. Points on the
    // axis are not doubled: (0, 2), (1, 1), (0, 0) gains just (-1, 1). The half must therefore run
    // in order from one end of the axis to the other.
    for (size_t i = half.size(); i-- > 0;) {
        if (half[i].x != 0) half.push_back({-half[i].x, half[i].y});
    }
    return half;
}

Shape& ModelBuilder::Box(Vec3 size, Paint paint) {
    return Loft({{-size.y / 2, size.x, size.z}, {size.y / 2, size.x, size.z}}, paint);
}

Shape& ModelBuilder::Wedge(Vec3 size, Paint paint) {
    // The taper closes the top to a line over the middle, and the lean takes it back by half the
    // depth, above the back edge.
    return Box(size, paint).Taper(1, 0).Lean({0, 0, -size.z / 2});
}

Shape& ModelBuilder::Cylinder(float radius, float height, Paint paint, int sides) {
    return Lathe({{radius, -height / 2}, {radius, height / 2}}, paint, sides);
}

Shape& ModelBuilder::Cone(float radius, float height, Paint paint, int sides) {
    return Cylinder(radius, height, paint, sides).Taper(0);
}

Shape& ModelBuilder::Sphere(float radius, Paint paint, int sides) {
    // Eight sides give 4 steps of 45 degrees from pole to pole. `Dome` takes 2 steps from the
    // equator, so at that count its rings match the sphere's upper half.
    return Lathe(Meridian(radius, -90, (sides + 1) / 2), paint, sides);
}

Shape& ModelBuilder::Dome(float radius, Paint paint, int sides) {
    return Lathe(Meridian(radius, 0, (sides + 3) / 4), paint, sides);
}

Shape& ModelBuilder::Limb(Vec3 from, Vec3 to, Vec2 thickness, Paint paint, int sides) {
    const Vec3 along = Normalized(to - from);
    // The quarter turn tips the stack's upward axis forwards, and the look rotation then points
    // forwards along the limb. The ends must differ, and for a limb exactly along x the cross
    // product is zero and gives no up direction.
    const Quat turn = LookRotation(along, Cross(along, axis::Right)) * Euler(90, 0, 0);
    const Slice start{0, thickness.x, thickness.y}, end{Distance(from, to), thickness.x, thickness.y};
    return Add(Stack({start, end}, sides), paint, Compose(from, turn));
}

Shape& ModelBuilder::Lathe(const Outline& profile, Paint paint, int sides) {
    Slices slices;
    // Slices take full widths, so the radius is doubled.
    for (Vec2 point : profile) slices.push_back({point.y, 2 * point.x, 2 * point.x});
    return Loft(slices, paint, sides);
}

Shape& ModelBuilder::Loft(const Slices& slices, Paint paint, int sides) {
    return Add(Stack(slices, sides), paint);
}

Shape& ModelBuilder::Hull(const Slices& slices, Paint paint, int sides) {
    return Add(Stack(slices, sides), paint, AlongZ);
}

Shape& ModelBuilder::Extrude(const Outline& front, float depth, Paint paint) {
    return Add({Level(front, -depth / 2, -1), Level(front, depth / 2, -1)}, paint, AlongZ);
}

Shape& ModelBuilder::Profile(const Outline& side, float width, Paint paint) {
    return Add({Level(side, -width / 2, 1), Level(side, width / 2, 1)}, paint, AlongX);
}

// A single section has no depth, hence no sides; `Hull` stands it upright, facing front.
Shape& ModelBuilder::Panel(Vec2 size, Paint paint) { return Hull({{0, size.x, size.y}}, paint); }

Shape& ModelBuilder::Decal(const Outline& front, Paint paint) {
    return Add({Level(front, 0, -1)}, paint, AlongZ);
}

Shape& ModelBuilder::Disc(float radius, Paint paint, int sides) {
    return Hull({{0, 2 * radius, 2 * radius}}, paint, sides);
}
