// Writes the legs of a four-legged gait: each paw lands at its own beat, stays on its spot of ground while
// the body passes over it, and swings through to land again. The body's own sway is added by the caller.
//
//     const Gait trot{.seconds = .5f, .speed = 2.4f, .stance = .5f,
//                     .beats = {{Front, Right, 0}, {Hind, Left, 0}, {Front, Left, .5f}, {Hind, Right, .5f}}};
//     Stepping(trot, [](float time) { return Back({.bend = 4 * std::sin(time * 4 * Pi)}); });
#pragma once

#include <functional>
#include <vector>

#include "content/clips/quadruped/poses.h"

namespace quadruped_poses {

struct Beat {
    Pair pair;
    Side side;
    // When it lands, as a share of the lap.
    float landing;
};

struct Gait {
    float seconds;
    // Metres a second.
    float speed;
    // The share of a lap that each paw is on the ground.
    float stance;
    std::vector<Beat> beats;
    // How high a paw is lifted at the middle of its swing.
    float lift = .08f;
};

// Keys a clip at this many even moments a lap; beats and stances should fall on them.
inline constexpr int GaitKeys = 16;

// The clip, with `sway(time)` added to the legs at each key, for a body of that physique.
ClipPtr Stepping(const Gait& gait, const std::function<Posture(float)>& sway,
                 const quadruped::Physique& physique = {});

}  // namespace quadruped_poses
