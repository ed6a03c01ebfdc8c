/*
 * Builds the seven clips of a hoofed beast from postures, which are summed from small parts and
 * keyed at shares of a clip's length. The trot and the gallop instead give `Stepping` a gait for
 * the hooves and a `sway` for the rest of the body. Clips that raise their own footfall, blow or
 * landing keep those times, as `AnimalMotor` adds its default only where the event is absent.
 * `LirraClips` gathers them with the paces and leap figures that the animator works from, which
 * have to agree with the clips.
 */
#include "content/clips/animals/lirra_clips.h"

#include "content/clips/animals/footfalls.h"
#include "content/clips/quadruped/gait.h"
#include "content/models/creatures/lirra.h"
#include "content/models/kit/built_once.h"

using namespace quadruped_poses;

namespace {

const quadruped::Physique& Build() { return models::LirraBuild; }

// A sine that swings `laps` times in one lap of the clip; `laps` must be whole for the end to meet
// the start. With two laps and a phase of .25 it gives 1 at time 0, -1 at .25 and 1 again at .5.
float Wave(float time, float laps, float phase = 0) { return std::sin((time * laps + phase) * 2 * Pi); }

// Head up and proud, tail low.
Posture Bearing() { return Neck({.bend = 6}) + Head({.bend = 4}) + Tail(-30); }
// The legs are kept out of `Bearing`, so that a posture with a lifted hoof can place its own.
Posture Standing() { return Bearing() + Square(); }

// Legs drawn up under it in the air, `up` above the ground.
Posture Tucked(float up) {
    return Paw(Front, Both, {.forward = .08f, .up = up + .22f, .curl = 50}) +
           Paw(Hind, Both, {.forward = -.06f, .up = up + .18f, .curl = 40});
}

ClipPtr Idle() {
    // It scrapes the ground twice with its right front hoof, then snorts with a toss of its head.
    const Posture lifted = Paw(Front, Right, {.forward = .16f, .up = .2f, .curl = 30});
    // From .16 ahead to .16 behind, barely above the ground: each scrape drags the hoof .32 back.
    const Posture scraped = Paw(Front, Right, {.forward = -.16f, .up = .005f, .curl = 10});
    const Posture lean = Weight({0, -.02f, -.03f}) + Neck({.bend = 24}) + Head({.bend = 14});
    const Posture snort =
        Weight({0, -.03f, 0}) + Neck({.bend = 34}) + Head({.bend = 22}) + Jaw(16) + Tail(-10, 15);
    const Posture toss = Weight({0, .01f, 0}) + Neck({.bend = -10, .twist = 14}) +
                         Head({.bend = -10, .tilt = 8}) + Tail(-25, -10);
    const Posture rest = Paw(Front, Right, {}) + Planted(Front, Left) + Planted(Hind, Both);
    // The last key is the same posture as the first, so the lap closes without a jump, and the
    // beast stands still for the last .14 of 3 seconds, or .42 seconds.
    return Perform(Clip::Loop(3), Build())
        .Key(0, Standing())
        .Key(.1f, Bearing() + lean + lifted + Planted(Front, Left) + Planted(Hind, Both))
        .Key(.2f, Bearing() + lean + scraped + Planted(Front, Left) + Planted(Hind, Both))
        .Key(.3f, Bearing() + lean + lifted + Planted(Front, Left) + Planted(Hind, Both))
        .Key(.4f, Bearing() + lean + scraped + Planted(Front, Left) + Planted(Hind, Both))
        .Key(.5f, Bearing() + rest)
        .Key(.62f, Bearing() + snort + Square())
        .Key(.72f, Bearing() + toss + Square())
        .Key(.86f, Standing())
        .Finish();
}

ClipPtr Trot() {
    // A lap covers 2.8 * .42, about 1.18 metres, and a hoof is down for half of it, so it passes
    // some .59 metres back under the body. A change of `seconds` alone alters the length of the
    // stride, not the pace.
    const Gait trot{.seconds = .42f,
                    .speed = creatures::LirraTrotSpeed,
                    .stance = .5f,
                    .beats = {{Front, Right, 0}, {Hind, Left, 0}, {Front, Left, .5f}, {Hind, Right, .5f}},
                    .lift = .12f};
    // Two pairs land in a lap, so the body and head bob twice while the back and tail swing once.
    // The body is highest, at -.017, as a pair lands at 0 and .5, and lowest, at -.053, halfway
    // between.
    const auto sway = [](float time) {
        return Weight({0, -.035f + .018f * Wave(time, 2, .25f), 0}) + Back({.twist = 3 * Wave(time, 1)}) +
               Neck({.bend = 8}) + Head({.bend = 6 + 4 * Wave(time, 2)}) + Tail(-25, 12 * Wave(time, 1));
    };
    return WithFootfalls(Stepping(trot, sway, Build()), {0, .5f});
}

ClipPtr Gallop() {
    // A rotary gallop, the hind hooves first, then the front ones, then all four off the ground.
    const Gait gallop{
        .seconds = .44f,
        .speed = creatures::LirraGallopSpeed,
        .stance = .25f,
        .beats = {{Hind, Right, 0}, {Hind, Left, .125f}, {Front, Right, .4375f}, {Front, Left, .5625f}},
        .lift = .2f};
    const auto sway = [](float time) {
        // The trunk and neck bend against each other: at full flex 7 - 4 - 8 + 6 leaves one
        // degree, so the back works hard while the head stays almost steady.
        const float flex = Wave(time, 1, .1f);
        // The body peaks at .8 of the lap, about when the last front hoof leaves the ground at
        // .5625 + .25, and is lowest at .3, while a hind leg carries it.
        return Weight({0, -.04f + .06f * Wave(time, 1, .45f), 0}) + Back({.bend = 7 * flex}) +
               Hips({.bend = -4 * flex}) + Neck({.bend = 20 - 8 * flex}) + Head({.bend = 10 + 6 * flex}) +
               Tail(10 + 15 * flex);
    };
    // One sound for each pair, at its first hoof; the second follows an eighth of a lap later, too
    // close to be heard apart.
    return WithFootfalls(Stepping(gallop, sway, Build()), {0, .4375f});
}

ClipPtr Butt() {
    // It drops its horns, rocks back, charges two strides and tosses its head at the blow.
    const Posture lowered = Neck({.bend = 34}) + Head({.bend = 30}) + Tail(-5, 10);
    const Posture rocked = lowered + Weight({0, -.08f, -.12f}) + Back({.bend = -4}) + Square();
    const Posture charging = lowered + Weight({0, -.04f, .22f}) + Back({.bend = 6}) + Planted(Hind, Both) +
                             Paw(Front, Right, {.forward = .3f, .up = .1f, .curl = 30}) +
                             Planted(Front, Left);
    // The weight goes from .12 behind to .34 ahead over planted hind hooves; the clip itself does
    // not travel.
    const Posture blow = Neck({.bend = 10}) + Head({.bend = -28}) + Jaw(12) + Weight({0, .04f, .34f}) +
                         Back({.bend = -6}) + Tail(20) + Paw(Front, Right, {.forward = .36f}) +
                         Paw(Front, Left, {.forward = .2f, .up = .08f}) + Planted(Hind, Both);
    // The right hoof stays at .36, where the blow set it down, so that it does not slide as the
    // weight settles back.
    const Posture follow = Neck({.bend = 4}) + Head({.bend = -14}) + Weight({0, 0, .2f}) + Tail(0) +
                           Paw(Front, Right, {.forward = .36f}) + Paw(Front, Left, {.forward = .3f}) +
                           Planted(Hind, Both);
    // The animator takes the time of its fire from this event, so moving the blow means moving
    // both the `blow` key and the raise.
    return Perform(Clip::Once(1.3f).Raise(.5f, controllers::SmashNowEvent), Build())
        .Key(0, Standing())
        .Key(.22f, rocked)
        .Key(.4f, charging)
        .Key(.5f, blow)
        .Key(.68f, follow)
        .Key(1, Standing())
        .Finish();
}

ClipPtr Leap() {
    const Posture crouch = Weight({0, -.16f, -.06f}) + Back({.bend = 4}) + Neck({.bend = 18}) +
                           Head({.bend = 10}) + Tail(-10) + Square();
    // Keyed at .28, the same share as `leapPushAt`, when `LeapLift` throws the body upwards; move
    // one and the hind legs push before or after the beast leaves the ground.
    const Posture push = Weight({0, .12f, .05f}) + Hips({.bend = -12}) + Neck({.bend = -4}) + Tail(20) +
                         Paw(Hind, Both, {.forward = -.22f, .curl = 40}) +
                         Paw(Front, Both, {.forward = .1f, .up = .3f, .curl = 60});
    // The body itself rises in the leap; these lift the legs about it.
    const Posture flight =
        Weight({0, .25f, 0}) + Hips({.bend = 2}) + Neck({.bend = 4}) + Tail(30) + Tucked(.5f);
    const Posture reach = Weight({0, .1f, 0}) + Hips({.bend = 10}) + Neck({.bend = -6}) + Tail(25) +
                          Paw(Front, Both, {.forward = .18f, .up = .06f}) +
                          Paw(Hind, Both, {.forward = -.1f, .up = .2f, .curl = 40});
    const Posture land = Weight({0, -.12f, 0}) + Back({.bend = 6}) + Neck({.bend = 18}) + Tail(5) +
                         Paw(Front, Both, {.forward = .18f}) + Paw(Hind, Both, {.forward = .05f});
    // No travel until .25, while it crouches. The landing is raised just after the `land` key at
    // .93, once the hooves are down.
    const Clip clip =
        Clip::Once(1.35f)
            .TravelAlong({{0, Vec3(0)}, {.25f, Vec3(0)}, {.9f, {0, 0, 1.6f}}, {1, {0, 0, 1.7f}}})
            .Raise(.94f, controllers::LandedEvent);
    return Perform(clip, Build())
        .Key(0, Standing())
        .Key(.2f, crouch)
        .Key(.28f, push)
        .Key(.52f, flight)
        .Key(.8f, reach)
        .Key(.93f, land)
        .Key(1, Standing())
        .Finish();
}

ClipPtr Stamp() {
    // Up on its hind legs, front hooves high, then down on both at once.
    const Posture gather = Weight({0, -.08f, -.1f}) + Neck({.bend = 14}) + Head({.bend = 6}) + Square();
    // Neck and head bend 30 + 18 degrees against the 42 + 6 of hips and back, so the head does not
    // tip back with the trunk.
    const Posture reared = Hips({.bend = -42}) + Weight({0, .04f, -.16f}) + Back({.bend = -6}) +
                           Neck({.bend = 30}) + Head({.bend = 18}) + Tail(-20) + Planted(Hind, Both) +
                           Leg(Front, Both, 30, 70);
    const Posture high = Hips({.bend = -50}) + Weight({0, .08f, -.18f}) + Neck({.bend = 34}) +
                         Head({.bend = 20}) + Tail(-15) + Jaw(14) + Planted(Hind, Both) +
                         Leg(Front, Both, 50, 90);
    const Posture stamp = Weight({0, -.08f, .04f}) + Back({.bend = 6}) + Neck({.bend = 30}) +
                          Head({.bend = 18}) + Tail(20) + Planted(Hind, Both) +
                          Paw(Front, Both, {.forward = .12f});
    // The key at .49 brings the trunk down with the hooves still .08 up, which leaves the last
    // drop to the blow at .52. The end keeps the front hooves .12 ahead, where they struck, rather
    // than sliding them back.
    return Perform(
               Clip::Once(1.4f).Raise(.52f, controllers::SmashNowEvent).Raise(.8f, controllers::LandedEvent),
               Build())
        .Key(0, Standing())
        .Key(.14f, gather)
        .Key(.32f, reared)
        .Key(.44f, high)
        .Key(.49f, Hips({.bend = -8}) + Neck({.bend = 30}) + Head({.bend = 18}) + Planted(Hind, Both) +
                       Paw(Front, Both, {.forward = .12f, .up = .08f, .curl = 20}))
        .Key(.52f, stamp)
        .Key(.66f, stamp + Weight({0, .06f, 0}))
        .Key(1, Standing() + Paw(Front, Both, {.forward = .12f}))
        .Finish();
}

ClipPtr Fall() {
    // Its legs fold on the right and it rolls onto that side, legs out stiff.
    const Posture buckle = Weight({.05f, -.2f, 0}) + Hips({.tilt = 18}) + Neck({.bend = 20}) +
                           Head({.bend = 10}) + Leg(Front, Right, 40, 110) + Leg(Hind, Right, -30, 80) +
                           Paw(Front, Left, {}) + Paw(Hind, Left, {});
    const Posture lying = Weight({.32f, -.5f, 0}) + Hips({.tilt = 86}) + Neck({.bend = -10, .tilt = 12}) +
                          Head({.bend = 4}) + Jaw(14) + Tail(-10, 20) + Leg(Front, Both, 20, 10) +
                          Leg(Hind, Both, -16, 8);
    // The later keys are offsets from `lying`: at .48 the tilt is 86 - 20, or 66 degrees, and the
    // weight is .2 higher. It ends on the ground, as the "Death" state leads nowhere else.
    return Perform(Clip::Once(1.2f), Build())
        .Key(0, Bearing())
        .Key(.3f, buckle)
        .Key(.48f, lying + Weight({-.08f, .2f, 0}) + Hips({.tilt = -20}))
        .Key(.68f, lying + Weight({0, .04f, 0}))
        .Key(1, lying)
        .Finish();
}

}  // namespace

AnimalClips creatures::LirraClips() {
    // `AnimalMotor` finds its controller by the clips' pointers, so handing out the same clips
    // each time lets every rig share one.
    return BuiltOnce([] {
        // The paces are the speeds that the gaits were stepped at. At 4.9 metres a second the
        // animator blends them half and half, for a pace of 4.9 and a playback rate of 1.
        return AnimalClips{.idle = Idle(),
                           .move = Trot(),
                           .runFast = Gallop(),
                           .action = Butt(),
                           .jump = Leap(),
                           .jumpBothLegs = Stamp(),
                           .death = Fall(),
                           .movePace = creatures::LirraTrotSpeed,
                           .runFastPace = creatures::LirraGallopSpeed,
                           .leapHeight = 1.1f,
                           .leapPushAt = .28f};
    });
}
