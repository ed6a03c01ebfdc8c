#include "content/effects/energy.h"

#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/trail_renderer.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {

void JetFlame(Object& object) {
    const Emitter nozzle = Emitter::Cone(4, .03f).Along(axis::Forward);
    const ParticleRecipe flame{
        .look = looks::Tongue(.06f), .loop = true, .rate = 60,
        .emitter = nozzle.At({0, 0, .2f}), .local = true,
        .life = {.17f, .24f}, .speed = {5.5f, 6.5f}, .size = {.27f, .35f},
        .sizeOverLife = {{0, .6f}, {.25f, 1}, {1, 0}}, .color = Fire};
    const ParticleRecipe glow{
        .look = looks::Haze(), .loop = true, .rate = 14, .emitter = nozzle.At({0, 0, .2f}), .local = true,
        .life = .14f, .speed = 2, .size = {.9f, 1.1f},
        .color = palette::Orange.WithAlpha(.45f), .opacity = curves::Pulse};
    const ParticleRecipe sparks{
        .look = looks::Streak(.025f), .loop = true, .rate = 20,
        .emitter = Emitter::Cone(14, .08f).Along(axis::Forward),
        .life = {.2f, .35f}, .speed = {5, 8}, .size = .04f,
        .sizeOverLife = curves::Linger, .color = Fire};
    AddEffect(object, {flame, glow, sparks});
}

Template Beam(Color color, float width) {
    return [=](Object& object) { object.Add<LineRenderer>(RibbonStyle{looks::HotCore(color), width}); };
}

Template MotionTrail(Color color, float width, float seconds) {
    return [=](Object& object) {
        const RibbonStyle style{
            .material = looks::SoftBand(),
            .width = {{0, width}, {1, 0}},
            .color = {{0, Lerp(color, colors::White, .7f)}, {.25f, color}, {1, color.WithAlpha(0)}}};
        object.Add<TrailRenderer>(style, seconds);
    };
}

}  // namespace effects
