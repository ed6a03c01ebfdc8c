/*
 * Builds three one-shot clips out of whole-body postures, each keyed at a fraction of its clip's
 * length. All three start upright. The smash and the roar come back to that pose, but the death
 * ends face down, so whatever plays after it has to take the body from the ground.
 */
#include "content/clips/humanoid/boss.h"

#include "content/clips/humanoid/fighting.h"
#include "content/clips/humanoid/poses.h"
#include "content/clips/humanoid/tumbling.h"

using namespace poses;

ClipPtr clips::BossSmash() {
    return BuiltOnce([] {
        // Shared by the event and the `slam` key, so the hit can't drift from the pose: .5 of 1.1
        // seconds is .55 seconds in. The repeated `slam` key then holds the blow until .75.
        constexpr float Impact = .5f;
        const Posture raised = Weight({0, .02f, -.08f}) + Torso({.bend = -20}) + Head({.bend = -15}) +
                               Arm(Both, {.forward = 170, .out = 10, .elbow = 40});
        const Posture slam = Crouched(.3f) + Torso({.bend = 40}) + Head({.bend = -20}) +
                             Arm(Both, {.forward = 70, .across = 20, .elbow = 10});
        return Perform(Clip::Once(1.1f).Raise(Impact, HitEvent))
            .Key(0, Upright())
            .Key(.35f, Upright() + raised)
            .Key(Impact, slam)
            .Key(.75f, slam)
            .Key(1, Upright())
            .Finish();
    });
}

ClipPtr clips::AngryRoar() {
    return BuiltOnce([] {
        const Posture gather =
            Crouched(.12f) + Torso({.bend = 25}) + Arm(Both, {.forward = 20, .out = 20, .elbow = 90});
        const Posture roar = Upright() + Torso({.bend = -25}) + Head({.bend = -35}) +
                             Arm(Both, {.forward = 20, .out = 70, .elbow = 60});
        // The shake only adds a twist to `roar`, 10 degrees one way and then the other, so the
        // backward lean stays.
        return Perform(Clip::Once(1.6f))
            .Key(0, Upright())
            .Key(.25f, gather)
            .Key(.45f, roar)
            .Key(.55f, roar + Torso({.twist = 10}))
            .Key(.7f, roar + Torso({.twist = -10}))
            .Key(.85f, roar)
            .Key(1, Upright())
            .Finish();
    });
}

ClipPtr clips::BossDeath() {
    return BuiltOnce([] {
        const Posture kneeling = Crouched(.45f) + Torso({.bend = 10}) + Head({.bend = -30}) +
                                 Arm(Both, {.forward = 10, .out = 40, .elbow = 20});
        // The second `kneeling` key makes a pause of .24 seconds before the fall.
        return Perform(Clip::Once(2.4f))
            .Key(0, Upright())
            .Key(.2f, Upright() + Torso({.bend = -20}) + Head({.bend = -30}))
            .Key(.5f, kneeling)
            .Key(.6f, kneeling)
            .Key(.85f, FaceDown() + Weight({0, .05f, 0}))
            .Key(1, FaceDown())
            .Finish();
    });
}
