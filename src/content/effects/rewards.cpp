/*
 * Builds a marker that goes on for as long as it is shown and two rewards that play once. Each
 * function describes its layers as recipes and hands them to AddEffect, which sees from their
 * `loop` whether to leave the object shown or hide it at the end. Sizes are in metres at the
 * object's own scale.
 */
#include "content/effects/rewards.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {

Template ReadyGlow(Color color) {
    static constexpr float Width = 3;
    static constexpr float Beat = 1.4f;
    static constexpr float SeenWithin = 120;
    // Keeps its own copy of the colour, since the template is applied after ReadyGlow has
    // returned.
    return [color](Object& object) {
        const Emitter foot = Emitter().At(OffGround);
        // One ring is born per beat but lives for one and a half, so that they overlap: the old
        // one starts to fade at 1.68 s, just as the next, born at 1.4 s, comes to full strength at
        // about 1.7 s. The mark never blinks out between beats.
        const ParticleRecipe ring{
            .look = looks::GroundRing(), .duration = Beat, .loop = true, .burst = 1,
            .emitter = foot, .local = true,
            .life = 1.5f * Beat, .size = Width,
            .sizeOverLife = {{0, .5f}, {.12f, .9f}, {.3f, 1}}, .color = color,
            .opacity = {{0, 0}, {.15f, 1}, {.8f, 1}, {1, 0}}};
        // With a life of two beats, one wall is at its brightest as the next is born, and sinks
        // while that one rises.
        const ParticleRecipe wall{
            .look = looks::Column(), .duration = Beat, .loop = true, .burst = 1,
            .emitter = foot, .local = true,
            .life = 2 * Beat, .size = Width * .95f,
            .color = color.WithAlpha(.6f), .opacity = curves::Pulse};
        const ParticleRecipe twinkles{
            .look = looks::Star(), .loop = true, .rate = 9,
            .emitter = Emitter::Ring(Width * .45f, 0).At({0, .2f, 0}), .local = true,
            .life = {1.2f, 1.9f}, .speed = {.8f, 1.5f}, .size = {.3f, .55f}, .spin = {0, 60},
            .sizeOverLife = curves::Swell, .color = {{0, colors::White}, {.45f, color}}};
        AddEffect(object, {ring, wall, twinkles}).VanishDistance = SeenWithin;
    };
}

void CoinShower(Object& object) {
    constexpr Vec3 Spout{0, 1.3f, 0};
    // About 27 coins: 6 at once and 35 a second for .6 s. The last is gone by .6 + 2.2 = 2.8 s, so
    // a longer life or duration would break the three seconds that the header promises.
    const ParticleRecipe coins{
        .look = looks::Coin(), .duration = .6f, .rate = 35, .burst = 6,
        .emitter = Emitter::Cone(24, .15f).At(Spout),
        .life = {1.7f, 2.2f}, .speed = {4.5f, 7}, .size = {.3f, .36f}, .angle = {0, 360}, .spin = {400, 800},
        .gravity = 1.2f, .collisions = ParticleCollisions{.bounce = .45f},
        .sizeOverLife = curves::Linger};
    const ParticleRecipe bang{
        .look = looks::Bang(), .burst = 1, .emitter = Emitter().At(Spout),
        .life = .25f, .size = 1.8f,
        .sizeOverLife = curves::Spread, .color = WhiteHot, .opacity = curves::Linger};
    // Centred 2.3 m up, a metre above the spout, where the coins fly. They start a little late,
    // once the bang has had its moment.
    const ParticleRecipe twinkles{
        .look = looks::Star(), .delay = .15f, .duration = .9f, .rate = 22,
        .emitter = Emitter::Sphere(1.3f).At(Spout + axis::Up),
        .life = {.3f, .5f}, .size = {.3f, .6f},
        .sizeOverLife = curves::Pulse, .color = WhiteHot};
    AddEffect(object, {coins, bang, twinkles});
}

void HealBurst(Object& object) {
    const ParticleRecipe ring{
        .look = looks::GroundRing(), .burst = 1, .emitter = Emitter().At(OffGround),
        .life = .7f, .size = 3, .sizeOverLife = curves::Spread, .color = palette::Green,
        .opacity = curves::Fade};
    // These outlast the ring: the last is born at .5 s and gone by 1.6 s, and then the object
    // hides. They have no opacity curve, since Swell shrinks them to nothing.
    const ParticleRecipe sparkles{
        .look = looks::Star(), .duration = .5f, .rate = 40,
        .emitter = Emitter::Ring(.6f, 0).At({0, .3f, 0}),
        .life = {.7f, 1.1f}, .speed = {1.5f, 2.5f}, .size = {.25f, .45f},
        .sizeOverLife = curves::Swell, .color = {{0, colors::White}, {.4f, palette::Green}}};
    AddEffect(object, {ring, sparkles});
}

}  // namespace effects
