// The hero's special attacks that call on powers rather than strike: the effects come from the rules, the
// body only has to sell them. They start and end as `Upright`, and stay on the spot, so that they work as
// well in flight as on the ground.
#include "content/clips/humanoid/attacks.h"
#include "content/clips/humanoid/poses.h"

using namespace poses;

namespace {

// Both feet where they stand at ease; `heelUp` rises onto the toes. Crouches are then only the weight.
Posture Feet(float heelUp = 0) {
    // The left foot stands .07 ahead and the right .07 behind, so the stance is staggered, not
    // square. Both get the same `heelUp`: 0 keeps the soles flat, and the stretches up to the sky
    // pass 25 or more.
    return Foot(Left, {.forward = .07f, .out = .07f, .heelUp = heelUp, .toeOut = 10}) +
           Foot(Right, {.forward = -.07f, .out = .07f, .heelUp = heelUp, .toeOut = 18});
}

Posture Low(float drop) { return Weight({0, -drop, 0}) + Feet(); }

// Feet apart and the knees bent, for a power that pushes back.
Posture Set() {
    // Each foot is .17 out to its side, against .07 in `Feet`. The weight already sits .1 down,
    // and a caller's own `Weight` comes on top of that.
    return Weight({0, -.1f, 0}) + Foot(Left, {.forward = .08f, .out = .17f, .toeOut = 16}) +
           Foot(Right, {.forward = -.08f, .out = .17f, .toeOut = 22});
}

// The shared first and last key of the clips here that plant both feet; changing it moves the ends
// of them all together.
Posture AtEase() { return Upright() + Feet(); }

// Palms up at the hips, where fire is lit. Arms are written whole, each in one word, since turns add up.
Posture Cupped(poses::Side side) {
    // Give each arm only one of `Cupped`, `Thrown` and `DrawnBack` in a key. Cupped and drawn back
    // on the same side would sum the elbow to 95 + 112 = 207 degrees.
    return Arm(side, {.forward = 22, .out = 28, .elbow = 95, .palmDown = -90});
}

Posture Thrown(poses::Side side) {
    // Written for the right arm and handed to `side`. The head turns back 20 of the torso's 26
    // degrees, so the face stays within 6 degrees of straight ahead.
    return OnSide(side, Torso({.twist = -26}) + Head({.twist = 20}) +
                            Arm(Right, {.forward = 96, .across = -24, .elbow = 4, .wrist = -40}));
}

Posture DrawnBack(poses::Side side) {
    // The torso twists the opposite way to `Thrown`: for one arm, going from drawn back to thrown
    // swings it from 20 to -26, a turn of 46 degrees behind the hand.
    return OnSide(
        side, Torso({.twist = 20}) + Arm(Right, {.forward = -20, .out = 40, .elbow = 112, .palmDown = -90}));
}

}  // namespace

ClipPtr clips::Thunder() {
    return BuiltOnce([] {
        const Posture gathered = Low(.14f) + Torso({.bend = 18}) + Head({.bend = 25}) +
                                 Arm(Both, {.forward = 35, .across = 45, .elbow = 100});
        const Posture calling = Weight({0, .03f, 0}) + Feet(25) + Torso({.bend = -16}) + Head({.bend = -38}) +
                                Tail(-35) + Arm(Both, {.forward = 165, .out = 28, .elbow = 6});
        // Only offsets from `calling`: the arms go from 28 to 36 out and the elbows from 6 to 14.
        // Alternating the two poses makes the raised arms tremble from .22 to .78 of the clip,
        // about 1.2 seconds.
        const Posture shaking = calling + Arm(Both, {.out = 8, .elbow = 8}) + Torso({.bend = -4});
        return Perform(Clip::Once(2.2f))
            .Key(0, AtEase())
            .Key(.14f, gathered)
            .Key(.22f, calling)
            .Key(.4f, shaking)
            .Key(.6f, calling)
            .Key(.78f, shaking)
            .Key(.9f, Low(.1f) + Arm(Both, {.forward = 30, .out = 25, .elbow = 30}))
            .Key(1, AtEase())
            .Finish();
    });
}

ClipPtr clips::Attrection() {
    return BuiltOnce([] {
        const Posture reaching = Set() + Torso({.bend = 6, .twist = -18}) + Head({.twist = 15}) +
                                 Arm(Right, {.forward = 92, .out = 4, .elbow = -4, .wrist = 30}) +
                                 Arm(Left, {.forward = -10, .out = 35, .elbow = 70});
        // The arm gives a little against the pull: the elbow goes from -4 to 6 and the wrist from
        // 30 to 20, then both return to `reaching` before the catch is drawn in.
        const Posture straining = reaching + Torso({.bend = -4}) + Arm(Right, {.elbow = 10, .wrist = -10});
        // Built afresh from `Set` and not from `reaching`, whose arm angles would otherwise be
        // added in. The torso swings from -18 to 18 as the arm folds, so the whole body hauls.
        const Posture pulling = Set() + Weight({0, 0, -.06f}) + Torso({.bend = -8, .twist = 18}) +
                                Head({.twist = -10}) + Arm(Right, {.forward = 60, .out = 20, .elbow = 115}) +
                                Arm(Left, {.forward = 20, .out = 30, .elbow = 60});
        return Perform(Clip::Once(1.6f))
            .Key(0, AtEase())
            .Key(.18f, reaching)
            .Key(.38f, straining)
            .Key(.55f, reaching)
            .Key(.75f, pulling)
            .Key(.88f, pulling + Arm(Right, {.forward = -10}))
            .Key(1, AtEase())
            .Finish();
    });
}

ClipPtr clips::FireBall() {
    return BuiltOnce([] {
        // The last key is not `AtEase`: it must stay equal to the first key of `FireBallThrow`, or
        // the body jumps where the two clips join.
        return Perform(Clip::Once(.8f))
            .Key(0, AtEase())
            .Key(.45f, Set() + Cupped(Both) + Head({.bend = 15}))
            .Key(1, Set() + Cupped(Right) + DrawnBack(Left))
            .Finish();
    });
}

ClipPtr clips::FireBallThrow() {
    return BuiltOnce([] {
        // Key times are fractions of the clip, so the left hand is out at .05 * 1.6 = .08 seconds
        // and the right at about .19. The rest is recovery, with the right arm's throw first eased
        // to .8 of its angles.
        return Perform(Clip::Once(1.6f))
            .Key(0, Set() + Cupped(Right) + DrawnBack(Left))
            .Key(.05f, Set() + Thrown(Left) + DrawnBack(Right))
            .Key(.12f, Set() + Thrown(Right) + Arm(Left, {.forward = 30, .elbow = 70}))
            .Key(.3f, Set() + Thrown(Right) * .8f + Arm(Left, {.forward = 20, .out = 20, .elbow = 60}))
            .Key(.6f, Set() + Arm(Both, {.forward = 25, .out = 20, .elbow = 50}))
            .Key(1, AtEase())
            .Finish();
    });
}

ClipPtr clips::FireTorch() {
    return BuiltOnce([] {
        const Posture pouring = Set() + Weight({0, 0, .04f}) + Torso({.bend = 10}) + Head({.bend = -8}) +
                                Arm(Both, {.forward = 88, .across = -22, .elbow = 6, .wrist = -55});
        // The palms stay ahead from .28 to .82, which is .56 to 1.64 seconds. The middle key leans
        // 4 degrees further and sinks .02, so that the long hold is not frozen.
        return Perform(Clip::Once(2))
            .Key(0, AtEase())
            .Key(.15f, Set() + Cupped(Both) + Torso({.bend = -6}))
            .Key(.28f, pouring)
            .Key(.55f, pouring + Torso({.bend = 4}) + Weight({0, -.02f, 0}))
            .Key(.82f, pouring)
            .Key(1, AtEase())
            .Finish();
    });
}

ClipPtr clips::RunAttack() {
    return BuiltOnce([] {
        // Each arm swings against the leg of its own side. The head's -22 nearly cancels the 20
        // and 6 of hips and torso, so the face stays up while the body leans. The legs are turned
        // freely here, not planted by `Feet`, hence `Upright` at both ends.
        const Posture stride = Hips({.bend = 20}) + Torso({.bend = 6}) + Head({.bend = -22}) + Tail(30) +
                               Leg(Right, {.forward = 70, .knee = 90, .point = -10}) +
                               Leg(Left, {.forward = -20, .knee = 45}) +
                               Arm(Right, {.forward = -40, .out = 8, .elbow = 95}) +
                               Arm(Left, {.forward = 60, .out = 8, .elbow = 100});
        Choreography run = Perform(Clip::Once(2));
        run.Key(0, Upright());
        // Even steps raise the right knee and odd ones the left, .26 seconds apart. The six keys
        // fall at .1, .23, .36, .49, .62 and .75, leaving room for the closing key at .9; an
        // eighth step would land at 1.01, past the end of the clip.
        for (int step = 0; step < 6; ++step)
            run.Key(.1f + step * .13f, step % 2 ? stride.Mirrored() : stride);
        return run.Key(.9f, Upright() + Leg(Right, {.forward = 20, .knee = 40})).Key(1, Upright()).Finish();
    });
}

ClipPtr clips::WeatherAttack() {
    return BuiltOnce([] {
        const Posture low = Set() + Torso({.bend = 20}) + Head({.bend = 30}) +
                            Arm(Both, {.forward = 25, .across = 50, .elbow = 20});
        // This key makes the sweep a circle: without it the arms would go straight from crossed
        // low in front to overhead, never passing out at the sides.
        const Posture wide =
            AtEase() + Torso({.bend = -4}) + Arm(Both, {.forward = 10, .out = 88, .elbow = 6});
        const Posture up = AtEase() + Weight({0, .03f, 0}) + Feet(25) + Torso({.bend = -18}) +
                           Head({.bend = -40}) + Tail(-35) +
                           Arm(Both, {.forward = 170, .out = 35, .elbow = 10});
        // The arms reach the top at .62, about 1.5 seconds in, and go on opening from 35 to 45 out
        // until .84, so the gesture keeps moving while it is held.
        return Perform(Clip::Once(2.4f))
            .Key(0, AtEase())
            .Key(.2f, low)
            .Key(.42f, wide)
            .Key(.62f, up)
            .Key(.84f, up + Arm(Both, {.out = 10}))
            .Key(1, AtEase())
            .Finish();
    });
}

ClipPtr clips::ChangeCloth() {
    return BuiltOnce([] {
        constexpr float Burst = .55f;
        const Posture curled = Low(.36f) + Torso({.bend = 40}) + Head({.bend = 30}) + Tail(30) +
                               Arm(Both, {.forward = 60, .across = 70, .elbow = 125});
        // The weight rises from .4 below, at the deepest of the curl, to .05 above in the .1 of
        // the clip between the two keys, which is .16 seconds. Moving `Burst` later slackens the
        // snap.
        const Posture burst = Weight({0, .05f, 0}) + Feet(35) + Torso({.bend = -20}) + Head({.bend = -28}) +
                              Tail(-40) + Arm(Both, {.forward = 120, .out = 70, .elbow = 4});
        return Perform(Clip::Once(1.6f))
            .Key(0, AtEase())
            .Key(.3f, curled)
            .Key(.45f, curled + Weight({0, -.04f, 0}) + Torso({.bend = 6}))
            .Key(Burst, burst)
            .Key(.75f, burst + Arm(Both, {.forward = -20}))
            .Key(1, AtEase())
            .Finish();
    });
}

ClipPtr clips::Stare() {
    // One key makes a constant pose, so the loop's length does not show. It names the head alone,
    // with no `Upright` or feet beneath, as it is meant for a layer over the head.
    return BuiltOnce([] { return Perform(Clip::Loop(1)).Key(0, Head({.bend = 6})).Finish(); });
}
