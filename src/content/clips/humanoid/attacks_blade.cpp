// The hero's swings with a blade or a bat in the right hand. The weapon's hit box is on for the whole swing,
// so each one sweeps through the space ahead at about its middle.
#include "content/clips/humanoid/attacks.h"
#include "content/clips/humanoid/poses.h"

using namespace poses;

namespace {

Posture Turned(float degrees) {
    return Hips({.twist = degrees * .4f}) + Torso({.twist = degrees * .6f}) + Head({.twist = -degrees * .8f});
}

// The left foot forward and the weight low, as for every swing.
Posture Braced() {
    return Standing() + Foot(Left, {.forward = .26f, .out = .1f, .toeOut = 8}) + Planted(Right, 10) +
           Weight({0, -.08f, .04f}) + Arm(Left, {.forward = 30, .out = 30, .elbow = 70});
}

// A one-handed swing: drawn back, through the blow at its middle, and on round.
ClipPtr Swing(const Posture& cocked, const Posture& through, const Posture& finish) {
    return Perform(Clip::Once(.7f))
        .Key(0, Standing())
        .Key(.28f, Braced() + cocked)
        .Key(.5f, Braced() + through)
        .Key(.68f, Braced() + finish)
        .Key(1, Standing())
        .Finish();
}

}  // namespace

ClipPtr clips::Slash() {
    return BuiltOnce([] {
        const Posture cocked =
            Turned(40) + Arm(Right, {.forward = 70, .out = 75, .elbow = 80, .palmDown = 80, .wrist = 30});
        const Posture through =
            Turned(-30) + Torso({.bend = 8}) +
            Arm(Right, {.forward = 88, .across = -30, .elbow = 8, .palmDown = 80, .wrist = -10});
        const Posture finish =
            Turned(-50) +
            Arm(Right, {.forward = 70, .across = -85, .elbow = 35, .palmDown = 80, .wrist = -30});
        return Swing(cocked, through, finish);
    });
}

ClipPtr clips::BackSlash() {
    return BuiltOnce([] {
        const Posture cocked =
            Turned(-45) + Arm(Right, {.forward = 75, .across = -80, .elbow = 95, .wrist = -20});
        const Posture through = Turned(20) + Torso({.bend = 6}) +
                                Arm(Right, {.forward = 90, .out = 20, .elbow = 6, .palmDown = 90});
        const Posture finish =
            Turned(45) + Arm(Right, {.forward = 60, .out = 85, .elbow = 15, .palmDown = 90});
        return Swing(cocked, through, finish);
    });
}

// Both hands on the hilt: up above the head, then down through whatever stands ahead.
ClipPtr clips::Overhead() {
    return BuiltOnce([] {
        const Posture raised = Torso({.bend = -12}) + Head({.bend = -6}) + Tail(-20) +
                               Arm(Both, {.forward = 165, .across = -18, .elbow = 60});
        const Posture chop = Weight({0, -.12f, .08f}) + Torso({.bend = 26}) + Head({.bend = -18}) + Tail(35) +
                             Arm(Both, {.forward = 62, .across = -24, .elbow = 6, .wrist = -60});
        const Posture low = chop + Torso({.bend = 6}) + Arm(Both, {.forward = -22});
        return Perform(Clip::Once(.9f))
            .Key(0, Standing())
            .Key(.32f, Braced() + raised)
            .Key(.5f, Braced() + chop)
            .Key(.68f, Braced() + low)
            .Key(1, Standing())
            .Finish();
    });
}
