/*
 * Builds the short particle bursts of street fights out of recipe values that AddEffect puts on an
 * object. Each burst is a function that fills an object, named in a Template and wrapped in
 * Disposable, so whoever spawns it need not clear it up. The blade's trail works otherwise: it
 * loops and goes straight onto the caller's object, so it has no end of its own.
 */
#include "content/effects/street_blows.h"

#include "content/effects/kit/effect.h"

// clang-format off

namespace effects {
namespace {

using namespace palette;

ParticleRecipe Dust(int count, float reach) {
    return {
        .look = looks::Puff(), .burst = count,
        .emitter = Emitter::Ring(.2f * reach, {76, 88}).At({0, .08f, 0}),
        .life = {.35f, .6f}, .speed = {2.5f * reach, 4 * reach}, .size = {.2f, .42f},
        .angle = {0, 360}, .spin = {40, 140}, .gravity = -.1f, .drag = 6,
        .sizeOverLife = curves::Swell, .color = {{0, Silver}, {1, Steel}}, .opacity = curves::Fade};
}

void Spark(Object& object) {
    const ParticleRecipe star{
        .look = looks::Bang(), .burst = 1, .life = .16f, .size = .8f, .angle = {0, 360},
        .sizeOverLife = {{0, .5f}, {.35f, 1}, {1, .3f}}, .color = {{0, colors::White}, {1, Gold}}};
    const ParticleRecipe streaks{
        .look = looks::Streak(.06f), .burst = 12, .emitter = Emitter::Sphere(.05f),
        .life = {.15f, .3f}, .speed = {4, 8}, .size = {.05f, .09f}, .drag = 3,
        .sizeOverLife = curves::Linger, .color = {{0, colors::White}, {.5f, Gold}, {1, Orange}}};
    AddEffect(object, {star, streaks});
}

void Flash(Object& object) {
    // A cyan burst with a white heart: the blow met the guard.
    const ParticleRecipe burst{
        .look = looks::Bang(), .burst = 1, .life = .22f, .size = 1.1f, .angle = {0, 360},
        .sizeOverLife = {{0, .6f}, {.4f, 1}, {1, .4f}}, .color = Cyan};
    // The heart dies at .14 s and the burst at .22 s, so the flash ends in plain cyan.
    const ParticleRecipe heart{
        .look = looks::Bang(), .burst = 1, .life = .14f, .size = .5f, .angle = {0, 360},
        .sizeOverLife = {{0, .6f}, {.4f, 1}, {1, .3f}}, .color = colors::White};
    AddEffect(object, {burst, heart});
}

}  // namespace

void AddBladeTrail(Object& object) {
    // At 40 a second and .2 to .3 s of life, about 8 to 12 puffs are alive at once.
    const ParticleRecipe trail{
        .look = looks::Puff(), .loop = true, .rate = 40, .emitter = Emitter::Sphere(.25f),
        .life = {.2f, .3f}, .size = {.25f, .4f},
        .sizeOverLife = curves::Fade, .color = {{0, colors::White}, {.4f, Cyan}, {1, Teal}}, .opacity = curves::Fade};
    AddEffect(object, {trail});
}

Template BlowSpark() { return Disposable(Template("BlowSpark", Spark)); }
Template GuardFlash() { return Disposable(Template("GuardFlash", Flash)); }
Template LandingDust() {
    return Disposable(Template("LandingDust", [](Object& object) { AddEffect(object, {Dust(14, 1)}); }));
}
Template JumpDust() {
    return Disposable(Template("JumpDust", [](Object& object) { AddEffect(object, {Dust(8, .6f)}); }));
}

}  // namespace effects
