// The hero's fist-and-foot combo. Each blow lands in the middle of its window in `robot_moves.h`: a jab at
// .32, a cross at .38, a knee at .42, and the spinning kick at .5.
#include "content/clips/humanoid/attacks.h"
#include "content/clips/humanoid/poses.h"

using namespace poses;

namespace {

// Fists up by the chin, the weight a little down: where every blow starts from and goes back to.
Posture Guard() {
    return Weight({0, -.06f, 0}) + Torso({.bend = 4}) + Head({.bend = -4}) +
           Arm(Both, {.forward = 35, .out = 12, .across = 10, .elbow = 115});
}

// The right hand's straight punch, thrown with the hips; the left one is its mirror.
Posture Straight(float turn) {
    return Weight({-.02f, -.1f, .12f}) + Hips({.bend = 5, .twist = -turn}) +
           Torso({.bend = 10, .twist = -turn}) + Head({.bend = -12, .twist = 2 * turn}) + Tail(25, -20) +
           Arm(Right, {.forward = 95, .across = -32, .elbow = 4, .palmDown = 85}) +
           Arm(Left, {.forward = 30, .out = 14, .across = 12, .elbow = 118});
}

Posture Stepped(float reach) {
    return Foot(Left, {.forward = reach, .out = .07f, .toeOut = 6}) + Planted(Right, 20);
}

Posture Drawn(float turn) {
    return Guard() + Hips({.twist = turn}) + Torso({.twist = turn}) + Head({.twist = -turn}) +
           Arm(Right, {.forward = -15, .out = 25, .elbow = 125});
}

}  // namespace

ClipPtr clips::Jab() {
    return BuiltOnce([] {
        constexpr float Impact = .32f;
        const Posture snap = Straight(14).Mirrored() + Weight({.04f, 0, -.02f});
        return Perform(Clip::Once(.5f))
            .Key(0, Standing())
            .Key(.16f, Standing() + Guard() + Stepped(.16f))
            .Key(Impact, Standing() + snap + Stepped(.3f))
            .Key(.46f, Standing() + snap + Stepped(.3f) + Arm(Left, {.forward = -6, .elbow = 10}))
            .Key(.72f, Standing() + Guard() + Stepped(.2f))
            .Key(1, Standing())
            .Finish();
    });
}

ClipPtr clips::Cross() {
    return BuiltOnce([] {
        constexpr float Impact = .38f;
        return Perform(Clip::Once(.6f))
            .Key(0, Standing())
            .Key(.2f, Standing() + Drawn(20) + Stepped(.2f))
            .Key(Impact, Standing() + Straight(24) + Stepped(.36f))
            .Key(.52f, Standing() + Straight(18) + Stepped(.34f) + Arm(Right, {.elbow = 20}))
            .Key(.78f, Standing() + Guard() + Stepped(.22f))
            .Key(1, Standing())
            .Finish();
    });
}

ClipPtr clips::Knee() {
    return BuiltOnce([] {
        constexpr float Impact = .42f;
        // Both hands take hold of a head ahead and drag it down onto the rising knee.
        const Posture grab = Weight({0, -.04f, .06f}) + Torso({.bend = 6}) + Head({.bend = -6}) +
                             Arm(Both, {.forward = 95, .out = 5, .across = -20, .elbow = 30});
        const Posture drive = Weight({0, .06f, .1f}) + Hips({.bend = -8}) + Torso({.bend = 22}) +
                              Head({.bend = 16}) + Tail(40) +
                              Arm(Both, {.forward = 50, .out = 8, .across = -18, .elbow = 80, .wrist = 20}) +
                              Foot(Right, {.forward = .42f, .out = .04f, .up = .62f, .heelUp = 40});
        return Perform(Clip::Once(.7f))
            .Key(0, Standing())
            .Key(.2f, Standing() + grab + Planted(Right, 25))
            .Key(Impact, Standing() + drive)
            .Key(.56f,
                 Standing() + drive + Foot(Right, {.forward = .3f, .out = .05f, .up = .45f, .heelUp = 30}))
            .Key(.78f, Standing() + Guard() + Foot(Right, {.forward = -.04f, .out = .07f, .toeOut = 14}))
            .Key(1, Standing())
            .Finish();
    });
}

// Written for the right leg on a left foot, turning to the right, and mirrored: the combo ends on the left.
ClipPtr clips::SpinKick() {
    return BuiltOnce([] {
        constexpr float Impact = .5f;
        const auto turned = [](float degrees) {
            return Upright() + Hips({.twist = degrees}) + Arm(Both, {.forward = 30, .out = 20, .elbow = 100});
        };
        // The back to the target and the leg thrust out behind, up at its chest.
        const Posture thrust = Weight({0, -.06f, 0}) + Hips({.bend = 38}) + Torso({.bend = -22}) +
                               Head({.bend = -20, .twist = 40}) + Tail(-20) +
                               Leg(Left, {.forward = 59, .knee = 42, .point = -21}) +
                               Leg(Right, {.forward = -78, .knee = 4, .point = 35});
        const Posture chambered =
            Crouched(.05f) + Leg(Right, {.forward = 70, .knee = 115, .point = 20}) + Head({.twist = 30});
        const Posture moments[] = {
            Upright(),   turned(70),  turned(135) + chambered, turned(180) + thrust, turned(260) + chambered,
            turned(340), turned(360),
        };
        const float times[] = {0, .2f, .38f, Impact, .62f, .8f, 1};
        Choreography kick = Perform(Clip::Once(.9f));
        for (int i = 0; i < std::ssize(times); ++i) kick.Key(times[i], moments[i].Mirrored());
        return kick.Finish();
    });
}
