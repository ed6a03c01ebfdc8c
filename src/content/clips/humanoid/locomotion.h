// How humanoids stand and get about. The gaits carry root motion and start on the right foot, so they blend.
#pragma once

#include <string>

#include "content/clips/kit/posture.h"
#include "platform/animation/clip.h"

namespace clips {

// Raised as each foot comes down.
inline constexpr const char* FootstepEvent = "Footstep";

// What the clips raise as a foot comes down, and a jump as it pushes off (nothing when empty). People hear
// the plain footstep; the hero's hub listens for names of its own.
struct Sounds {
    std::string footstep = FootstepEvent;
    std::string push;

    bool operator==(const Sounds&) const = default;
};
inline const Sounds HeroSounds{.footstep = "RunSound", .push = "Play_JumbSound"};

// Metres a second. Whatever moves by other means should match these, or its feet will slide.
inline constexpr float WalkSpeed = 1.6f;
inline constexpr float RunSpeed = 5.5f;
inline constexpr float SprintSpeed = 9;

ClipPtr Idle();
ClipPtr Walk(const Sounds& sounds = {});
ClipPtr Run(const Sounds& sounds = {});
// Flat out, leaning into it, with long bounds.
ClipPtr Sprint(const Sounds& sounds = {});
// Out of breath: hands on the knees, panting.
ClipPtr Pant();

// These stay on the spot: the body does the flying. `Jump` starts at the push, since the leap does not wait;
// `lead` is the leg that swings up first.
ClipPtr Jump(const Sounds& sounds = {}, poses::Side lead = poses::Right);
// From standing: off both feet with the arms swung up, the knees tucked at the top.
ClipPtr Hop(const Sounds& sounds = {});
ClipPtr Fall();
ClipPtr Land(const Sounds& sounds = {});

}  // namespace clips

namespace poses {
// A moment of `clips::Fall`, which paddles between -1 and 1.
Posture Falling(float flail = 0);
}  // namespace poses
