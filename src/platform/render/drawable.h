// The base of everything that cameras draw: models, lines, particles, widgets in the world.
#pragma once

#include <span>

#include "platform/math/rotation.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

// Collects what one camera is about to draw.
class DrawQueue {
public:
    // The camera's place, for things that turn to face it.
    virtual Pose Eye() const = 0;
    // World-space triangles made for this one picture; they are copied. Blended ones are drawn far to near by
    // their drawable's bounds, and within one drawable in the order added.
    virtual void AddTriangles(const MaterialPtr& material, std::span<const Vertex> vertices,
                              std::span<const uint32_t> indices) = 0;

protected:
    ~DrawQueue() = default;
};

// Drawing must change nothing that the game can see: a run is the same drawn or not.
class Drawable : public EngineComponent {
public:
    // Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    // Called for each camera that has the object's layer and can see those bounds.
    virtual void Draw(DrawQueue& queue) const = 0;
};
