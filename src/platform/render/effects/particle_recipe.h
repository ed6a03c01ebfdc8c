// One layer of a particle effect: when and where its particles are born, how they move and how they look.
// Content fills these in; `content/effects` has the materials and many examples.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/curve.h"
#include "platform/render/effects/emitter.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/layer.h"

// How a particle is turned.
enum class Facing {
    Camera,
    Motion,   // to the camera, with its top leading and stretched by its speed
    Ground,   // lying flat, face up
    Upright,  // for a mesh: as it was modelled, spinning about its own up
    Tumbling  // for a mesh: spinning about an axis of its own
};

struct ParticleLook {
    MaterialPtr material;
    Facing facing = Facing::Camera;
    // A few dozen triangles and a metre across. Without one, a particle is a square.
    MeshPtr mesh;
    // With `Facing::Motion`, it is longer by the way that it covers in this many seconds.
    float stretch = 0;
};

// A ray for each particle and frame, so keep it to a few dozen. Triggers are passed through.
struct ParticleCollisions {
    LayerMask mask = layers::Castable;
    float bounce = 0.35f;  // the share of its speed that it keeps
    bool dies = false;
    bool reports = false;  // through `Component::OnParticleCollision`
};

struct ParticleBurst {
    float time = 0;  // into each round
    int count = 1;
};

// Metres, seconds and degrees. Lengths grow with the object's world scale.
struct ParticleRecipe {
    ParticleLook look;

    // After the delay it emits for one round of `duration`, or for round after round.
    float delay = 0;
    float duration = 0;
    bool loop = false;
    float rate = 0;  // a second
    int burst = 0;   // at the start of each round
    std::vector<ParticleBurst> laterBursts;
    int mostAlive = 200;

    Emitter emitter;
    // They move with the object, instead of staying behind in the world.
    bool local = false;

    Between life = 1;
    Between speed;
    Between size = 1;
    Between angle;
    Between spin;  // either way round

    float gravity = 0;  // a share of the world's; less than 0 rises
    float drag = 0;     // at 1, speed falls to about a third in each second
    std::optional<ParticleCollisions> collisions;

    // Over each one's life, 0..1.
    Curve sizeOverLife = 1;
    Gradient color = colors::White;
    Curve opacity = 1;
};
