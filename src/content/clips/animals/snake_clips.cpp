#include "content/clips/animals/snake_clips.h"

#include <vector>

#include "content/clips/animals/animal_controller.h"
#include "content/clips/kit/choreography.h"
#include "content/models/creatures/snake.h"
#include "content/models/kit/built_once.h"

namespace {

namespace bones = serpent::bones;

const serpent::Physique& Build() { return models::SnakeBuild; }

// A bone of the spine, from the neck back to the tail's last, with its parent: each turns what lies beyond
// it.
struct Link {
    const char* bone;
    const char* parent;
};

std::vector<Link> Spine() {
    std::vector<Link> links;
    links.push_back({bones::Neck, bones::Fore[bones::ForeCount - 1]});
    for (int index = bones::ForeCount; index-- > 0;)
        links.push_back({bones::Fore[index], index > 0 ? bones::Fore[index - 1] : bones::Body});
    links.push_back({bones::Body, ""});
    for (int index = 0; index < bones::TailCount; ++index)
        links.push_back({bones::Tail[index], index > 0 ? bones::Tail[index - 1] : bones::Body});
    return links;
}

// The middle of the length that a bone carries, in metres ahead of the body's middle.
float Middle(const char* bone) {
    const float along = serpent::Along(bone, Build()), half = serpent::Spacing(Build()) / 2;
    if (along > 0) return along + half;
    if (along < 0) return along - half;
    return 0;
}

// Lays the spine along headings: `heading(z)` is the way, in degrees to the right, that the length at z
// along the rest spine points. Each bone turns by its own heading less its parent's, so the shape comes out
// whatever the chain's order.
template <class Heading>
Posture Curve(Heading heading) {
    Posture posture;
    for (const Link& link : Spine()) {
        const float own = heading(Middle(link.bone));
        const float parent = *link.parent ? heading(Middle(link.parent)) : 0;
        posture = posture + Posture::Turn(link.bone, {0, own - parent, 0});
    }
    return posture;
}

// A wave that runs from the head to the tail: `amplitude` degrees of heading, `wavelength` metres from one
// bend to the next on the same side, at `phase` of its lap.
Posture Slither(float amplitude, float wavelength, float phase) {
    const auto heading = [=](float z) { return amplitude * std::sin((z / wavelength + phase) * 2 * Pi); };
    // The head keeps more or less to the way it is going.
    const float neck = heading(Middle(bones::Neck));
    return Curve(heading) + Posture::Turn(bones::Head, {0, -.7f * neck, 0});
}

// The front reared up off the ground: the vertebrae from `from` on each bend up by a share of `degrees`,
// the neck stays in line, which holds the hood upright, and the head bends down by as much, so that it looks
// ahead.
Posture Rear(float degrees, int from = 2, float look = 0) {
    Posture posture;
    const int count = bones::ForeCount - from;
    for (int index = from; index < bones::ForeCount; ++index)
        posture = posture + Posture::Turn(bones::Fore[index], {-degrees / count, 0, 0});
    return posture + Posture::Turn(bones::Neck, {degrees * .1f, 0, 0}) +
           Posture::Turn(bones::Head, {degrees * .9f + look, 0, 0});
}

// The tail curled round to the right behind the body, `degrees` in all, and the front bent back over it;
// the body turns so that the front still faces the way the snake does.
Posture Coil(float degrees) {
    constexpr float FirstBend = .08f, SecondBend = .06f;
    Posture posture = Posture::Turn(bones::Body, {0, degrees * (FirstBend + SecondBend), 0});
    for (const char* bone : bones::Tail)
        posture = posture + Posture::Turn(bone, {0, degrees / bones::TailCount, 0});
    return posture + Posture::Turn(bones::Fore[0], {0, -degrees * FirstBend, 0}) +
           Posture::Turn(bones::Fore[1], {0, -degrees * SecondBend, 0});
}

Posture Hood(float spread) {
    return poses::OnSide(poses::Both, Posture::Turn(bones::RightHood, {0, 0, spread}));
}
Posture Jaw(float open) { return Posture::Turn(bones::Jaw, {open, 0, 0}); }
Posture Sway(float toRight, float tilt = 0) {
    return Posture::Turn(bones::Neck, {0, toRight, -tilt}) +
           Posture::Turn(bones::Head, {0, -toRight * .4f, tilt});
}
Posture Lift(Vec3 offset) { return Posture::Shift(bones::Body, offset); }

Choreography Perform(Clip clip) { return {{serpent::Bones(Build())}, std::move(clip)}; }

// Coiled, with its front up and its hood half open.
Posture Poised() { return Coil(300) + Rear(105) + Hood(40); }

ClipPtr Idle() {
    const Posture breathe = Rear(6) + Hood(6);
    return Perform(Clip::Loop(3.2f))
        .Key(0, Poised())
        .Key(.25f, Poised() + Sway(14, 6) + breathe)
        .Key(.5f, Poised())
        .Key(.75f, Poised() + Sway(-14, -6) + breathe)
        .Finish();
}

// A wave's lap: the wave runs one wavelength down the spine, and the snake slides that far less a slip.
ClipPtr Wave(float seconds, float speed, float amplitude, float wavelength, float raise) {
    constexpr int Keys = 8;
    Clip clip = Clip::Loop(seconds).Travel(axis::Forward * speed * seconds);
    // The sound at each bend's peak, one either side.
    clip.Raise(0, controllers::FootfallEvent).Raise(.5f, controllers::FootfallEvent);
    Choreography choreography = Perform(clip);
    for (int key = 0; key < Keys; ++key) {
        const float phase = float(key) / Keys;
        choreography.Key(phase, Slither(amplitude, wavelength, phase) + Rear(raise, 4) + Hood(4));
    }
    return choreography.Finish();
}

ClipPtr Strike() {
    // It draws back high with its hood spread and its mouth open, darts forwards low, and comes back.
    const Posture drawn = Coil(200) + Rear(110, 1, -10) + Hood(70) + Jaw(30) + Lift({0, 0, -.1f});
    const Posture strike = Coil(80) + Rear(30, 3, 10) + Hood(70) + Jaw(8) + Lift({0, 0, .5f});
    return Perform(Clip::Once(1.2f).Raise(.46f, controllers::SmashNowEvent))
        .Key(0, Poised())
        .Key(.3f, drawn)
        .Key(.38f, drawn + Jaw(14))
        .Key(.46f, strike)
        .Key(.6f, strike + Jaw(20) + Lift({0, 0, -.1f}))
        .Key(.8f, drawn + Hood(-30) + Jaw(-20))
        .Key(1, Poised())
        .Finish();
}

ClipPtr Spring() {
    // Tight in an S, then straight out through the air, and down in a loose wave.
    const Posture wound = Slither(70, 1.4f, .25f) + Rear(30, 3) + Lift({0, -.02f, -.1f});
    const Posture flying = Slither(8, 3, .25f) + Rear(10, 4) + Lift({0, .55f, 0}) + Jaw(12) + Hood(30);
    const Posture landing = Slither(30, 2, .5f) + Rear(20, 4) + Lift({0, .05f, 0});
    const Clip clip =
        Clip::Once(1.4f)
            .TravelAlong({{0, Vec3(0)}, {.28f, Vec3(0)}, {.68f, {0, 0, 2.2f}}, {1, {0, 0, 2.4f}}})
            .Raise(.7f, controllers::LandedEvent);
    return Perform(clip)
        .Key(0, Poised())
        .Key(.25f, wound)
        .Key(.48f, flying)
        .Key(.7f, landing)
        .Key(1, Poised())
        .Finish();
}

ClipPtr HighStrike() {
    // Up as tall as it stands, hood wide, and down on what is in front of it from above.
    const Posture towering = Coil(320) + Rear(150, 1, -20) + Hood(75) + Jaw(34) + Lift({0, .1f, -.15f});
    const Posture downward = Coil(200) + Rear(60, 2, 50) + Hood(75) + Jaw(6) + Lift({0, 0, .35f});
    return Perform(
               Clip::Once(1.4f).Raise(.55f, controllers::SmashNowEvent).Raise(.8f, controllers::LandedEvent))
        .Key(0, Poised())
        .Key(.32f, towering)
        .Key(.45f, towering + Rear(10, 3) + Jaw(10))
        .Key(.55f, downward)
        .Key(.8f, Poised() + Hood(20))
        .Key(1, Poised())
        .Finish();
}

ClipPtr Collapse() {
    // The front drops, the coil loosens, and it lies limp, its head rolled onto its side.
    const Posture slumping = Coil(160) + Rear(40) + Hood(-10) + Jaw(20);
    const Posture limp = Curve([](float z) { return 20 * std::sin(z * 2.2f) + 10; }) + Jaw(26) + Hood(-15) +
                         Posture::Turn(bones::Head, {0, 0, -70});
    return Perform(Clip::Once(1.4f))
        .Key(0, Poised())
        .Key(.3f, slumping)
        .Key(.65f, limp + Lift({0, .03f, 0}))
        .Key(1, limp)
        .Finish();
}

}  // namespace

AnimalClips creatures::SnakeClips() {
    return BuiltOnce([] {
        return AnimalClips{.idle = Idle(),
                           .move = Wave(.9f, creatures::SnakeSlitherSpeed, 40, 1.7f, 24),
                           .runFast = Wave(.5f, creatures::SnakeRushSpeed, 24, 2.6f, 10),
                           .action = Strike(),
                           .jump = Spring(),
                           .jumpBothLegs = HighStrike(),
                           .death = Collapse(),
                           .movePace = creatures::SnakeSlitherSpeed,
                           .runFastPace = creatures::SnakeRushSpeed,
                           .leapHeight = .8f,
                           .leapPushAt = .3f};
    });
}
