/*
 * Fills objects with the particle systems for damage and destruction. The two damage smokes loop,
 * while the rest emit for a set time and run out. The bursts for a kill and for a foot enemy's
 * death are mixed from the same scrap, smoke ring and flash builders, with other counts, sizes and
 * colours. Where an effect needs a second system it goes on a child, whose Ending is set to Stay
 * so that the object's own system decides when the whole is over.
 */
#include "content/effects/wreckage.h"

#include "content/effects/impacts.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {
namespace {

using namespace palette;

constexpr Color Oil = Lerp(Ink, Charcoal, .4f);
constexpr Color DarkRed = Lerp(Red, Ink, .35f);

// `speed` is the fastest a piece leaves at, and the slowest is .6 of it: 9 gives 5.4 to 9.
ParticleRecipe Scrap(int count, float speed, Color color) {
    return {
        .look = looks::Shard(), .burst = count, .emitter = Emitter::Cone(55, .3f).At({0, .5f, 0}),
        .life = {1, 1.5f}, .speed = {.6f * speed, speed}, .size = {.15f, .35f}, .angle = {0, 360},
        .spin = {300, 700}, .gravity = 2, .collisions = ParticleCollisions(),
        .sizeOverLife = curves::Linger, .color = color};
}

// `reach` widens the ring and quickens it, but leaves the puffs their size: 1.2 gives a radius of
// .36 and speeds of 3 to 4.8.
ParticleRecipe SmokeRing(float reach, Color color) {
    return {
        .look = looks::Puff(), .burst = 14, .emitter = Emitter::Ring(.3f * reach, {70, 85}).At({0, .3f, 0}),
        .life = {.6f, 1}, .speed = {2.5f * reach, 4 * reach}, .size = {.5f, .9f}, .angle = {0, 360},
        .spin = {40, 120}, .gravity = -.2f, .drag = 4,
        .sizeOverLife = curves::Swell, .color = {{0, color}, {1, Silver}}};
}

ParticleRecipe Flash(float size, Color color, Vec3 at) {
    return {
        .look = looks::Bang(), .burst = 1, .emitter = Emitter().At(at),
        .life = .16f, .size = size, .angle = {0, 360},
        .sizeOverLife = {{0, .5f}, {.4f, 1}, {1, .3f}}, .color = color};
}

}  // namespace

void LightDamageSmoke(Object& object) {
    const ParticleRecipe wisps{
        .look = looks::Puff(), .loop = true, .rate = 7, .emitter = Emitter::Cone(15, .3f),
        .life = {1.2f, 1.8f}, .speed = {1.2f, 2}, .size = {.35f, .6f}, .angle = {0, 360}, .spin = {20, 60},
        .gravity = -.2f, .drag = 1,
        .sizeOverLife = curves::Swell, .color = {{0, Steel}, {1, Silver}}};
    AddEffect(object, {wisps});
}

void HeavyDamageSmoke(Object& object) {
    // Puffs swell to 1.4 times their size at .8 of their life, so the largest reach about 1.7 m
    // before they shrink away.
    const ParticleRecipe smoke{
        .look = looks::Puff(), .loop = true, .rate = 12, .emitter = Emitter::Cone(12, .4f),
        .life = {1.8f, 2.6f}, .speed = {2, 3}, .size = {.7f, 1.2f}, .angle = {0, 360}, .spin = {15, 50},
        .gravity = -.3f, .drag = .8f,
        .sizeOverLife = {{0, .4f}, {.3f, 1}, {.8f, 1.4f}, {1, 0}},
        .color = {{0, Charcoal}, {.6f, Slate}, {1, Steel}}};
    const ParticleRecipe flames{
        .look = looks::Tongue(.15f), .loop = true, .rate = 10, .emitter = Emitter::Cone(10, .35f),
        .life = {.3f, .5f}, .speed = {1.5f, 2.5f}, .size = {.35f, .55f},
        .sizeOverLife = curves::Swell, .color = Fire};
    AddEffect(object, {smoke, flames});
}

void VehicleExplosion(Object& object) {
    // This sets the scale outright, so one given to the object before the call is lost.
    object.SetLocalScale(Vec3(1.35f));
    Explosion(object);
    // The explosion's own system decides when the whole is over and hides, so these end before it.
    const ParticleRecipe column{
        .look = looks::Puff(), .delay = .3f, .duration = 1, .rate = 16,
        .emitter = Emitter::Cone(10, 1).At({0, 1.5f, 0}),
        .life = {.8f, 1}, .speed = {3, 5}, .size = {1.4f, 2.2f}, .angle = {0, 360}, .spin = {10, 40},
        .gravity = -.3f, .drag = 1,
        .sizeOverLife = curves::Swell, .color = {{0, Ink}, {.5f, Charcoal}, {1, Steel}}};
    // The last ember is gone by .3 + 1 + .7 = 2 s and the last puff of the column by 2.3 s. Longer
    // times here must still fit within the explosion's, or its hiding cuts them off.
    const ParticleRecipe embers{
        .look = looks::Ember(), .delay = .3f, .duration = 1, .rate = 12, .emitter = Emitter::Box({2.5f, .2f, 3}),
        .life = {.4f, .7f}, .speed = {.5f, 1.5f}, .size = {.3f, .6f}, .gravity = -.3f,
        .sizeOverLife = curves::Swell, .color = Fire};
    // The recipes are captured by copy, so the builder does not depend on this function's locals.
    object.AddChild("Burning", [=](Object& burning) {
        AddEffect(burning, {column, embers}).Ending = WhenDone::Stay;
    });
}

void DestructionBurst(Object& object) {
    AddEffect(object, {SmokeRing(1.2f, Slate), Scrap(12, 9, Charcoal), Scrap(5, 7, Red),
                       Flash(3, Orange, {0, .8f, 0}), Flash(1.8f, WhiteHot, {0, .8f, 0})});
}

void Spatter(Object& object) {
    const ParticleRecipe drops{
        .look = looks::Puff(), .burst = 24, .emitter = Emitter::Cone(70, .2f).At({0, 1, 0}),
        .life = {.5f, .8f}, .speed = {3, 6}, .size = {.1f, .22f}, .gravity = 1.5f,
        .sizeOverLife = curves::Linger, .color = {{0, DarkRed}, {1, Oil}}};
    // The pool waits .25 s, while the drops are still in the air, then spreads to full size in .2
    // of its life, or .32 s. It lasts until 1.85 s, a second after the last drop has gone, so it
    // sets the length of the whole.
    const ParticleRecipe pool{
        .look = looks::GroundRing(), .delay = .25f, .burst = 1, .emitter = Emitter().At(OffGround),
        .life = 1.6f, .size = 1.6f,
        .sizeOverLife = {{0, .3f}, {.2f, 1}}, .color = Oil, .opacity = curves::Linger};
    AddEffect(object, {pool, drops});
}

void FootEnemyDeath(Object& object) {
    AddEffect(object, {SmokeRing(.8f, Charcoal), Scrap(8, 7, Charcoal), Flash(2.2f, Red, {0, 1, 0}),
                       Flash(1.2f, WhiteHot, {0, 1, 0})});
    object.AddChild("Sparks", [](Object& sparks) {
        sparks.SetLocalPosition({0, 1, 0});
        Sparks(sparks);
        // This has to follow Sparks: the pointer is used unchecked, and nothing else here gives
        // the child a particle system.
        sparks.Get<ParticleSystem>()->Ending = WhenDone::Stay;
    });
}

}  // namespace effects
