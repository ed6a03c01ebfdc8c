/*
 * Throws up the dust, sparks, flashes, fire and smoke of landings, hits and explosions. Small
 * helpers build the recipes that several effects share, sized by a reach or a width, and each
 * public function mixes them with layers of its own and hands the list to AddEffect. No recipe
 * here loops, so each effect burns out by itself.
 */
#include "content/effects/impacts.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {
namespace {

using namespace palette;

ParticleRecipe Dust(int count, float reach) {
    // Speed grows with reach but puff size only with its root, so a wide burst does not turn into
    // a few huge balls: reach 2 doubles the speed to 7 to 11, yet sizes only go up to about .42 to
    // .85.
    const float bulk = std::sqrt(reach);
    return {
        .look = looks::Puff(), .burst = count,
        .emitter = Emitter::Ring(.25f * reach, {74, 88}).At({0, .1f, 0}),
        .life = {.45f, .75f}, .speed = {3.5f * reach, 5.5f * reach}, .size = {.3f * bulk, .6f * bulk},
        .angle = {0, 360}, .spin = {40, 140}, .gravity = -.15f, .drag = 5,
        .sizeOverLife = curves::Swell, .color = {{0, White}, {1, Cream.Shaded(.92f)}}};
}

ParticleRecipe FlyingSparks(int count, float reach) {
    // The same root rule as for dust: at reach 3.5 sparks fly at 14 to 38.5 but are less than
    // twice as thick.
    const float bulk = std::sqrt(reach);
    return {
        .look = looks::Streak(.08f), .burst = count, .emitter = Emitter::Sphere(.1f * reach),
        .life = {.25f, .55f}, .speed = {4 * reach, 11 * reach}, .size = {.055f * bulk, .1f * bulk},
        .gravity = 1, .drag = 3.5f,
        .sizeOverLife = curves::Linger, .color = {{0, colors::White}, {.45f, Gold}, {1, Orange}}};
}

ParticleRecipe Bang(float size, Color color, Vec3 at = {}) {
    return {
        .look = looks::Bang(), .burst = 1, .emitter = Emitter().At(at),
        .life = .14f, .size = size, .angle = {0, 360},
        .sizeOverLife = {{0, .6f}, {.4f, 1}, {1, .3f}}, .color = color};
}

}  // namespace

void DustPuff(Object& object) { AddEffect(object, {Dust(18, 1)}); }

void HardLanding(Object& object) {
    const ParticleRecipe wave{
        .look = looks::GroundRing(), .burst = 1, .emitter = Emitter().At(OffGround),
        .life = .45f, .size = 6,
        .sizeOverLife = curves::Spread, .color = Cyan, .opacity = curves::Fade};
    // Small and fast, or it would hide whoever has landed.
    ParticleRecipe dust = Dust(26, 2);
    // Replaces the .42 to .85 that reach 2 gives, and keeps that reach's speed.
    dust.size = {.2f, .5f};
    AddEffect(object, {wave, dust, FlyingSparks(26, 1.2f)});
}

void Sparks(Object& object) {
    // Both flashes share one life and curve, so the orange stays as a rim round the smaller
    // white-hot one as they shrink.
    AddEffect(object, {FlyingSparks(22, 1), Bang(1.1f, Orange), Bang(.75f, WhiteHot)});
}

void Explosion(Object& object) {
    constexpr Vec3 Heart{0, 1.8f, 0};
    const ParticleRecipe wave{
        .look = looks::GroundRing(), .burst = 1, .emitter = Emitter().At(OffGround),
        .life = .35f, .size = 12,
        .sizeOverLife = curves::Spread, .color = WhiteHot, .opacity = curves::Fade};
    // The burst gives the fireball its body at once, and the rate adds about 44 * .25 = 11 more
    // embers to the first 14.
    const ParticleRecipe fire{
        .look = looks::Ember(), .duration = .25f, .rate = 44, .burst = 14,
        .emitter = Emitter::Dome(.7f).At({0, .5f, 0}),
        .life = {.3f, .85f}, .speed = {6, 15}, .size = {1.4f, 2.6f}, .angle = {0, 360}, .spin = {30, 120},
        .gravity = -.7f, .drag = 5.5f,
        .sizeOverLife = curves::Swell, .color = Fire};
    const ParticleRecipe tongues{
        .look = looks::Tongue(.1f), .burst = 10, .emitter = Emitter::Cone(75, .5f).At(Heart / 2.f),
        .life = {.3f, .5f}, .speed = {18, 28}, .size = {.4f, .7f}, .gravity = 1, .drag = 4,
        .sizeOverLife = curves::Fade, .color = Fire};
    const ParticleRecipe smoke{
        .look = looks::Puff(), .delay = .25f, .duration = .45f, .rate = 28,
        .emitter = Emitter::Cone(40, 1.1f).At({0, 1.6f, 0}),
        .life = {1, 1.7f}, .speed = {2, 8}, .size = {1.1f, 2.3f}, .angle = {0, 360}, .spin = {20, 60},
        .gravity = -.4f, .drag = 2.2f,
        .sizeOverLife = curves::Swell, .color = {{0, Brick}, {.15f, Slate}, {1, Silver}}};
    // The only layer that collides; double gravity brings it down within its longer life.
    const ParticleRecipe rubble{
        .look = looks::Shard(), .burst = 12, .emitter = Emitter::Cone(60, .5f).At({0, .5f, 0}),
        .life = {1.3f, 2}, .speed = {7, 13}, .size = {.25f, .55f}, .angle = {0, 360}, .spin = {300, 700},
        .gravity = 2, .collisions = ParticleCollisions(),
        .sizeOverLife = curves::Linger, .color = Charcoal};
    const ParticleRecipe flash{
        .look = looks::Flash(), .burst = 1, .emitter = Emitter().At(Heart),
        .life = .1f, .size = 5,
        .color = Gold, .opacity = curves::Fade};
    // Few puffs but a long reach, so the dust runs out at 10.5 to 16.5 along the ground.
    AddEffect(object, {Dust(14, 3), fire, tongues, smoke, rubble, wave, Bang(7, WhiteHot, Heart),
                       FlyingSparks(36, 3.5f), flash});
}

}  // namespace effects
