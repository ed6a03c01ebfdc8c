#include "content/clips/quadruped/gait.h"

namespace quadruped_poses {
namespace {

// Counts off the shared moments, so that float steps do not miss a landing.
constexpr float Moment(int index) { return static_cast<float>(index) / GaitKeys; }

float Wrapped(float share) { return share - std::floor(share); }

// A paw `reach` ahead of its rest spot lands; the body then carries it back to `reach` behind, and it swings.
Posture LegAt(const Gait& gait, const Beat& beat, float time) {
    const float reach = gait.speed * gait.seconds * gait.stance / 2;
    const float since = Wrapped(time - beat.landing + 1e-4f) - 1e-4f;
    if (since < 1e-3f) return Paw(beat.pair, beat.side, {.forward = reach});
    if (since < gait.stance) {
        const float passed = since / gait.stance;
        return Planted(beat.pair, beat.side) +
               Leg(beat.pair, beat.side, SwingPerMetre * reach * (1 - 2 * passed));
    }
    const float swung = (since - gait.stance) / (1 - gait.stance);
    return Paw(beat.pair, beat.side,
               {.forward = reach * (2 * swung - 1),
                .up = gait.lift * std::sin(swung * Pi),
                .curl = 40 * (1 - swung) * swung * 4});
}

}  // namespace

ClipPtr Stepping(const Gait& gait, const std::function<Posture(float)>& sway,
                 const quadruped::Physique& physique) {
    const Clip clip = Clip::Loop(gait.seconds).Travel(axis::Forward * gait.speed * gait.seconds);
    Choreography choreography = Perform(clip, physique);
    for (int index = 0; index < GaitKeys; ++index) {
        const float time = Moment(index);
        Posture posture = sway(time);
        for (const Beat& beat : gait.beats) posture = posture + LegAt(gait, beat, time);
        choreography.Key(time, posture);
    }
    return choreography.Finish();
}

}  // namespace quadruped_poses
