// Rays, boxes and rectangles.
#pragma once

#include "platform/math/vector.h"

struct Ray {
    Vec3 origin;
    Vec3 direction = axis::Forward;  // of length 1

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

// A box along the axes. It starts empty and grows to include things.
struct Bounds {
    Vec3 min = Vec3(Infinity);
    Vec3 max = Vec3(-Infinity);

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    float DistanceTo(Vec3 point) const { return Distance(ClosestPoint(point), point); }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    // The box round this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const glm::mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])),
                               glm::abs(Vec3(matrix[2])));
        return Around(TransformPoint(matrix, Center()), spread * Size());
    }
};

// From the bottom left to the top right.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    Vec2 Center() const { return (min + max) / 2.f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point; }
    Rect Overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};
