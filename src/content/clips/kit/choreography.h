// Turns postures at times into a clip. The clip that it starts from gives the length, the travel and the
// events; as there, times are fractions, 0..1.
//
//     Choreography(anatomy, Clip::Loop(1).Travel({0, 0, 1.5f}).Raise(0, "Footstep"))
//         .Key(0, contact).Key(.25f, passing).ThenMirrored().Finish();
//
// A bone that a key leaves out is at rest in that key. Feet differ: once placed, a foot moves only between
// the keys that place it, and it does so over the ground, so it cannot slide however the body travels. Turns
// of a placed leg add to that, for a kick.
#pragma once

#include "content/clips/kit/leg_solver.h"
#include "platform/animation/clip.h"

class Choreography {
public:
    Choreography(Anatomy anatomy, Clip clip) : anatomy(std::move(anatomy)), clip(std::move(clip)) {}

    // In order of time.
    Choreography& Key(float time, Posture posture);
    // The keys and events so far are the first half of a gait: repeats them, left for right, as the second.
    Choreography& ThenMirrored();

    ClipPtr Finish() const;

private:
    Anatomy anatomy;
    Clip clip;
    ClipKeys<Posture> keys;
};
