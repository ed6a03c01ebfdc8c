/*
 * Builds the attraction attack's two looks from looping particle recipes, both coloured by the two
 * constants below. The pull is a finished effect with its own sound, while the wrap is handed over
 * as a builder and runs only if its child is shown. HeldByAttraction makes that child hidden and
 * stores it in the target's EnemyAttrectionEffect, which is the link to the attack.
 */
#include "content/effects/specials/attraction.h"

#include "combat/specials/beams/enemy_attrection_effect.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/built_when_shown.h"

// clang-format off

namespace effects {

namespace {
const Color Energy = palette::Cyan;
const Color Deep = palette::Violet;
}  // namespace

void AttractionPull(Object& object) {
    // Negative speed sends the streaks back towards the middle: 2.5 to 4 m/s over .45 s covers 1.1
    // to 1.8 m, against a sphere of radius 1.2. Change life, speed and radius together.
    const ParticleRecipe inward{
        .look = looks::Streak(.06f), .loop = true, .rate = 50, .emitter = Emitter::Sphere(1.2f),
        .life = .45f, .speed = {-4, -2.5f}, .size = .06f,
        .sizeOverLife = curves::Pulse, .color = Energy};
    const ParticleRecipe core{
        .look = looks::Haze(), .loop = true, .rate = 12, .local = true,
        .life = .5f, .size = {1.8f, 2.4f}, .angle = {0, 360}, .spin = {90, 200},
        .color = Deep.WithAlpha(.7f), .opacity = curves::Pulse};
    const ParticleRecipe motes{
        .look = looks::Star(), .loop = true, .rate = 16, .emitter = Emitter::Ring(1, 10),
        .life = .6f, .speed = {-2, -1}, .size = {.1f, .2f}, .spin = {100, 300},
        .sizeOverLife = curves::Fade, .color = colors::White};
    AddEffect(object, {core, inward, motes});
    object.Add<AudioSource>(AudioClip("attraction_pull")).PlayOnEnable = true;
}

void AttractionHold(Object& object) {
    // Held in the body's space, so the coils stay wrapped round it while it is flung.
    const ParticleRecipe coils{
        .look = looks::Streak(.1f), .loop = true, .rate = 70,
        .emitter = Emitter::Ring(.7f, 5).Along(axis::Up), .local = true,
        .life = {.5f, .8f}, .speed = {1.5f, 2.5f}, .size = .12f, .spin = {200, 400},
        .sizeOverLife = curves::Linger, .color = {{0, colors::White}, {.4f, Energy}, {1, Deep}}};
    const ParticleRecipe aura{
        .look = looks::Haze(), .loop = true, .rate = 8, .emitter = Emitter::Box({.6f, 1.6f, .6f}).At({0, .9f, 0}),
        .local = true, .life = .5f, .size = {1.8f, 2.4f},
        .color = Energy.WithAlpha(.6f), .opacity = curves::Pulse};
    AddEffect(object, {aura, coils});
}

void HeldByAttraction(Object& target) {
    auto& held = target.Add<EnemyAttrectionEffect>();
    // Built the first time it is shown: few of the city's thousands of targets are ever seized.
    Object& glow = target.AddHiddenChild("HeldByAttraction");
    glow.Add<BuiltWhenShown>(AttractionHold);
    // This needs the child itself, though nothing has been built on it yet.
    held._EnemyAttrectionEffect = glow;
}

}  // namespace effects
