#include "content/clips/animals/crocodile_clips.h"

#include "content/clips/animals/footfalls.h"
#include "content/clips/quadruped/gait.h"
#include "content/models/creatures/crocodile.h"
#include "content/models/kit/built_once.h"

using namespace quadruped_poses;

namespace {

const quadruped::Physique& Build() { return models::CrocodileBuild; }

float Wave(float time, float laps, float phase = 0) { return std::sin((time * laps + phase) * 2 * Pi); }

// Belly just off the ground, head level, tail straight out.
Posture Lying() { return Weight({0, -.06f, 0}) + Neck({.bend = 2}) + Tail(4); }
Posture Resting() { return Lying() + Square(); }

// The whole body swings as one wave from the snout to the tail's tip, `swing` degrees each side. Its legs
// cannot reach sideways, so the trunk swings little and the neck and the tail carry the wave.
Posture Swinging(float time, float swing) {
    return Hips({.twist = -swing * .3f * Wave(time, 1)}) + Back({.twist = swing * .5f * Wave(time, 1, .1f)}) +
           Neck({.twist = -swing * 1.2f * Wave(time, 1, .2f)}) + Tail(4, swing * 2.5f * Wave(time, 1, -.2f));
}

ClipPtr Idle() {
    const Posture right = Tail(6, 22) + Hips({.twist = -3}) + Head({.twist = 4});
    const Posture left = Tail(2, -22) + Hips({.twist = 3}) + Head({.twist = -3}) + Jaw(6);
    return Perform(Clip::Loop(3.6f), Build())
        .Key(0, Resting())
        .Key(.25f, Resting() + right)
        .Key(.5f, Resting() + Weight({0, .01f, 0}))
        .Key(.75f, Resting() + left)
        .Finish();
}

ClipPtr Walk() {
    // A sprawling walk, one leg at a time, the body swinging towards the leg that reaches.
    const Gait walk{.seconds = .7f,
                    .speed = creatures::CrocodileWalkSpeed,
                    .stance = .625f,
                    .beats = {{Hind, Right, 0}, {Front, Right, .25f}, {Hind, Left, .5f}, {Front, Left, .75f}},
                    .lift = .07f};
    const auto sway = [](float time) {
        return Lying() + Weight({0, .006f * Wave(time, 2), 0}) + Swinging(time, 12);
    };
    return WithFootfalls(Stepping(walk, sway, Build()), {0, .5f});
}

ClipPtr HighWalk() {
    // Up on straight legs, belly well off the ground, diagonal pairs together.
    const Gait highWalk{.seconds = .4f,
                        .speed = creatures::CrocodileHighWalkSpeed,
                        .stance = .4f,
                        .beats = {{Front, Right, 0}, {Hind, Left, 0}, {Front, Left, .5f}, {Hind, Right, .5f}},
                        .lift = .08f};
    const auto sway = [](float time) {
        return Weight({0, -.02f + .01f * Wave(time, 2, .25f), 0}) + Neck({.bend = -3}) + Swinging(time, 8);
    };
    return WithFootfalls(Stepping(highWalk, sway, Build()), {0, .5f});
}

ClipPtr DeathRoll() {
    // The jaw gapes, the head rears, and it slams shut with a roll of the whole body, then rolls back.
    const Posture gape = Lying() + Weight({0, .02f, -.06f}) + Neck({.bend = -8}) + Head({.bend = -14}) +
                         Jaw(48) + Tail(10, -18) + Square();
    const Posture snap = Weight({.04f, .05f, .14f}) + Hips({.tilt = 16}) + Back({.tilt = 8}) +
                         Neck({.bend = 10}) + Head({.bend = 6, .tilt = 20}) + Jaw(-2) + Tail(6, 30) +
                         Paw(Front, Both, {.forward = .1f}) + Planted(Hind, Both);
    const Posture rolled = Weight({.02f, .02f, .14f}) + Hips({.tilt = -12}) + Back({.tilt = -6}) +
                           Neck({.bend = 4}) + Head({.tilt = -10}) + Tail(4, -20) + Planted(Front, Both) +
                           Planted(Hind, Both);
    return Perform(Clip::Once(1.2f).Raise(.42f, controllers::SmashNowEvent), Build())
        .Key(0, Resting())
        .Key(.28f, gape)
        .Key(.36f, gape + Jaw(6))
        .Key(.42f, snap)
        .Key(.6f, rolled)
        .Key(.8f, Lying() + Paw(Front, Both, {.forward = .1f}) + Planted(Hind, Both))
        .Key(1, Resting())
        .Finish();
}

ClipPtr Leap() {
    // Low and flat: it bunches, flings itself forwards, and belly-flops.
    const Posture bunch = Weight({0, -.06f, -.05f}) + Tail(12, 10) + Neck({.bend = 4}) + Square();
    const Posture fling = Weight({0, .22f, 0}) + Hips({.bend = -8}) + Neck({.bend = -6}) + Jaw(14) +
                          Tail(-6) + Paw(Front, Both, {.forward = .14f, .up = .2f, .curl = 30}) +
                          Paw(Hind, Both, {.forward = -.16f, .up = .12f, .curl = 40});
    const Posture drop = Weight({0, .08f, 0}) + Hips({.bend = 6}) + Tail(10) +
                         Paw(Front, Both, {.forward = .1f, .up = .04f}) +
                         Paw(Hind, Both, {.forward = -.12f, .up = .1f});
    const Posture flop = Weight({0, -.06f, 0}) + Neck({.bend = 6}) + Tail(2, -12) +
                         Paw(Front, Both, {.forward = .1f}) + Paw(Hind, Both, {.forward = -.05f});
    const Clip clip =
        Clip::Once(1.3f)
            .TravelAlong({{0, Vec3(0)}, {.22f, Vec3(0)}, {.62f, {0, 0, 1.2f}}, {1, {0, 0, 1.25f}}})
            .Raise(.62f, controllers::LandedEvent);
    return Perform(clip, Build())
        .Key(0, Resting())
        .Key(.2f, bunch)
        .Key(.4f, fling)
        .Key(.55f, drop)
        .Key(.62f, flop)
        .Key(1, Resting())
        .Finish();
}

ClipPtr Lunge() {
    // Its front rises off the ground, jaws wide, and it throws itself forwards to bite down.
    const Posture rise = Hips({.bend = -16}) + Weight({0, .04f, -.08f}) + Neck({.bend = -10}) +
                         Head({.bend = -8}) + Jaw(40) + Tail(14, 12) + Planted(Hind, Both) +
                         Leg(Front, Both, 20, 30);
    const Posture bite = Hips({.bend = 2}) + Weight({0, .04f, .4f}) + Neck({.bend = 6}) + Head({.bend = 2}) +
                         Jaw(0) + Tail(6, -16) + Paw(Front, Both, {.forward = .3f}) + Planted(Hind, Both);
    return Perform(
               Clip::Once(1.2f).Raise(.5f, controllers::SmashNowEvent).Raise(.74f, controllers::LandedEvent),
               Build())
        .Key(0, Resting())
        .Key(.3f, rise)
        .Key(.42f, rise + Jaw(8) + Hips({.bend = -4}))
        .Key(.5f, bite)
        .Key(.74f, bite + Jaw(10) + Weight({0, -.02f, -.1f}))
        .Key(1, Resting())
        .Finish();
}

ClipPtr Roll() {
    // Over onto its back, white belly up, legs in the air.
    // It heaves itself up to go over, or the legs underneath would sweep through the ground.
    const Posture tip = Weight({0, .2f, 0}) + Hips({.tilt = 80}) + Neck({.tilt = 14}) + Jaw(20) +
                        Tail(0, 20) + Leg(Front, Both, 10, 20) + Leg(Hind, Both, -10, 20);
    const Posture belly = Weight({0, -.04f, 0}) + Hips({.tilt = 168}) + Neck({.bend = -6, .tilt = 10}) +
                          Jaw(16) + Tail(-4, 8) + Leg(Front, Both, 24, 40) + Leg(Hind, Both, -20, 30);
    return Perform(Clip::Once(1.3f), Build())
        .Key(0, Resting())
        .Key(.35f, tip)
        .Key(.7f, belly + Weight({0, .03f, 0}))
        .Key(1, belly)
        .Finish();
}

}  // namespace

AnimalClips creatures::CrocodileClips() {
    return BuiltOnce([] {
        return AnimalClips{.idle = Idle(),
                           .move = Walk(),
                           .runFast = HighWalk(),
                           .action = DeathRoll(),
                           .jump = Leap(),
                           .jumpBothLegs = Lunge(),
                           .death = Roll(),
                           .movePace = creatures::CrocodileWalkSpeed,
                           .runFastPace = creatures::CrocodileHighWalkSpeed,
                           .leapHeight = .6f,
                           .leapPushAt = .22f};
    });
}
