#include "content/effects/specials/area_attacks.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {

using namespace palette;

void GroundSmashShock(Object& object) {
    // Twice the smash's reach, since a ring's size is its diameter.
    const ParticleRecipe shock{
        .look = looks::GroundRing(), .burst = 1, .emitter = Emitter().At(OffGround),
        .life = .55f, .size = 30,
        .sizeOverLife = curves::Spread, .color = Lerp(Orange, WhiteHot, .4f), .opacity = curves::Fade};
    const ParticleRecipe echo{
        .look = looks::GroundRing(), .delay = .12f, .burst = 1, .emitter = Emitter().At(OffGround),
        .life = .5f, .size = 18,
        .sizeOverLife = curves::Spread, .color = Sand, .opacity = curves::Fade};
    // Glowing cracks, lying on the road out to the edge of the blow.
    const ParticleRecipe cracks{
        .look = looks::Streak(.3f), .burst = 36, .emitter = Emitter::Ring(.6f, {88, 90}).At(OffGround),
        .life = {.8f, 1.2f}, .speed = {24, 38}, .size = {.35f, .5f}, .drag = 5,
        .sizeOverLife = curves::Linger, .color = {{0, WhiteHot}, {.4f, Orange}, {1, Red}}};
    const ParticleRecipe paving{
        .look = looks::Shard(), .burst = 30, .emitter = Emitter::Ring(2.5f, {20, 55}),
        .life = {1.2f, 1.8f}, .speed = {8, 15}, .size = {.35f, .8f}, .angle = {0, 360}, .spin = {200, 600},
        .gravity = 2, .collisions = ParticleCollisions(),
        .sizeOverLife = curves::Linger, .color = {{0, Slate}, {1, Charcoal}}};
    const ParticleRecipe dust{
        .look = looks::Puff(), .burst = 40, .emitter = Emitter::Ring(1.5f, {80, 88}).At({0, .3f, 0}),
        .life = {.9f, 1.5f}, .speed = {14, 22}, .size = {1.2f, 2.4f}, .angle = {0, 360}, .spin = {20, 80},
        .gravity = -.1f, .drag = 3,
        .sizeOverLife = curves::Swell, .color = {{0, Cream}, {1, Sand.Shaded(.9f)}}};
    const ParticleRecipe blow{
        .look = looks::Bang(), .burst = 1, .emitter = Emitter().At({0, .4f, 0}),
        .life = .18f, .size = 5, .angle = {0, 360},
        .sizeOverLife = {{0, .5f}, {.4f, 1}, {1, .3f}}, .color = WhiteHot};
    AddEffect(object, {shock, echo, cracks, dust, paving, blow});
}

}  // namespace effects
