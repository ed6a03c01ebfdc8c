#include "content/clips/humanoid/fighting.h"

#include "content/clips/humanoid/poses.h"

using namespace poses;

ClipPtr clips::Punch() {
    return BuiltOnce([] {
        constexpr float Impact = .42f;
        const Posture windUp = Weight({.03f, -.09f, -.07f}) + Hips({.twist = 18}) + Torso({.twist = 30}) +
                               Head({.bend = 4, .twist = -42}) + Tail(10, 25) +
                               Arm(Right, {.forward = -45, .out = 35, .elbow = 115}) +
                               Arm(Left, {.forward = 55, .out = 10, .elbow = 70});
        const Posture strike = Weight({-.03f, -.14f, .17f}) + Hips({.bend = 6, .twist = -20}) +
                               Torso({.bend = 12, .twist = -28}) + Head({.bend = -14, .twist = 42}) +
                               Tail(30, -25) +
                               Arm(Right, {.forward = 100, .across = -38, .elbow = 4, .palmDown = 85}) +
                               Arm(Left, {.forward = -30, .out = 20, .elbow = 110});
        const Posture followThrough = Weight({0, -.015f, .02f}) + Torso({.bend = 4, .twist = -8});
        const Posture guard = Weight({0, -.06f, .03f}) + Arm(Both, {.forward = 18, .out = 13, .elbow = 85});
        const Posture midStep = Foot(Left, {.forward = .2f, .out = .07f, .up = .07f}) + Planted(Right);
        const Posture lunge = Foot(Left, {.forward = .4f, .out = .07f}) + Planted(Right, 28);
        return Perform(Clip::Once(.65f).Raise(Impact, HitEvent))
            .Key(0, Standing())
            .Key(.27f, windUp + midStep)
            .Key(Impact, strike + lunge)
            .Key(.6f, strike + followThrough + lunge)
            .Key(.82f, guard + midStep)
            .Key(1, Standing())
            .Finish();
    });
}

ClipPtr clips::Flinch() {
    return BuiltOnce([] {
        const Posture jolt = Weight({0, -.05f, -.1f}) + Hips({.bend = -5}) +
                             Torso({.bend = -20, .twist = 14}) + Head({.bend = -16, .twist = 14}) + Tail(45) +
                             Arm(Both, {.forward = 28, .out = 22, .elbow = 28});
        const Posture hunch = Weight({0, -.08f, -.05f}) + Torso({.bend = 12}) + Head({.bend = 10}) +
                              Arm(Both, {.forward = 22, .elbow = 42});
        return Perform(Clip::Once(.45f))
            .Key(0, Standing())
            .Key(.18f, Standing() + jolt)
            .Key(.58f, Standing() + hunch)
            .Key(1, Standing())
            .Finish();
    });
}
