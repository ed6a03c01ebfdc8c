#include "content/effects/specials/area_attacks.h"
#include "core/motion/rotator.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {

using namespace palette;

namespace {

// Degrees a second: the funnel spins with its object, its particles held in the object's space.
constexpr float Whirl = 540;
// The blow comes near the end; then the funnel throws out what it holds.
constexpr float Fling = 1.05f;
// A green gale, where the tornado form's funnel is grey dust.
const Gradient Wind{{0, colors::White}, {.5f, Lerp(Mint, colors::White, .3f)}, {1, Lerp(Mint, Steel, .5f)}};

}  // namespace

void TornadoWhirl(Object& object) {
    object.Add<Rotator>().Speed = Whirl;
    // Rising up a cone that widens with height: born on a small ring, leaning out as it climbs.
    const ParticleRecipe funnel{
        .look = looks::Puff(), .duration = Fling, .rate = 60, .emitter = Emitter::Ring(1.2f, {12, 22}),
        .local = true,
        .life = {.8f, 1.1f}, .speed = {7, 10}, .size = {.4f, 1}, .angle = {0, 360}, .spin = {90, 200},
        .sizeOverLife = {{0, .3f}, {.5f, 1}, {1, 1.6f}}, .color = Wind, .opacity = {{0, 1}, {.8f, 1}, {1, 0}}};
    const ParticleRecipe streaks{
        .look = looks::Streak(.1f), .duration = Fling, .rate = 50, .emitter = Emitter::Ring(2, {15, 30}),
        .local = true,
        .life = {.5f, .8f}, .speed = {10, 14}, .size = {.08f, .14f},
        .color = Lerp(Mint, colors::White, .5f)};
    const ParticleRecipe debris{
        .look = looks::Shard(), .duration = Fling, .rate = 24, .emitter = Emitter::Ring(2.5f, {20, 35}),
        .local = true,
        .life = {.8f, 1.1f}, .speed = {8, 12}, .size = {.2f, .4f}, .angle = {0, 360}, .spin = {300, 800},
        .sizeOverLife = curves::Linger, .color = {{0, Brown}, {1, Slate}}};
    const ParticleRecipe base{
        .look = looks::GroundRing(), .duration = Fling, .rate = 6, .emitter = Emitter().At(OffGround),
        .local = true, .life = .5f, .size = {5, 7},
        .sizeOverLife = curves::Spread, .color = Silver, .opacity = curves::Fade};
    // The release, out to the edge of the blow.
    const ParticleRecipe flung{
        .look = looks::Shard(), .delay = Fling, .burst = 40, .emitter = Emitter::Ring(3, {60, 85}).At({0, 2, 0}),
        .life = {.8f, 1.2f}, .speed = {18, 28}, .size = {.25f, .5f}, .angle = {0, 360}, .spin = {300, 800},
        .gravity = 1, .sizeOverLife = curves::Linger, .color = {{0, Brown}, {1, Slate}}};
    const ParticleRecipe gust{
        .look = looks::Puff(), .delay = Fling, .burst = 36, .emitter = Emitter::Ring(2, {80, 90}).At({0, 1, 0}),
        .life = {.6f, .9f}, .speed = {20, 30}, .size = {1.2f, 2}, .drag = 2.5f,
        .sizeOverLife = curves::Swell, .color = Wind};
    AddEffect(object, {base, funnel, debris, streaks, gust, flung});
}

}  // namespace effects
