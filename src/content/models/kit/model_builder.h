// Models are written with this: flat-shaded shapes, one to a line. A model stands on the origin and faces +z.
//
//     void SculptToadstool(ModelBuilder& m) {
//         m.Cylinder(.1f, .4f, palette::Cream).Taper(.7f).On(0, 0, 0);
//         m.Dome(.3f, palette::Red).At(0, .4f, 0);
//     }
//     ModelData models::Toadstool() { return Built<SculptToadstool>(); }
//
// `Shape` has the ways to form a shape, `Placement` those to move, mirror and repeat it. Give long lists
// of points a name on a line of their own (`const Slices skull{...}`), which keeps each shape to one line.
#pragma once

#include <string_view>

#include "content/models/kit/built_once.h"
#include "content/models/kit/shape.h"
#include "platform/render/model_data.h"

// Corners in order, either way round. It may be concave.
using Outline = std::vector<Vec2>;

// The whole of an outline, from the half that has x >= 0.
Outline Symmetric(Outline half);

// A cross-section of a loft or a hull, `at` a height or a z. `shift` moves a loft's forwards, a hull's up.
struct Slice {
    float at;
    float width;
    float thickness;
    float shift = 0;
};
using Slices = std::vector<Slice>;

class ModelBuilder {
public:
    // Centred on the origin. A radius is measured to the flat sides, one of which faces front.
    Shape& Box(Vec3 size, Paint paint);
    // A ramp, high at the back.
    Shape& Wedge(Vec3 size, Paint paint);
    Shape& Cylinder(float radius, float height, Paint paint, int sides = 8);
    Shape& Cone(float radius, float height, Paint paint, int sides = 8);
    Shape& Sphere(float radius, Paint paint, int sides = 8);
    // The top half of that sphere.
    Shape& Dome(float radius, Paint paint, int sides = 8);

    // Lengthwise from one point to another; `thickness` is across x, then the other way.
    Shape& Limb(Vec3 from, Vec3 to, Vec2 thickness, Paint paint, int sides = 4);

    // Through (radius, height) points, round the y axis.
    Shape& Lathe(const Outline& profile, Paint paint, int sides = 8);
    // Through slices at heights: a torso, a boot.
    Shape& Loft(const Slices& slices, Paint paint, int sides = 4);
    // Through slices along z: a snout, a fuselage.
    Shape& Hull(const Slices& slices, Paint paint, int sides = 4);

    // An (x, y) outline, given depth. Its length runs forwards.
    Shape& Extrude(const Outline& front, float depth, Paint paint);
    // A (z, y) outline, given width. Its length runs to the right.
    Shape& Profile(const Outline& side, float width, Paint paint);

    // Flat, and seen only from the front: a window, a stripe. Set it a little proud of what it lies on.
    Shape& Panel(Vec2 size, Paint paint);
    Shape& Decal(const Outline& front, Paint paint);
    Shape& Disc(float radius, Paint paint, int sides = 8);

    // All that `add(builder, arguments...)` adds, to be placed as one: `m.Group(AddArm).Mirror();`
    Placement& Group(const auto& add, const auto&... arguments) {
        const size_t firstPiece = pieces.size();
        add(*this, arguments...);
        return Merge(firstPiece);
    }
    // Another model's mesh, all of it on the current bone.
    Placement& Include(const ModelData& model);

    // Shapes follow the bone named last. They are still placed in the model's space, where the bone rests.
    void UseSkeleton(SkeletonPtr bones) { skeleton = std::move(bones); }
    // Answers with the bone's joint.
    Vec3 Bone(std::string_view name);

    void Shadow(float width, float length) { shadow = {width, length}; }
    // Darkens the model towards the ground from `height` down, which seats it there at no cost.
    void ShadeBelow(float height) { shadeHeight = height; }

    ModelData Finish() const;

private:
    Shape& Add(std::vector<Polygon> sections, Paint paint, const Mat4& frame = Mat4(1));
    Placement& Add(Mesh mesh);
    Placement& Merge(size_t firstPiece);
    Mesh Merged(size_t firstPiece) const;

    std::vector<std::unique_ptr<Placement>> pieces;
    SkeletonPtr skeleton;
    int bone = 0;
    Vec2 shadow;
    float shadeHeight = 0;
};

// What `Sculpt(builder, arguments...)` makes. It runs once for each set of arguments; the mesh is shared.
template <auto Sculpt, class... Arguments>
ModelData Built(const Arguments&... arguments) {
    return BuiltOnce(
        [](const Arguments&... each) {
            ModelBuilder builder;
            Sculpt(builder, each...);
            return builder.Finish();
        },
        arguments...);
}

// The same, worn in `skin`: the mesh is shared, and the material is made anew, for rules that tint or char
// one of them.
template <auto Sculpt>
ModelData Liveried(const Livery& skin) {
    ModelData model = Built<Sculpt>();
    model.material = skin.MakeMaterial();
    return model;
}

// The same, for the buildings that a scene makes by the hundred and welds: forgotten by
// `ForgetBuiltForScene`.
template <auto Sculpt, class... Arguments>
ModelData BuiltForScene(const Arguments&... arguments) {
    return BuiltOnceForScene(
        [](const Arguments&... each) {
            ModelBuilder builder;
            Sculpt(builder, each...);
            return builder.Finish();
        },
        arguments...);
}
