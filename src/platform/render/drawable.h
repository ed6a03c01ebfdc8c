// The base of everything that cameras draw: models, lines, particles, widgets in the world.
#pragma once

#include <span>

#include "platform/math/rotation.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/roster.h"

// One instance's departure from its material.
struct Tinting {
    Color tint;                   // multiplies; an alpha below 1 fades it out
    Color flash = colors::Clear;  // covers it as far as its alpha says, whatever the light
};

// Collects what one camera is about to draw. An empty material stands for plain, lit vertex colours.
class DrawQueue {
public:
    // The camera's place, for things that turn to face it.
    virtual Pose Eye() const = 0;
    // World-space triangles made for this one picture; they are copied. Blended ones are drawn far to near by
    // their drawable's bounds, and within one drawable in the order added.
    virtual void AddTriangles(const MaterialPtr& material, std::span<const Vertex> vertices,
                              std::span<const uint32_t> indices) = 0;
    // A lasting mesh, placed in the world by one matrix, or by one for each of its bones.
    virtual void AddMesh(const MaterialPtr& material, const MeshPtr& mesh, std::span<const Mat4> placements,
                         const Tinting& tinting) = 0;

protected:
    ~DrawQueue() = default;
};

// Drawing must change nothing that the game can see: a run is the same drawn or not.
class Drawable : public EngineComponent {
public:
    // Farther than this from the camera it is not drawn: for small things.
    float VanishDistance = Infinity;
    // Width and length of its blob shadow, which falls on solid colliders without a body; zero for none.
    Vec2 ShadowSize;

    // Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    // Called for each camera that has the object's layer and can see those bounds.
    virtual void Draw(DrawQueue& queue) const = 0;

    // It is switched on and in some camera's view; walls hide nothing.
    bool IsVisible() const;

    // Those that are switched on, for the renderer.
    static Roster<Drawable>& Running();

    // An override must call these too.
    void OnEnable() override;
    void OnDisable() override;
};
