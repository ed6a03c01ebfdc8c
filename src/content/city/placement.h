// One thing that a district puts on a block: its model, where its foot stands, and its solid part. The city
// turns a list of these into batched drawing, colliders and holes in the navigation mesh. What can be knocked
// over is an object of its own instead, and keeps only its hole.
#pragma once

#include "core/layers.h"
#include "platform/render/model_data.h"
#include "platform/scene/template.h"

namespace city {

struct Placement {
    // None for the solid of something that another model draws.
    ModelData model;
    // What is drawn in its place beyond a block or so: a simpler version, a little smaller so that the near
    // one hides it. Without one, `model` is drawn at every distance.
    ModelData far;
    Vec3 foot{0};
    float yaw = 0;
    // A box from the foot up, before the yaw. Zero is not solid.
    Vec3 solid{0};
    Layer layer = layers::Props;
    // Tagged "Buildings": the rope clings to it, and its roof can be stood on.
    bool climbable = false;
    // Not batched: made from this at the foot, turned by the yaw, with its own model, body and collider.
    // `model` and `far` are then unused.
    Template loose;
};

}  // namespace city
