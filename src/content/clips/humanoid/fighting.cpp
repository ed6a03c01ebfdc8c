/*
 * Builds the punch, the flinch, and the chain of dying, lying and getting up. Short reactions are
 * mostly offsets added to a resting pose, while the falls and rises go through full postures of
 * their own. The lying pose joins the last three clips: dying ends on it, lying holds it and
 * getting up starts from it. They play in that order without a jump only as long as they share it.
 */
#include "content/clips/humanoid/fighting.h"

#include "content/clips/humanoid/poses.h"

using namespace poses;

ClipPtr clips::Punch() {
    return BuiltOnce([] {
        // Used for both the event and the `strike` key, so the hit is raised at full stretch: .42
        // of .65 seconds is about .27 seconds in.
        constexpr float Impact = .42f;
        // The head turns against the body to keep facing ahead: 18 + 30 - 42 leaves 6 degrees
        // here, and -20 - 28 + 42 leaves -6 in `strike`. Change a twist of hips or torso and the
        // head's has to follow.
        const Posture windUp = Weight({.03f, -.09f, -.07f}) + Hips({.twist = 18}) + Torso({.twist = 30}) +
                               Head({.bend = 4, .twist = -42}) + Tail(10, 25) +
                               Arm(Right, {.forward = -45, .out = 35, .elbow = 115}) +
                               Arm(Left, {.forward = 55, .out = 10, .elbow = 70});
        const Posture strike = Weight({-.03f, -.14f, .17f}) + Hips({.bend = 6, .twist = -20}) +
                               Torso({.bend = 12, .twist = -28}) + Head({.bend = -14, .twist = 42}) +
                               Tail(30, -25) +
                               Arm(Right, {.forward = 100, .across = -38, .elbow = 4, .palmDown = 85}) +
                               Arm(Left, {.forward = -30, .out = 20, .elbow = 110});
        // An addition to `strike`, not a pose by itself: together they bend the torso 12 + 4 = 16
        // degrees and twist it -28 - 8 = -36, so the body carries on a little after the hit.
        const Posture followThrough = Weight({0, -.015f, .02f}) + Torso({.bend = 4, .twist = -8});
        const Posture guard = Weight({0, -.06f, .03f}) + Arm(Both, {.forward = 18, .out = 13, .elbow = 85});
        // The feet are kept apart from the upper body's postures, so this one raised step serves
        // both for going into the lunge and for coming back out of it.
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
        // The blow throws the body back within .18 of the clip, about .08 seconds; `hunch` then
        // curls it forward over a longer stretch. Both are added to `Standing()`, so the clip can
        // begin and end there.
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

Posture poses::Lying() {
    // The hips' bend of -88 lays the whole body back, and `Weight` brings it down to the ground.
    // The two belong together: changing one alone lifts the body off the floor or sinks it.
    return Weight({0, -.8f, -.4f}) + Hips({.bend = -88}) + Head({.bend = 4, .twist = 35}) + Tail(40, 85) +
           Arm(Both, {.forward = 10, .out = 62, .elbow = 22}) +
           Leg(Right, {.forward = 12, .out = 10, .knee = 24}) +
           Leg(Left, {.out = 14, .knee = 6, .point = 20});
}

ClipPtr clips::Die() {
    return BuiltOnce([] {
        // The hips tell the course of the fall: they tip forward by 12 as the knees give, then
        // swing back through -52 to the -88 of `Lying()`.
        const Posture struck = Upright() + Weight({0, -.04f, -.06f}) + Torso({.bend = -16}) +
                               Head({.bend = -22}) + Tail(40) +
                               Arm(Both, {.forward = 30, .out = 50, .elbow = 30});
        const Posture buckle = Crouched(.34f) + Hips({.bend = 12}) + Torso({.bend = 22}) +
                               Head({.bend = 26}) + Tail(10) +
                               Arm(Both, {.forward = 14, .out = 22, .elbow = 20});
        const Posture toppling = Weight({0, -.5f, -.34f}) + Hips({.bend = -52}) + Torso({.bend = 10}) +
                                 Head({.bend = 20}) + Tail(20) +
                                 Arm(Both, {.forward = 60, .out = 50, .elbow = 30}) +
                                 Leg(Both, {.forward = 40, .out = 8, .knee = 64, .point = 20});
        // Lands slightly above the final pose with head, arms and legs thrown out of it, then
        // settles in the last .18 of the clip. Built on `Lying()`, it follows when that pose
        // changes.
        const Posture thud = Lying() + Weight({0, .03f, 0}) + Head({.bend = -12}) +
                             Leg(Both, {.forward = 18, .knee = 26}) + Arm(Both, {.out = 14});
        return Perform(Clip::Once(1.6f))
            .Key(0, Upright())
            .Key(.15f, struck)
            .Key(.42f, buckle)
            .Key(.68f, toppling)
            .Key(.82f, thud)
            .Key(1, Lying())
            .Finish();
    });
}

ClipPtr clips::Lie() {
    // A single key keeps the body still, so the loop's length doesn't show.
    return BuiltOnce([] { return Perform(Clip::Loop(1)).Key(0, Lying()).Finish(); });
}

ClipPtr clips::GetUp() {
    return BuiltOnce([] {
        const Posture sitting = Weight({0, -.74f, -.26f}) + Hips({.bend = -34}) + Torso({.bend = 24}) +
                                Head({.bend = 10}) + Tail(-10) +
                                Arm(Both, {.forward = -36, .out = 24, .elbow = 8}) +
                                Leg(Right, {.forward = 72, .out = 6, .knee = 110, .point = -20}) +
                                Leg(Left, {.forward = 24, .out = 10, .knee = 36});
        // The right leg stays in front from `sitting` on, 72 and then 82 degrees forward, so that
        // foot can take the weight while the left knee folds under.
        const Posture kneeling = Weight({0, -.46f, -.08f}) + Hips({.bend = 20}) + Torso({.bend = 10}) +
                                 Head({.bend = -16}) + Tail(10, 20) +
                                 Arm(Right, {.forward = 40, .out = 20, .elbow = 40}) +
                                 Arm(Left, {.forward = 20, .out = 30, .elbow = 20}) +
                                 Leg(Right, {.forward = 82, .out = 6, .knee = 92, .point = -10}) +
                                 Leg(Left, {.forward = -6, .out = 6, .knee = 96, .point = 30});
        const Posture rising = Crouched(.24f) + Hips({.bend = 14}) + Torso({.bend = 6}) + Head({.bend = -8}) +
                               Arm(Both, {.forward = 16, .out = 18, .elbow = 36});
        return Perform(Clip::Once(1.6f))
            .Key(0, Lying())
            .Key(.3f, sitting)
            .Key(.58f, kneeling)
            .Key(.8f, rising)
            .Key(1, Upright())
            .Finish();
    });
}
