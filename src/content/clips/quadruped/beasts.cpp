/*
 * Builds the clip sets of the panther and the wolf from shared makers. A Bearing carries each
 * beast's build, back flex and head carriage, and the makers read it, so the same keys suit both;
 * only the strikes are written per beast. Bounds go through Stepping with a sway function, the
 * rest through keyed postures. The leaps and strikes open and close on Carriage plus Square, the
 * posture that Idle starts from, so they can follow one another without a jump.
 */
#include "content/clips/quadruped/beasts.h"

#include <cmath>

#include "content/clips/animals/animal_controller.h"
#include "content/clips/quadruped/gait.h"
#include "content/models/creatures/panther.h"
#include "content/models/creatures/wolf.h"
#include "content/models/kit/built_once.h"

using namespace quadruped_poses;
using quadruped::Physique;

namespace {

// Phase counts in laps, not degrees: Wave(0, 1, .25) is 1. A loop closes only if laps is whole.
float Wave(float time, float laps, float phase = 0) { return std::sin((time * laps + phase) * 2 * Pi); }

// How a beast carries itself, which every clip of it shares.
struct Bearing {
    Physique build;
    // Degrees that the back bunches and stretches in a bound.
    float flex;
    // The head's carriage: the neck raised, the head bent down to level the eyes.
    float neck, head;
    float tail;
};

const Bearing Panther{models::PantherBuild, 14, 8, -6, 10};
const Bearing Wolf{models::WolfBuild, 7, 18, -14, -5};

Posture Carriage(const Bearing& b) { return Neck({.bend = b.neck}) + Head({.bend = b.head}) + Tail(b.tail); }

// A bound, on this beast's own legs: the back bunches as the hind legs reach under it and stretches as the
// front ones do, and the body rises in the flight between.
ClipPtr Bounding(const Bearing& b, float seconds, float speed, float stance, float lift) {
    const Gait gait{.seconds = seconds,
                    .speed = speed,
                    .stance = stance,
                    .beats = {{Hind, Right, 0}, {Hind, Left, .1f}, {Front, Right, .45f}, {Front, Left, .55f}},
                    .lift = lift};
    // Holds b by reference. The callers pass Panther or Wolf, which live as long as the program.
    const auto sway = [&b](float time) {
        // Highest at .15, just after the two hind beats, and lowest at .65, just after the front
        // ones.
        const float flex = Wave(time, 1, .1f);
        // The body is lowest, -.08, at .3 and highest, .02, at .8. Neck and head nearly cancel:
        // for the panther 18 - 6 * flex and -16 + 5 * flex sum to 2 - flex, so the gaze shifts by
        // one degree where the neck swings by six.
        return Weight({0, -.03f + .05f * Wave(time, 1, .45f), 0}) + Back({.bend = b.flex * flex}) +
               Hips({.bend = -.4f * b.flex * flex}) + Neck({.bend = b.neck + 10 - 6 * flex}) +
               Head({.bend = b.head - 10 + 5 * flex}) + Tail(b.tail + 8 * flex, 6 * Wave(time, 1));
    };
    return Stepping(gait, sway, b.build);
}

ClipPtr Idle(const Bearing& b) {
    const Posture stand = Carriage(b) + Square();
    const Posture breath = Weight({0, -.012f, 0}) + Back({.bend = -2});
    const Posture look = Neck({.twist = 12}) + Head({.twist = 14, .tilt = 6}) + Tail(b.tail + 10, 30);
    // With no key at 1, the lap closes from .75 back to the first key. Mirrored sends the look to
    // the other side but keeps the tail's lift, since pitch isn't reversed.
    return Perform(Clip::Loop(3.2f), b.build)
        .Key(0, stand)
        .Key(.25f, stand + breath + look)
        .Key(.5f, stand)
        .Key(.75f, stand + breath + look.Mirrored())
        .Finish();
}

// Up off the hind legs, tucked in the air, and down on the forepaws first.
ClipPtr Leap(const Bearing& b, float height, float seconds) {
    const Posture crouch = Weight({0, -.14f, -.06f}) + Back({.bend = 6}) + Carriage(b) + Square();
    // Keyed at .28, the same number as leapPushAt in both clip sets, so a change to one calls for
    // the other.
    const Posture push = Weight({0, .15f, .15f}) + Hips({.bend = -16}) + Neck({.bend = b.neck - 8}) +
                         Leg(Hind, Both, -40, 10) +
                         Paw(Front, Both, {.forward = .2f, .up = .25f, .curl = 40});
    const Posture tuck = Weight({0, height, .1f}) + Hips({.bend = -4}) + Carriage(b) + Tail(b.tail + 20) +
                         Leg(Front, Both, 50, 70) + Leg(Hind, Both, -30, 60);
    const Posture reach = Weight({0, height * .5f, .1f}) + Hips({.bend = 10}) + Carriage(b) +
                          Leg(Front, Both, 35, 5) + Leg(Hind, Both, -45, 30);
    const Posture land = Weight({0, -.12f, 0}) + Back({.bend = 8}) + Carriage(b) + Square();
    // The event follows the landing key: .95 against .93, which in 1.4 seconds is 1.33 against
    // 1.302.
    return Perform(Clip::Once(seconds).Raise(.95f, controllers::LandedEvent), b.build)
        .Key(0, Carriage(b) + Square())
        .Key(.15f, crouch)
        .Key(.28f, push)
        .Key(.55f, tuck)
        .Key(.8f, reach)
        .Key(.93f, land)
        .Key(1, Carriage(b) + Square())
        .Finish();
}

// Rears on the hind legs, springs straight up, and comes down on all four.
ClipPtr RearingLeap(const Bearing& b, float height, float seconds) {
    const Posture rear = Weight({0, .2f, -.2f}) + Hips({.bend = -38}) + Back({.bend = -6}) +
                         Neck({.bend = b.neck + 25}) + Head({.bend = b.head + 10}) + Tail(b.tail - 20) +
                         Paw(Hind, Both, {}) + Leg(Front, Both, 45, 60);
    // Builds on the rear, so the body peaks at .2 plus height: .9 for the panther and 1 for the
    // wolf.
    const Posture up = rear + Weight({0, height, 0}) + Leg(Hind, Both, -25, 20);
    const Posture fall = Weight({0, height * .4f, 0}) + Hips({.bend = -10}) + Carriage(b) +
                         Leg(Front, Both, 25, 5) + Leg(Hind, Both, -20, 25);
    const Posture land = Weight({0, -.12f, 0}) + Back({.bend = 6}) + Carriage(b) + Square();
    return Perform(Clip::Once(seconds).Raise(.88f, controllers::LandedEvent), b.build)
        .Key(0, Carriage(b) + Square())
        .Key(.2f, rear)
        .Key(.45f, up)
        .Key(.7f, fall)
        .Key(.82f, land)
        .Key(1, Carriage(b) + Square())
        .Finish();
}

ClipPtr Fall(const Bearing& b) {
    const Posture buckle = Weight({.05f, -.2f, 0}) + Hips({.tilt = 20}) + Neck({.bend = 10}) +
                           Head({.bend = -20}) + Jaw(25) + Leg(Front, Right, 20, 60) +
                           Leg(Hind, Right, -15, 40);
    // Scaled by the build so that one fall suits both beasts: a hip height of .5 would sink by
    // .39.
    const float down = -b.build.hipHeight * .78f;
    const Posture lying = Weight({b.build.hipWidth, down, 0}) + Hips({.tilt = 86}) + Back({.bend = -4}) +
                          Neck({.bend = -14, .tilt = 10}) + Head({.bend = 6}) + Jaw(12) + Tail(-30) +
                          Leg(Front, Both, 22, 14) + Leg(Hind, Both, -18, 10);
    // The body comes down .04 high at .84 seconds and settles by 1.2. The last key is the lying
    // posture, so the clip ends on the ground.
    return Perform(Clip::Once(1.2f), b.build)
        .Key(0, Carriage(b) + Square())
        .Key(.3f, buckle)
        .Key(.7f, lying + Weight({0, .04f, 0}))
        .Key(1, lying)
        .Finish();
}

// The panther's strike: it flattens, springs, rakes with both forepaws and bites.
ClipPtr PantherPounce() {
    const Bearing& b = Panther;
    const Posture stalk = Weight({0, -.18f, -.1f}) + Back({.bend = 4}) + Neck({.bend = -4}) +
                          Head({.bend = 4}) + Tail(-5, 20) + Square();
    // Adds to the stalk: the body sinks from -.18 to -.22 and draws back from -.1 to -.18, while
    // the tail's sideways 20 becomes 20 - 25 = -5.
    const Posture coil = stalk + Weight({0, -.04f, -.08f}) + Jaw(20) + Tail(5, -25);
    const Posture spring = Weight({0, .3f, .35f}) + Hips({.bend = -20}) + Neck({.bend = -10}) + Jaw(40) +
                           Leg(Hind, Both, -45, 10) + Leg(Front, Both, 75, 30) + Tail(25);
    const Posture rake = Weight({0, .15f, .55f}) + Hips({.bend = -8}) + Back({.bend = 10}) +
                         Neck({.bend = 16}) + Head({.bend = -6}) + Jaw(5) + Paw(Hind, Both, {}) +
                         Paw(Front, Both, {.forward = .35f, .up = .05f, .curl = -20}) + Tail(25);
    const Posture after = Weight({0, -.05f, .4f}) + Back({.bend = 6}) + Carriage(b) + Jaw(15) +
                          Paw(Front, Both, {.forward = .3f}) + Paw(Hind, Both, {.forward = .1f});
    // The clip has no travel. The lunge is Weight alone, from -.18 at the coil to .55 at the rake
    // and back to 0, so the root stays put. The event comes at .525 seconds, between the spring
    // and the rake.
    return Perform(Clip::Once(1.25f).Raise(.42f, controllers::SmashNowEvent), b.build)
        .Key(0, Carriage(b) + Square())
        .Key(.16f, stalk)
        .Key(.3f, coil)
        .Key(.38f, spring)
        .Key(.46f, rake)
        .Key(.62f, after)
        .Key(.85f, Carriage(b) + Paw(Front, Both, {.forward = .12f, .up = .05f}) + Square() * .5f)
        .Key(1, Carriage(b) + Square())
        .Finish();
}

// The wolf's strike: a snarl, a rear on its hind legs, and both forepaws slammed into the ground.
ClipPtr WolfSlam() {
    const Bearing& b = Wolf;
    const Posture snarl =
        Weight({0, -.06f, -.05f}) + Neck({.bend = 4}) + Head({.bend = -18}) + Jaw(30) + Tail(-15) + Square();
    const Posture rear = Weight({0, .25f, -.25f}) + Hips({.bend = -42}) + Neck({.bend = 30}) +
                         Head({.bend = -5}) + Jaw(38) + Paw(Hind, Both, {}) + Leg(Front, Both, 70, 50) +
                         Tail(-25);
    // Rear to slam takes .08 of 1.3 seconds, about a tenth of a second, in which the hips swing
    // from -42 to 14 and the body moves .5 forward.
    const Posture slam = Weight({0, -.2f, .25f}) + Hips({.bend = 14}) + Back({.bend = 10}) +
                         Neck({.bend = 20}) + Head({.bend = -20}) + Jaw(34) +
                         Paw(Front, Both, {.forward = .3f}) + Paw(Hind, Both, {.forward = .08f}) + Tail(15);
    // The event shares .5 with the slam key, .65 seconds in; move them together or the blow parts
    // from the paws.
    return Perform(Clip::Once(1.3f).Raise(.5f, controllers::SmashNowEvent), b.build)
        .Key(0, Carriage(b) + Square())
        .Key(.14f, snarl)
        .Key(.28f, snarl + Jaw(10))
        .Key(.42f, rear)
        .Key(.5f, slam)
        .Key(.64f, slam + Jaw(-20) + Weight({0, .05f, 0}))
        .Key(.84f, Carriage(b) + Paw(Front, Both, {.forward = .15f}) + Paw(Hind, Both, {}))
        .Key(1, Carriage(b) + Square())
        .Finish();
}

}  // namespace

AnimalClips creatures::PantherClips() {
    return BuiltOnce([] {
        const Bearing& b = Panther;
        // Each pace is given twice, to Bounding as its speed and again in movePace or runFastPace,
        // and the pairs must agree. Twice the pace in laps of .36 seconds, not .42, covers about
        // 1.71 times the ground in a lap.
        return AnimalClips{.idle = Idle(b),
                           .move = Bounding(b, .42f, PantherPace, .24f, .16f),
                           .runFast = Bounding(b, .36f, 2 * PantherPace, .18f, .22f),
                           .action = PantherPounce(),
                           .jump = Leap(b, .3f, 1.4f),
                           .jumpBothLegs = RearingLeap(b, .7f, 1.2f),
                           .death = Fall(b),
                           .movePace = PantherPace,
                           .runFastPace = 2 * PantherPace,
                           .leapHeight = 1.15f,
                           .leapPushAt = .28f};
    });
}

AnimalClips creatures::WolfClips() {
    return BuiltOnce([] {
        const Bearing& b = Wolf;
        // The wolf takes longer over a lap than the panther, .46 and .38 seconds, and springs
        // higher off its hind legs, .8 against .7. Its paces have to match in the same way.
        return AnimalClips{.idle = Idle(b),
                           .move = Bounding(b, .46f, WolfPace, .3f, .14f),
                           .runFast = Bounding(b, .38f, 2 * WolfPace, .2f, .2f),
                           .action = WolfSlam(),
                           .jump = Leap(b, .3f, 1.4f),
                           .jumpBothLegs = RearingLeap(b, .8f, 1.2f),
                           .death = Fall(b),
                           .movePace = WolfPace,
                           .runFastPace = 2 * WolfPace,
                           .leapHeight = 1.1f,
                           .leapPushAt = .28f};
    });
}
