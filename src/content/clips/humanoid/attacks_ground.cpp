// The hero's special attacks that strike with the body: each blow falls inside the window that its rules
// cast the damage in, the slam at .55 of its clip, the breach at .5, the last and highest turn of the spin at
// .8, the shoulder at .45 and the kick at .42. The smash and the shark place both feet, in the air as well,
// so that the legs bend to the ground wherever the body is; the spin and the charge turn their legs freely.
#include "content/clips/humanoid/attacks.h"
#include "content/clips/humanoid/poses.h"

using namespace poses;

namespace {

Posture FistsUp() { return Arm(Both, {.forward = 35, .out = 14, .across = 10, .elbow = 110}); }

// Both feet where they stand at ease, `up` above the ground. Crouches and leaps are then only the weight.
Posture Feet(float up = 0, float heelUp = 0) {
    return Foot(Left, {.forward = .07f, .out = .07f, .up = up, .heelUp = heelUp, .toeOut = 10}) +
           Foot(Right, {.forward = -.07f, .out = .07f, .up = up, .heelUp = heelUp, .toeOut = 18});
}

Posture Low(float drop) { return Weight({0, -drop, 0}) + Feet(); }

// A charging stride, the right knee up; mirrored for the left.
Posture Stride() {
    return Hips({.bend = 18}) + Torso({.bend = 8}) + Head({.bend = -22}) + Tail(30) +
           Leg(Right, {.forward = 62, .knee = 78, .point = -10}) + Leg(Left, {.forward = -26, .knee = 30}) +
           Arm(Right, {.forward = -35, .out = 8, .elbow = 90}) +
           Arm(Left, {.forward = 55, .out = 8, .elbow = 95});
}

}  // namespace

ClipPtr clips::RodeSmash() {
    return BuiltOnce([] {
        constexpr float Slam = .55f;
        const Posture gather = Low(.3f) + Hips({.bend = 10}) + Torso({.bend = 20}) + Head({.bend = -20}) +
                               Arm(Both, {.forward = -45, .out = 18, .elbow = 25});
        // Knees drawn up under it at the top, both fists together over the head.
        const Posture leap = Weight({0, .75f, 0}) + Feet(.4f, 20) + Torso({.bend = -12}) +
                             Head({.bend = 10}) + Tail(-30) +
                             Arm(Both, {.forward = 172, .across = -16, .elbow = 35});
        const Posture slam = Low(.46f) + Hips({.bend = 15}) + Torso({.bend = 32}) + Head({.bend = -30}) +
                             Tail(45) + Arm(Both, {.forward = 78, .across = -22, .elbow = 4});
        return Perform(Clip::Once(1.6f).TravelAlong({{0, Vec3(0)}, {.2f, Vec3(0)}, {Slam, {0, 0, 1.2f}}}))
            .Key(0, Upright() + Feet())
            .Key(.2f, gather)
            .Key(.38f, leap)
            .Key(.47f, leap + Weight({0, -.35f, 0}) + Feet(.15f) + Arm(Both, {.forward = -30}))
            .Key(Slam, slam)
            .Key(.72f, slam + Weight({0, .04f, 0}))
            .Key(.86f, Low(.15f) + Torso({.bend = 10}))
            .Key(1, Upright() + Feet())
            .Finish();
    });
}

ClipPtr clips::Shark() {
    return BuiltOnce([] {
        constexpr float Breach = .5f;
        const Posture down = Low(.5f) + Hips({.bend = 20}) + Torso({.bend = 25}) + Head({.bend = -30}) +
                             Tail(10) + Arm(Both, {.forward = -30, .out = 15, .elbow = 20});
        // Hands together over the head like a fin breaking the water, the toes pointed below.
        const Posture breach = Weight({0, .5f, .12f}) + Feet(.42f, 55) + Torso({.bend = -12}) +
                               Head({.bend = -18}) + Tail(-40) +
                               Arm(Both, {.forward = 168, .across = -22, .elbow = 6});
        const Posture landed =
            Low(.22f) + Torso({.bend = 15}) + Arm(Both, {.forward = 30, .out = 30, .elbow = 30});
        return Perform(Clip::Once(1.4f).TravelAlong({{0, Vec3(0)}, {.38f, Vec3(0)}, {.62f, {0, 0, .8f}}}))
            .Key(0, Upright() + Feet())
            .Key(.22f, down)
            .Key(.38f, down + Weight({0, -.06f, 0}) + Torso({.bend = 6}))
            .Key(Breach, breach)
            .Key(.64f,
                 breach + Weight({0, -.2f, 0}) + Feet(.22f, 30) + Arm(Both, {.forward = -20, .out = 20}))
            .Key(.8f, landed)
            .Key(1, Upright() + Feet())
            .Finish();
    });
}

ClipPtr clips::Tornado() {
    return BuiltOnce([] {
        constexpr float Peak = .8f;
        const auto spun = [](float degrees) { return Upright() + Hips({.twist = degrees}); };
        const Posture wound =
            Torso({.bend = 10, .twist = -20}) + Arm(Both, {.forward = 60, .across = 55, .elbow = 95});
        const Posture armsOut = Arm(Both, {.forward = 10, .out = 85, .elbow = 8}) + Head({.bend = -8});
        const Posture risen = Weight({0, .4f, 0}) +
                              Leg(Both, {.forward = 6, .out = 4, .knee = 10, .point = 45}) +
                              Torso({.bend = -10}) + Head({.bend = -20}) + Tail(-40) +
                              Arm(Both, {.forward = 20, .out = 115, .elbow = 10});
        return Perform(Clip::Once(1.6f))
            .Key(0, Upright())
            .Key(.15f, spun(-45) + wound)
            .Key(.38f, spun(180) + armsOut)
            .Key(.6f, spun(420) + armsOut + Weight({0, .12f, 0}) + Leg(Both, {.point = 30}))
            .Key(Peak, spun(650) + risen)
            .Key(.92f, spun(720) + Arm(Both, {.forward = 20, .out = 40, .elbow = 40}))
            .Key(1, spun(720))
            .Finish();
    });
}

ClipPtr clips::RunSmash(const Sounds& sounds) {
    return BuiltOnce(
        [](const Sounds& sounds) {
            constexpr float Impact = .45f;
            // The right shoulder leads, the arm folded across in front of it.
            const Posture barge =
                Weight({0, -.04f, .1f}) + Hips({.bend = 15, .twist = -35}) +
                Torso({.bend = 12, .twist = -30}) + Head({.bend = -18, .twist = 45}) + Tail(20) +
                Arm(Right, {.forward = 40, .out = 10, .across = 40, .elbow = 120}) +
                Arm(Left, {.forward = 20, .out = 30, .elbow = 80}) + Leg(Left, {.forward = 50, .knee = 55}) +
                Leg(Right, {.forward = -30, .knee = 12});
            Clip clip = Clip::Once(1.5f).TravelAlong({{0, Vec3(0)},
                                                      {.36f, {0, 0, 2.6f}},
                                                      {Impact, {0, 0, 3.3f}},
                                                      {.6f, {0, 0, 3.45f}},
                                                      {1, {0, 0, 3.45f}}});
            if (!sounds.footstep.empty()) {
                for (float step : {.1f, .22f, .34f}) clip.Raise(step, sounds.footstep);
            }
            return Perform(std::move(clip))
                .Key(0, Upright())
                .Key(.1f, Stride())
                .Key(.22f, Stride().Mirrored())
                .Key(.34f, Stride())
                .Key(.4f, Stride().Mirrored() * .7f)
                .Key(Impact, barge)
                .Key(.6f, barge + Torso({.bend = -6}) + Weight({0, .04f, 0}))
                .Key(.8f, Upright() + FistsUp())
                .Key(1, Upright())
                .Finish();
        },
        sounds);
}

ClipPtr clips::SuperKick() {
    return BuiltOnce([] {
        const Posture stands = Foot(Left, {.forward = .07f, .out = .07f, .toeOut = 10});
        constexpr float Snap = .42f;
        const Posture chamber =
            Hips({.bend = -8}) + stands + Leg(Right, {.forward = 100, .knee = 120, .point = 10}) + FistsUp();
        // Leaning back behind a leg snapped out straight at head height.
        const Posture snap = Weight({0, -.04f, -.05f}) + Hips({.bend = -24}) + Torso({.bend = 12}) +
                             Head({.bend = 10}) + Tail(-30) + stands +
                             Leg(Right, {.forward = 112, .point = 40}) +
                             Arm(Left, {.forward = 45, .out = 30, .elbow = 80}) +
                             Arm(Right, {.forward = -35, .out = 30, .elbow = 30});
        return Perform(Clip::Once(1.1f))
            .Key(0, Upright() + stands)
            .Key(.22f, Upright() + chamber)
            .Key(Snap, Upright() + snap)
            .Key(.55f, Upright() + snap + Leg(Right, {.forward = -6}))
            .Key(.72f, Upright() + chamber)
            .Key(.88f, Upright() + stands + Leg(Right, {.forward = 4}) + FistsUp())
            .Key(1, Upright() + stands)
            .Finish();
    });
}
