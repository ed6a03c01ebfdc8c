// The laser eye's beam: a line from the eyes to where the hero looks, and a glow where it ends. Each physics
// step that it is played it burns the first thing on the line, so a held beam hurts fifty times a second.
//
//     beam.Add<LineRenderer>(style);
//     auto& lazer = beam.Add<Lazer>();
//     lazer.line = beam.Get<LineRenderer>();
//     lazer.endParticel = beam.AddChild("End", effects::LaserEnd);
//     lazer.lazerDamage = 4;
#pragma once

#include "core/layers.h"
#include "platform/scene/component.h"

class LineRenderer;

// What the beam and its aim meet: everything but the hero's own colliders and the zones.
inline constexpr LayerMask BeamLayers = layers::Castable.Without(layers::Player);

class Lazer : public Component {
public:
    // A little past the aimed point, so that a cast to a point on a surface still meets that surface.
    static constexpr float ReachMargin = 0.05f;

    Ref<Object> endParticel;
    Ref<LineRenderer> line;
    float lazerDamage = 0;
    bool fireWeapon = true;

    // Draws the beam for this step and burns what it meets first.
    void Play(Vec3 origin, Vec3 destination);
};
