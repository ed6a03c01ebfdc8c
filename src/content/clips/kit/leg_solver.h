// Bends a leg so that its foot is where a posture wants it. `Choreography` does this while it writes a clip,
// so it costs nothing in play.
#pragma once

#include "content/clips/kit/posture.h"
#include "platform/render/skeleton.h"

// What must be known of a body to place its feet. A leg is a foot's parent and grandparent, all three at one
// x. Its knee folds the way that it is bent at rest; forwards if it is straight.
struct Anatomy {
    SkeletonPtr skeleton;
    // The ends of a sole, along z from the foot's joint.
    float heel = 0;
    float toe = 0;
};

// The turns of the leg's three bones under `body`. A foothold out of reach leaves the leg straight.
Posture SolveLeg(const Anatomy& anatomy, const Posture& body, const std::string& foot, Vec3 offset,
                 Vec3 turn);
