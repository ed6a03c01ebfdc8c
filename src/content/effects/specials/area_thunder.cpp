#include "content/effects/specials/area_attacks.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {

using namespace palette;

namespace {

// Where the bolts come down from: low enough that the camera behind the hero sees the cloud.
constexpr float CloudHeight = 11;
// A bolt is a spark born at the foot of its strike and drawn out back up to the cloud: long, and too
// brief to be seen to move.
constexpr float BoltSpeed = 30;
// A little longer than the way up, since it tapers to nothing at its far end.
constexpr float BoltSeconds = 1.4f * (CloudHeight - 1) / BoltSpeed;
const Gradient Electric{{0, colors::White}, {.3f, Cyan}, {1, Violet}};

}  // namespace

void ThunderStrike(Object& object) {
    const ParticleRecipe cloud{
        .look = looks::Puff(), .duration = .4f, .rate = 40, .burst = 10,
        .emitter = Emitter::Ring(5, 90).At({0, CloudHeight, 0}),
        .life = {1.6f, 2}, .speed = {2, 6}, .size = {4, 7}, .angle = {0, 360}, .spin = {5, 20},
        .drag = 1,
        .sizeOverLife = {{0, .3f}, {.3f, 1}, {.85f, 1}, {1, 0}}, .color = {{0, Slate}, {1, Ink}}};
    // Each is a line from the cloud to the road, in six rounds across the attack's reach.
    const ParticleRecipe bolts{
        .look = looks::Streak(BoltSeconds), .delay = .15f, .duration = 1, .burst = 3,
        .laterBursts = {{.18f, 3}, {.36f, 4}, {.5f, 3}, {.66f, 4}, {.8f, 3}},
        .emitter = Emitter::Box({26, .1f, 26}).Along(-axis::Up).At({0, 1, 0}),
        .life = .1f, .speed = BoltSpeed, .size = {.8f, 1.2f},
        .color = Electric};
    // Where they strike.
    const ParticleRecipe strikes{
        .look = looks::Flash(), .delay = .15f, .duration = 1, .burst = 3,
        .laterBursts = {{.18f, 3}, {.36f, 4}, {.5f, 3}, {.66f, 4}, {.8f, 3}},
        .emitter = Emitter::Box({26, .1f, 26}).At({0, 2.5f, 0}),
        .life = .12f, .size = {3.5f, 5},
        .color = Lerp(Cyan, colors::White, .5f), .opacity = curves::Fade};
    const ParticleRecipe scorch{
        .look = looks::GroundRing(), .delay = .15f, .duration = 1, .burst = 3,
        .laterBursts = {{.18f, 3}, {.36f, 4}, {.5f, 3}, {.66f, 4}, {.8f, 3}},
        .emitter = Emitter::Box({26, 0, 26}).At(OffGround),
        .life = .4f, .size = {2.5f, 4},
        .sizeOverLife = curves::Spread, .color = Violet, .opacity = curves::Fade};
    // Arcs that crackle round the hero the whole time.
    const ParticleRecipe arcs{
        .look = looks::Streak(.03f), .duration = 1.2f, .rate = 70, .emitter = Emitter::Sphere(1).At({0, 1, 0}),
        .life = {.08f, .16f}, .speed = {12, 22}, .size = {.05f, .09f},
        .color = Electric};
    const ParticleRecipe charge{
        .look = looks::Column(), .duration = 1.2f, .rate = 5, .emitter = Emitter().At(OffGround),
        .life = .4f, .size = {2.2f, 2.8f},
        .color = Cyan.WithAlpha(.6f), .opacity = curves::Pulse};
    AddEffect(object, {cloud, charge, scorch, strikes, bolts, arcs});
}

}  // namespace effects
