/*
 * Draws the two halves of the robot's change: a glow that builds up round the body, and the blast
 * that ends it. The glow turns its whole object while it emits, and the blast throws out
 * everything in a single burst. No layer loops, so either object hides itself once its last
 * particle is gone.
 */
#include "content/effects/specials/area_attacks.h"
#include "core/motion/rotator.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {

using namespace palette;

namespace {

// The sparks climb a spiral, since they rise while their object turns.
constexpr float Spiral = 360;
// How long the glow's layers go on emitting, not how long it is seen: the last sparks may live
// until 1.4 + 1.1 = 2.5 s.
constexpr float GlowSeconds = 1.4f;

}  // namespace

void ClothChangeGlow(Object& object) {
    object.Add<Rotator>().Speed = Spiral;
    const ParticleRecipe column{
        .look = looks::Column(), .duration = GlowSeconds, .rate = 6, .emitter = Emitter().At(OffGround),
        .life = .5f, .size = {2.4f, 2.8f},
        .color = Violet.WithAlpha(.7f), .opacity = curves::Pulse};
    // Being local makes the spiral: the sparks are carried round as the object turns, where
    // otherwise they would rise straight up from where they were born. In a second, one climbs
    // about 2 m and goes round once.
    const ParticleRecipe sparks{
        .look = looks::Star(), .duration = GlowSeconds, .rate = 50, .emitter = Emitter::Ring(.9f, 0),
        .local = true,
        .life = {.8f, 1.1f}, .speed = {1.8f, 2.4f}, .size = {.15f, .3f},
        .sizeOverLife = curves::Pulse, .color = {{0, colors::White}, {.5f, Gold}, {1, Violet}}};
    const ParticleRecipe halo{
        .look = looks::GroundRing(), .duration = GlowSeconds, .rate = 3, .emitter = Emitter().At(OffGround),
        .life = .6f, .size = {2, 3},
        .sizeOverLife = curves::Spread, .color = Gold, .opacity = curves::Fade};
    AddEffect(object, {halo, column, sparks});
}

void ClothChangeBlast(Object& object) {
    // A ring's size is its diameter, so 40 gives the wave its reach of 20 m.
    const ParticleRecipe wave{
        .look = looks::GroundRing(), .burst = 1, .emitter = Emitter().At(OffGround),
        .life = .5f, .size = 40,
        .sizeOverLife = curves::Spread, .color = Violet, .opacity = curves::Fade};
    const ParticleRecipe flash{
        .look = looks::Flash(), .burst = 1, .emitter = Emitter().At({0, 1.2f, 0}),
        .life = .15f, .size = 7,
        .color = colors::White, .opacity = curves::Fade};
    // Stars without an opacity curve: they keep their size for three quarters of their life, then
    // shrink away.
    const ParticleRecipe shards{
        .look = looks::Star(), .burst = 80, .emitter = Emitter::Sphere(.5f).At({0, 1.2f, 0}),
        .life = {.4f, .7f}, .speed = {16, 26}, .size = {.5f, .8f}, .drag = 2,
        .sizeOverLife = curves::Linger, .color = {{0, colors::White}, {.4f, Gold}, {1, Violet}}};
    // A flare of light straight up, where the robot stands.
    const ParticleRecipe flare{
        .look = looks::Column(), .burst = 1, .emitter = Emitter().At(OffGround),
        .life = .45f, .size = 7,
        .sizeOverLife = {{0, .4f}, {.3f, 1}, {1, 1.2f}}, .color = Violet, .opacity = curves::Fade};
    // At 14 to 20 m/s, .08 s draws these out to between 1.1 and 1.6 m. They are solid and cannot
    // turn clear, so Fade is used on their size instead.
    const ParticleRecipe tongues{
        .look = looks::Tongue(.08f), .burst = 24, .emitter = Emitter::Ring(1.2f, {0, 15}),
        .life = {.35f, .5f}, .speed = {14, 20}, .size = {.4f, .6f},
        .sizeOverLife = curves::Fade, .color = {{0, colors::White}, {.4f, Gold}, {1, Violet}}};
    // Hindmost first: the wave lies behind, and the shards fly in front of the flash.
    AddEffect(object, {wave, flare, flash, tongues, shards});
}

}  // namespace effects
