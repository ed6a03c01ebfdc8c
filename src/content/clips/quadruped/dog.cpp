/*
 * Builds the dog's clips by adding small postures into whole poses and keying them at shares of a
 * lap. Standing, attacking, flinching and dying key their poses straight into `Perform`. The two
 * gaits give `Stepping` a table of landings and a function for the trunk, and it adds the legs.
 */
#include "content/clips/quadruped/dog.h"

#include "content/clips/quadruped/gait.h"

using namespace quadruped_poses;

namespace {

// A dog on guard: weight a little forward, head level and low, tail up.
Posture Guard() { return Weight({0, -.02f, .02f}) + Neck({.bend = 12}) + Head({.bend = -8}) + Tail(25); }
Posture OnGuard() { return Guard() + Square(); }

// `time` is a share of the lap and `phase` a share of one cycle. Keep `laps` whole, or the value
// at 1 differs from that at 0 and the loop jumps.
float Wave(float time, float laps, float phase = 0) { return std::sin((time * laps + phase) * 2 * Pi); }

}  // namespace

ClipPtr clips::DogIdle() {
    return BuiltOnce([] {
        const Posture breath = Weight({0, -.01f, 0}) + Back({.bend = -2});
        const Posture look = Neck({.twist = 10}) + Head({.twist = 12, .tilt = 6}) + Tail(30, 20);
        return Perform(Clip::Loop(2.8f))
            .Key(0, OnGuard())
            .Key(.25f, OnGuard() + breath + look)
            .Key(.5f, OnGuard())
            .Key(.75f, OnGuard() + breath + look.Mirrored())
            .Finish();
    });
}

ClipPtr clips::DogTrot() {
    return BuiltOnce([] {
        // Diagonal paws land together, and with a stance of half a lap one pair lifts as the other
        // lands. The reach is 2.4 * .5 * .5 / 2 = .3 m either side of rest.
        const Gait trot{
            .seconds = .5f,
            .speed = DogTrotSpeed,
            .stance = .5f,
            .beats = {{Front, Right, 0}, {Hind, Left, 0}, {Front, Left, .5f}, {Hind, Right, .5f}}};
        return Stepping(trot, [](float time) {
            // Two bobs a lap, one for each diagonal pair: the phase of .25 puts the top, -.008, at
            // the landing and the bottom, -.032, halfway through the stance.
            return Weight({0, -.02f + .012f * Wave(time, 2, .25f), 0}) + Back({.twist = 3 * Wave(time, 1)}) +
                   Neck({.bend = 16}) + Head({.bend = -10 + 3 * Wave(time, 2)}) +
                   Tail(20, 12 * Wave(time, 1));
        });
    });
}

// Landings and stance are whole sixteenths, to fall on the keys: the paws land at 0, 2, 7 and 9
// and stay for 4. The last one lifts at 13, which leaves 3 in the air.
ClipPtr clips::DogGallop() {
    return BuiltOnce([] {
        // A rotary gallop: the hind paws land one after the other, then the front ones, then it flies.
        const Gait gallop{
            .seconds = .44f,
            .speed = DogGallopSpeed,
            .stance = .25f,
            .beats = {{Hind, Right, 0}, {Hind, Left, .125f}, {Front, Right, .4375f}, {Front, Left, .5625f}},
            .lift = .14f};
        return Stepping(gallop, [](float time) {
            // The back bunches as the hind legs reach under it and stretches as the front ones do.
            const float flex = Wave(time, 1, .1f);
            // The angles of the trunk add up to 10 + 3 * flex degrees, so the head stays nearly
            // level while the back flexes by 9 either way.
            return Weight({0, -.03f + .04f * Wave(time, 1, .45f), 0}) + Back({.bend = 9 * flex}) +
                   Hips({.bend = -4 * flex}) + Neck({.bend = 28 - 8 * flex}) +
                   Head({.bend = -18 + 6 * flex}) + Tail(5 + 10 * flex);
        });
    });
}

ClipPtr clips::DogAttack() {
    return BuiltOnce([] {
        const Posture bark = Neck({.bend = -4}) + Head({.bend = -18}) + Jaw(28) + Weight({0, .01f, -.02f});
        const Posture crouch = Weight({0, -.09f, -.08f}) + Back({.bend = 6}) + Neck({.bend = 22}) +
                               Head({.bend = -16}) + Jaw(8) + Tail(10);
        // It springs off its hind legs; the front paws leave the ground and land ahead, then step back.
        const Posture lunge = Weight({0, .06f, .16f}) + Back({.bend = -8}) + Neck({.bend = 4}) +
                              Head({.bend = -4}) + Jaw(38) + Tail(35) + Paw(Hind, Both, {}) +
                              Leg(Hind, Both, -12) +
                              Paw(Front, Both, {.forward = .1f, .up = .12f, .curl = 30});
        const Posture bite = Weight({0, 0, .2f}) + Back({.bend = 4}) + Neck({.bend = 18}) +
                             Head({.bend = -6}) + Jaw(0) + Tail(35) + Leg(Hind, Both, -18) +
                             Paw(Front, Both, {.forward = .18f});
        // The events share the times of the bite's keys, .5 and .66, or .65 s and .86 s into the
        // lap; move a key and its event together.
        return Perform(Clip::Loop(1.3f).Raise(.5f, clips::BiteEvent).Raise(.66f, clips::LetGoEvent))
            .Key(0, OnGuard())
            .Key(.08f, OnGuard() + bark)
            .Key(.16f, OnGuard())
            .Key(.24f, OnGuard() + bark)
            .Key(.36f, crouch + Square())
            .Key(.44f, lunge)
            .Key(.5f, bite)
            .Key(.66f, bite + Jaw(14) + Weight({0, 0, -.04f}) + Paw(Front, Both, {.forward = .18f}))
            .Key(.82f, OnGuard() + Paw(Front, Both, {.forward = .08f, .up = .06f}))
            .Key(.94f, OnGuard())
            .Finish();
    });
}

ClipPtr clips::DogHit() {
    return BuiltOnce([] {
        // Added to `OnGuard`, so the paws stay placed while the body jerks back over them.
        const Posture flinch = Weight({.03f, .02f, -.07f}) + Back({.bend = -6, .tilt = -8}) +
                               Neck({.bend = -12}) + Head({.bend = -14, .twist = -20}) + Jaw(20) + Tail(-20);
        return Perform(Clip::Once(.45f))
            .Key(0, OnGuard())
            .Key(.22f, OnGuard() + flinch)
            .Key(1, OnGuard())
            .Finish();
    });
}

ClipPtr clips::DogDie() {
    return BuiltOnce([] {
        // Its legs give way on the right, it rolls onto that side, and the legs stretch out stiff.
        const Posture buckle = Weight({.04f, -.16f, 0}) + Hips({.tilt = 20}) + Neck({.bend = 10}) +
                               Head({.bend = -20}) + Jaw(25) + Leg(Front, Right, 20, 60) +
                               Leg(Hind, Right, -15, 40);
        const Posture lying = Weight({.2f, -.42f, 0}) + Hips({.tilt = 86}) + Back({.bend = -4}) +
                              Neck({.bend = -14, .tilt = 10}) + Head({.bend = 6}) + Jaw(12) + Tail(-30) +
                              Leg(Front, Both, 22, 14) + Leg(Hind, Both, -18, 10);
        // Starts from `Guard`, not `OnGuard`, as no key here places a paw: the legs must be free
        // to roll with the body. It drops to -.39 by .7, then settles to -.42.
        return Perform(Clip::Once(1.1f))
            .Key(0, Guard())
            .Key(.3f, buckle)
            .Key(.7f, lying + Weight({0, .03f, 0}))
            .Key(1, lying)
            .Finish();
    });
}
