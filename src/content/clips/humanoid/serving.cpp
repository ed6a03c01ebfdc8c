/*
 * Plays a vendor who idles with a bowl and passes it over on a trigger. Both clips lay their arms
 * on top of `Standing` and share the pose `Standing() + Holding()`, which is what lets the
 * controller go from one to the other without a jump.
 */
#include "content/clips/humanoid/serving.h"

#include "content/clips/humanoid/poses.h"

using namespace poses;

namespace {

// Added to `Standing`'s hanging arms: upper arms a little forward, elbows bent to a right angle.
Posture Holding() { return Arm(Both, {.forward = 23, .out = -13, .across = -8, .elbow = 47}); }

// Arms out straight over the counter, the forearms as level as when holding.
Posture Reaching() {
    // On top of `Standing` the upper arms come to 78 and the elbows to 12. Their sum is 90, the
    // same as the 15 and 75 of `Holding`.
    return Torso({.bend = 14}) + Head({.bend = -8}) +
           Arm(Both, {.forward = 86, .out = -13, .across = -8, .elbow = -16});
}

}  // namespace

ClipPtr clips::HoldBowl() {
    return BuiltOnce([] {
        const Posture hold = Standing() + Holding();
        // Leaves the arms out, so that the hands keep their hold on the bowl while she looks
        // either way.
        const Posture glance =
            Weight({.01f, -.01f, 0}) + Torso({.twist = 4}) + Head({.bend = 3, .twist = 18});
        return Perform(Clip::Loop(4))
            .Key(0, hold)
            .Key(.3f, hold + glance)
            .Key(.55f, hold)
            .Key(.8f, hold + glance.Mirrored())
            .Finish();
    });
}

ClipPtr clips::HandOverBowl() {
    return BuiltOnce([] {
        const Posture hold = Standing() + Holding();
        const Posture reach = Standing() + Reaching() + Weight({0, 0, .06f});
        // The reach lasts from .49 to .84 seconds, with a small nod to keep it alive.
        return Perform(Clip::Once(1.4f))
            .Key(0, hold)
            .Key(.35f, reach)
            .Key(.6f, reach + Head({.bend = 5}))
            .Key(1, hold)
            .Finish();
    });
}

// "HandOver" returns by itself; "Hold" lists no exit, so it lasts until the trigger comes.
AnimatorControllerPtr controllers::SalesWoman() {
    return BuiltOnce([] {
        return ControllerBuilder()
            .State("Hold", clips::HoldBowl())
            .State("HandOver", clips::HandOverBowl())
            .EnteredBy("GiveHealth")
            .To("Hold")
            .Build();
    });
}
