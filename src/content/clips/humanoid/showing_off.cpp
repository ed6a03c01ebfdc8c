/*
 * Stages flying, landing and posing from a few whole stances with small changes laid over them.
 * `Astride` fixes the feet for the standing poses and `FistOnHip` the left arm, so that keys can
 * pass between those poses without a foot or hand wandering. `HeroLanding` goes from `Kneeling`
 * through a gathering step and a salute to `Proud`, the very pose in which `HeroPose` begins.
 * Looping clips have no key at 1 and run from their last key back to the first.
 */
#include "content/clips/humanoid/showing_off.h"

#include "content/clips/humanoid/poses.h"

using namespace poses;

namespace {

// Feet and hips alone, the left foot 22 centimetres ahead of the right and the two 38 apart. The
// landing, the pose and the menace all stand on it, so a change here moves them together.
Posture Astride() {
    return Foot(Left, {.forward = .12f, .out = .19f, .toeOut = 20}) +
           Foot(Right, {.forward = -.1f, .out = .19f, .toeOut = 26}) + Weight({0, -.045f, .02f});
}

Posture FistOnHip() { return Arm(Left, {.forward = -40, .out = 10, .across = 52, .elbow = 88}); }

// The twists of 6 and 4 are undone by the head's -14, so the chest turns away while the face stays
// nearly ahead.
Posture Proud() {
    return Astride() + Hips({.twist = 6, .tilt = 3}) + Torso({.bend = -9, .twist = 4, .tilt = -5}) +
           Head({.bend = 6, .twist = -14}) + Tail(14, 80) + FistOnHip() +
           Arm(Right, {.forward = 22, .out = 22, .across = -32, .elbow = 112, .wrist = 8});
}

// Hips and torso bend 68 between them, so an arm raised 72 hangs almost straight down, fist to the
// ground. The head is left to the keys that use this.
Posture Kneeling() {
    return Foot(Left, {.forward = .2f, .out = .24f, .toeOut = 24}) +
           Foot(Right, {.forward = -.62f, .out = .12f, .heelUp = 70}) + Weight({0, -.5f, -.16f}) +
           Hips({.bend = 34}) + Torso({.bend = 34, .twist = -18}) + Tail(25, 30) +
           Arm(Right, {.forward = 72, .out = 4, .elbow = 6}) +
           Arm(Left, {.forward = -38, .out = 58, .elbow = 18});
}

}  // namespace

Posture poses::Soaring(float sway) {
    // The knees get opposite signs so that the legs beat in turn: the right one moves between 2
    // and 14, the left between 62 and 78. A `sway` much beyond 1 would bend the right knee
    // backwards.
    const Posture flutter =
        Hips({.bend = 2}) + Tail(6, 16) + Leg(Right, {.knee = 6}) + Leg(Left, {.knee = -8});
    // The bends add up along the body: 72 at the hips, 58 at the chest, 12 at the head, which
    // therefore looks ahead. The right arm's 158 less 58 leaves it about level, pointing along the
    // flight.
    return Hips({.bend = 72}) + Torso({.bend = -14}) + Head({.bend = -46}) + Tail(-55) +
           Arm(Right, {.forward = 158, .out = 10, .elbow = 6}) +
           Arm(Left, {.forward = -14, .out = 20, .elbow = 24}) + Leg(Right, {.knee = 8, .point = 55}) +
           Leg(Left, {.forward = 32, .out = 5, .knee = 70, .point = 45}) + flutter * sway;
}

ClipPtr clips::Soar() {
    return BuiltOnce(
        [] { return Perform(Clip::Loop(.7f)).Key(0, Soaring(1)).Key(.5f, Soaring(-1)).Finish(); });
}

ClipPtr clips::Plunge() {
    return BuiltOnce([] {
        const Posture poised = Hips({.bend = 10}) + Torso({.bend = 6, .twist = 22}) +
                               Head({.bend = 14, .twist = -18}) + Tail(50, 20) +
                               Arm(Right, {.forward = -30, .out = 80, .elbow = 105}) +
                               Arm(Left, {.forward = 30, .out = 55, .elbow = 25}) +
                               Leg(Right, {.forward = -8, .out = 8, .knee = 50, .point = 40}) +
                               Leg(Left, {.forward = 80, .out = 14, .knee = 110, .point = 20});
        // Winds the fist back a little further, the torso from 22 to 30 and the arm from 80 to 92,
        // and leaves the legs still.
        const Posture coil = Torso({.twist = 8}) + Tail(10, -30) + Arm(Right, {.out = 12});
        return Perform(Clip::Loop(.9f)).Key(0, poised).Key(.5f, poised + coil).Finish();
    });
}

ClipPtr clips::HeroLanding() {
    return BuiltOnce([] {
        // Lifts the face out of the crouch: the trunk is bent 65 by now, and -52 at the neck
        // brings the gaze to 13.
        const Posture glare = Head({.bend = -52, .twist = 10}) + Torso({.bend = -3}) + Tail(10, 20);
        // The step between kneeling and standing. The weight moves over the left foot, so that the
        // right one can come off the ground on its way from .62 behind to .1.
        const Posture gather = Foot(Left, {.forward = .16f, .out = .22f, .toeOut = 22}) +
                               Foot(Right, {.forward = -.3f, .out = .16f, .up = .07f, .heelUp = 30}) +
                               Weight({-.08f, -.2f, 0}) + Hips({.bend = 14}) +
                               Torso({.bend = 14, .twist = 10}) + Head({.bend = -18}) + Tail(0, -10) +
                               Arm(Right, {.forward = -10, .out = 18, .elbow = 110}) +
                               Arm(Left, {.forward = -25, .out = 25, .across = 20, .elbow = 55});
        // Already stands on the feet and the left fist of `Proud`, so the last stretch moves just
        // the trunk, head, tail and right arm.
        const Posture salute = Astride() + Torso({.bend = -12, .twist = -6, .tilt = -10}) +
                               Head({.bend = -4, .tilt = 6}) + Tail(35, 60) + FistOnHip() +
                               Arm(Right, {.forward = 165, .out = 32, .elbow = 10});
        // The impact takes a tenth of a second: the hips fall from .4 to .525 below standing
        // height, then settle at .5. The glare is held until 1.76 seconds before it rises.
        return Perform(Clip::Once(4.4f))
            .Key(0, Kneeling() + Weight({0, .1f, 0}) + Head({.bend = -15}))
            .Key(.025f, Kneeling() + Weight({0, -.025f, 0}) + Head({.bend = 5}) + Tail(-25))
            .Key(.17f, Kneeling() + Head({.bend = -5}))
            .Key(.25f, Kneeling() + glare)
            .Key(.4f, Kneeling() + glare + Tail(0, -25))
            .Key(.53f, gather)
            .Key(.61f, salute + Weight({0, .015f, 0}))
            .Key(.85f, salute + Torso({.bend = 3}) + Tail(-15, -20))
            .Key(1, Proud())
            .Finish();
    });
}

ClipPtr clips::HeroPose() {
    return BuiltOnce([] {
        const Posture breath = Weight({0, -.014f, 0}) + Torso({.bend = 3}) + Head({.bend = -2}) +
                               Tail(-14, -16) + Arm(Right, {.forward = -4, .elbow = -7});
        // Holds no breath of its own, so it can be laid over `breath` or used alone; that way the
        // chest keeps moving during the look to the side.
        const Posture watch = Torso({.twist = 7}) + Head({.bend = 3, .twist = 34}) + Weight({.02f, 0, 0});
        const Posture pump = Weight({0, -.03f, 0}) + Torso({.bend = 7, .twist = -8}) + Tail(18) +
                             Arm(Right, {.forward = 16, .across = 22, .elbow = 14});
        // The arm opens at .7, its elbow going from 112 to 92, so that the pump .3 seconds later
        // has room to snap it shut to 126.
        return Perform(Clip::Loop(10))
            .Key(0, Proud())
            .Key(.13f, Proud() + breath)
            .Key(.26f, Proud())
            .Key(.36f, Proud() + breath + watch)
            .Key(.48f, Proud() + watch)
            .Key(.58f, Proud() + breath)
            .Key(.7f, Proud() + Arm(Right, {.forward = 22, .elbow = -20}))
            .Key(.73f, Proud() + pump)
            .Key(.88f, Proud() + breath)
            .Finish();
    });
}

ClipPtr clips::Menace() {
    return BuiltOnce([] {
        const Posture hunch = Astride() + Weight({0, -.07f, 0}) + Torso({.bend = 14}) + Head({.bend = -4}) +
                              Arm(Both, {.forward = 14, .out = 24, .elbow = 48});
        // Mirrored, it looks the other way and raises the other arm, while the feet stay, as they
        // belong to `hunch`.
        const Posture peer = Weight({.05f, 0, 0}) + Torso({.twist = 16, .tilt = 4}) + Head({.twist = 14}) +
                             Arm(Left, {.forward = 22, .elbow = 16});
        // Starts from `Astride` and not `hunch`, so the crouch falls away: from the deepest key
        // the hips rise 13 centimetres in a second.
        const Posture roar = Astride() + Torso({.bend = -12}) + Head({.bend = -4}) +
                             Arm(Both, {.forward = 75, .out = 20, .across = -62, .elbow = 75});
        return Perform(Clip::Loop(10))
            .Key(0, hunch)
            .Key(.18f, hunch + peer)
            .Key(.42f, hunch + peer.Mirrored())
            .Key(.58f, hunch + Weight({0, -.06f, 0}) + Torso({.bend = 10}))
            .Key(.68f, roar)
            .Key(.84f, roar + Torso({.bend = -4}) + Arm(Both, {.forward = 10}))
            .Finish();
    });
}
