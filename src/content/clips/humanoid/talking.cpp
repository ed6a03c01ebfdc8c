/*
 * Builds seven gestures by adding arm, torso and head turns to the Standing posture and keying the
 * sums at fractions of each clip's length. The loops close on the posture that they open with, so
 * they repeat without a jump. Talker then puts the gestures, with the shared Idle and Walk, into
 * one trigger-driven controller. Each builder hands BuiltOnce a lambda that captures nothing, so
 * no clip can depend on its caller.
 */
#include "content/clips/humanoid/talking.h"

#include "content/clips/humanoid/locomotion.h"
#include "content/clips/humanoid/poses.h"

using namespace poses;

namespace {

// The lift goes to shoulder and elbow alike: Beat(0) has forward 35 and elbow 70, Beat(18) has 53
// and 88.
Posture Beat(float lift) {
    return Arm(Right, {.forward = 35 + lift, .out = 10, .across = 20, .elbow = 70 + lift, .palmDown = -40});
}

Posture Spread(float width) {
    return Arm(Both, {.forward = 40, .out = 15 + width, .elbow = 60, .palmDown = -70}) + Torso({.bend = 4});
}

Posture Phone() { return Arm(Right, {.forward = 20, .out = 30, .across = 70, .elbow = 140, .wrist = 20}); }

Posture Pointing() {
    return Arm(Right, {.forward = 88, .out = 8, .elbow = 4}) + Torso({.twist = -12}) + Head({.twist = 6});
}

}  // namespace

ClipPtr clips::TalkGesture() {
    return BuiltOnce([] {
        // Turns of one bone add up, so the head's bend of 4 at the second key cancels the -4 set
        // here.
        const Posture base = Standing() + Head({.bend = -4});
        return Perform(Clip::Loop(1.6f))
            .Key(0, base + Beat(0))
            .Key(.3f, base + Beat(18) + Head({.bend = 4, .twist = 6}))
            .Key(.6f, base + Beat(4) + Head({.twist = -4}))
            .Key(1, base + Beat(0))
            .Finish();
    });
}

ClipPtr clips::TalkExplain() {
    return BuiltOnce([] {
        return Perform(Clip::Loop(2))
            .Key(0, Standing() + Spread(0))
            .Key(.4f, Standing() + Spread(25) + Head({.bend = -6}))
            .Key(.7f, Standing() + Spread(8) + Head({.tilt = 6}))
            .Key(1, Standing() + Spread(0))
            .Finish();
    });
}

ClipPtr clips::TalkOnPhone() {
    return BuiltOnce([] {
        const Posture base = Standing() + Phone();
        return Perform(Clip::Loop(2.4f))
            .Key(0, base + Head({.tilt = 8}))
            .Key(.5f,
                 base + Head({.bend = 6, .tilt = 12}) + Arm(Left, {.forward = 20, .out = 18, .elbow = 40}))
            .Key(1, base + Head({.tilt = 8}))
            .Finish();
    });
}

ClipPtr clips::PointAhead() {
    return BuiltOnce([] {
        return Perform(Clip::Loop(1.2f))
            .Key(0, Standing() + Pointing())
            .Key(.5f, Standing() + Pointing() + Arm(Right, {.forward = 6}) + Head({.bend = -6}))
            .Key(1, Standing() + Pointing())
            .Finish();
    });
}

ClipPtr clips::PumpFist() {
    return BuiltOnce([] {
        const Posture high = Arm(Right, {.forward = 165, .out = 10, .elbow = 20}) + Head({.bend = -14});
        const Posture low = Arm(Right, {.forward = 120, .out = 20, .elbow = 80}) + Head({.bend = -6});
        // The top comes at .4 of .8 seconds, so the fist goes up in .32 seconds and comes down in
        // .48.
        return Perform(Clip::Loop(.8f))
            .Key(0, Standing() + low)
            .Key(.4f, Standing() + high)
            .Key(1, Standing() + low)
            .Finish();
    });
}

ClipPtr clips::WaveHello() {
    return BuiltOnce([] {
        const Posture raised = Arm(Right, {.forward = 20, .out = 120, .elbow = 50});
        // Each swing between 20 and -20 takes .2 of the clip, .36 seconds. As it plays once and
        // then goes to idle, it has to begin and end in Standing.
        return Perform(Clip::Once(1.8f))
            .Key(0, Standing())
            .Key(.2f, Standing() + raised + Arm(Right, {.across = 20}))
            .Key(.4f, Standing() + raised + Arm(Right, {.across = -20}))
            .Key(.6f, Standing() + raised + Arm(Right, {.across = 20}))
            .Key(.8f, Standing() + raised)
            .Key(1, Standing())
            .Finish();
    });
}

ClipPtr clips::HandOver() {
    return BuiltOnce([] {
        const Posture offer = Arm(Both, {.forward = 60, .out = -10, .elbow = 30}) + Torso({.bend = 12});
        // The arms begin bent, as though already holding the case, and not in plain Standing. The
        // offer lasts from .84 to 1.68 seconds with just a nod of the head added.
        return Perform(Clip::Once(2.4f))
            .Key(0, Standing() + Arm(Both, {.forward = 25, .elbow = 50}))
            .Key(.35f, Standing() + offer)
            .Key(.7f, Standing() + offer + Head({.bend = 6}))
            .Key(1, Standing())
            .Finish();
    });
}

AnimatorControllerPtr controllers::Talker() {
    return BuiltOnce([] {
        // EnteredBy and To apply to the state named just before them, so the order of calls
        // matters. Only the two one-shot clips have a To; the looping states stay until another
        // trigger.
        return ControllerBuilder()
            .State("Idle", clips::Idle())
            .EnteredBy("Idle")
            .State("TalkA", clips::TalkGesture())
            .EnteredBy("TalkA")
            .State("TalkB", clips::TalkExplain())
            .EnteredBy("TalkB")
            .State("TalkC", clips::TalkOnPhone())
            .EnteredBy("TalkC")
            .State("AttackPointer", clips::PointAhead())
            .EnteredBy("AttackPointer")
            .State("Attack", clips::PumpFist())
            .EnteredBy("Attack")
            .State("Walk", clips::Walk())
            .EnteredBy("Walk")
            .State("Wave", clips::WaveHello())
            .EnteredBy("Wave")
            .To("Idle")
            .State("HandOver", clips::HandOver())
            .EnteredBy("HandOver")
            .To("Idle")
            .Build();
    });
}
