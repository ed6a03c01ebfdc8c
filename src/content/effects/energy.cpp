/*
 * Adds flames, a beam and a trail that last for as long as their object is shown. `JetFlame` and
 * `Blaze` stack particle layers through `AddEffect`, with looping layers that keep them going.
 * `Beam` and `MotionTrail` use no particles: they return callables that add a ribbon renderer to
 * the object they are run on.
 */
#include "content/effects/energy.h"

#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/trail_renderer.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {

void JetFlame(Object& object) {
    const Emitter nozzle = Emitter::Cone(4, .03f).Along(axis::Forward);
    // Length comes from speed times life: 6.5 for .24 seconds is 1.56 m, plus the .2 m offset.
    // That is why scaling the life works as a throttle.
    const ParticleRecipe flame{
        .look = looks::Tongue(.06f), .loop = true, .rate = 60,
        .emitter = nozzle.At({0, 0, .2f}), .local = true,
        .life = {.17f, .24f}, .speed = {5.5f, 6.5f}, .size = {.27f, .35f},
        .sizeOverLife = {{0, .6f}, {.25f, 1}, {1, 0}}, .color = Fire};
    const ParticleRecipe glow{
        .look = looks::Haze(), .loop = true, .rate = 14, .emitter = nozzle.At({0, 0, .2f}), .local = true,
        .life = .14f, .speed = 2, .size = {.9f, 1.1f},
        .color = palette::Orange.WithAlpha(.45f), .opacity = curves::Pulse};
    // Unlike the flame and glow, the sparks are not `local`, so a moving thruster leaves them
    // behind.
    const ParticleRecipe sparks{
        .look = looks::Streak(.025f), .loop = true, .rate = 20,
        .emitter = Emitter::Cone(14, .08f).Along(axis::Forward),
        .life = {.2f, .35f}, .speed = {5, 8}, .size = .04f,
        .sizeOverLife = curves::Linger, .color = Fire};
    AddEffect(object, {flame, glow, sparks});
}

void Blaze(Object& object) {
    // Declared first because `oldSmoke` copies its speed, angle and spin; a change to those here
    // alters both.
    const ParticleRecipe smoke{
        .look = looks::Puff(), .loop = true, .rate = 4,
        .emitter = Emitter::Cone(9, .7f).Along({.25f, 1, 0}).At({0, 1.5f, 0}),
        .life = {5, 6.5f}, .speed = {2.6f, 3.4f}, .size = {3, 4.6f}, .angle = {0, 360}, .spin = {8, 25},
        .sizeOverLife = {{0, .25f}, {.25f, .65f}, {.7f, 1}, {1, 0}},
        .color = {{0, palette::Orange}, {.2f, palette::Steel}, {1, palette::Silver}}};
    const ParticleRecipe flames{
        .look = looks::Tongue(.3f), .loop = true, .rate = 14, .emitter = Emitter::Cone(12, 1.2f),
        .life = {.7f, 1.2f}, .speed = {2, 3.6f}, .size = {1.1f, 1.9f},
        .sizeOverLife = curves::Swell, .color = Fire};
    // So that it has been burning for a while when it is first seen.
    const ParticleRecipe oldSmoke{
        .look = looks::Puff(), .burst = 16,
        .emitter = Emitter::Box({1.5f, 9, 1.5f}).Along({.25f, 1, 0}).At({1, 6.5f, 0}),
        .life = {2.5f, 4.5f}, .speed = smoke.speed, .size = {2, 3.6f}, .angle = smoke.angle, .spin = smoke.spin,
        .sizeOverLife = curves::Linger, .color = palette::Steel};
    // `oldSmoke` is one burst that is gone after 4.5 seconds at most, by which time `smoke` has
    // begun to fill the column.
    AddEffect(object, {oldSmoke, smoke, flames});
}

Template Beam(Color color, float width) {
    // `[=]` copies the colour and width, which the callable needs after this function has
    // returned.
    return [=](Object& object) { object.Add<LineRenderer>(RibbonStyle{looks::HotCore(color), width}); };
}

Template MotionTrail(Color color, float width, float seconds) {
    return [=](Object& object) {
        // The head is 70% of the way to white, turns to the plain colour a quarter of the way
        // along, and fades to the same colour at zero alpha, so the hue does not shift as it
        // vanishes.
        const RibbonStyle style{
            .material = looks::SoftBand(),
            .width = {{0, width}, {1, 0}},
            .color = {{0, Lerp(color, colors::White, .7f)}, {.25f, color}, {1, color.WithAlpha(0)}}};
        object.Add<TrailRenderer>(style, seconds);
    };
}

}  // namespace effects
