// Where something that was added to a `ModelBuilder` goes, and how many times. Each step acts on the result
// of those before it, about the model's origin: so turn first, then move, then repeat.
//
//     m.Cylinder(.35f, .25f, palette::Charcoal).Roll(90).At(.8f, .35f, 0).Row(2, {0, 0, 2.4f}).Mirror();
#pragma once

#include "platform/math/rotation.h"
#include "platform/render/mesh.h"
#include "platform/render/skeleton.h"

class Placement {
public:
    virtual ~Placement() = default;

    Placement& At(Vec3 offset) { return Apply(Compose(offset, NoRotation)); }
    Placement& At(float x, float y, float z) { return At({x, y, z}); }

    // Tips its top forwards.
    Placement& Pitch(float degrees) { return Turn(Euler(degrees, 0, 0)); }
    // Turns its front to the right.
    Placement& Yaw(float degrees) { return Turn(Euler(0, degrees, 0)); }
    // Tips its top to the left.
    Placement& Roll(float degrees) { return Turn(Euler(0, 0, degrees)); }
    Placement& Turn(Quat rotation) { return Apply(Compose({}, rotation)); }

    Placement& Scale(Vec3 factors) { return Apply(Compose({}, NoRotation, factors)); }
    Placement& Scale(float factor) { return Scale(Vec3(factor)); }

    // Adds its reflection on the other side of x = 0. What is on a right bone is reflected onto the left one.
    Placement& Mirror();
    // `count` of it, `step` apart, centred on where it is. A row of rows is a grid.
    Placement& Row(int count, Vec3 step);
    // `count` of it, evenly round an axis through the origin.
    Placement& Around(int count, Vec3 about = axis::Up);

    // For the builder.
    void AppendTo(Mesh& mesh, const Skeleton* skeleton) const;

private:
    // One of it, before it is placed.
    virtual Mesh Form() const = 0;

    Placement& Apply(const Mat4& step) { return Multiply({step}); }
    Placement& Multiply(const std::vector<Mat4>& steps);

    std::vector<Mat4> copies{Mat4(1)};
};
