// What a state plays: nothing, one clip, or a blend of clips steered by float parameters. For content.
//
//     Blend1D("moveAmount", {{0, Idle()}, {1, Run()}, {2.5f, Sprint()}})
//     Blend2D("strafe", "forward", {{{0, 0}, Idle()}, {{0, 1}, Ahead()}, {{1, 0}, Right()}, ...})
//
// The clips of a blend keep in step, all at the same normalised time, so they should start on the same foot.
// Only the one that weighs most raises its events, so give them their footsteps at the same times.
#pragma once

#include <string>
#include <vector>

#include "platform/animation/clip.h"

// Takes a clip in either form.
struct SharedClip : ClipPtr {
    SharedClip(ClipPtr clip) : ClipPtr(std::move(clip)) {}
    SharedClip(Clip clip) : ClipPtr(std::make_shared<const Clip>(std::move(clip))) {}
};

template <class Place>
struct BlendPoint {
    Place at;
    SharedClip clip;
};

struct Motion {
    static constexpr size_t MostClips = 12;

    Motion() = default;
    Motion(ClipPtr clip) : points{{Vec2(0), std::move(clip)}} {}
    Motion(Clip clip) : points{{Vec2(0), std::move(clip)}} {}

    std::vector<BlendPoint<Vec2>> points;
    // The parameters; empty when not used.
    std::string x;
    std::string y;
};

// Beyond the outermost points, the nearest of them play.
Motion Blend1D(std::string parameter, const std::vector<BlendPoint<float>>& points);
Motion Blend2D(std::string x, std::string y, std::vector<BlendPoint<Vec2>> points);
