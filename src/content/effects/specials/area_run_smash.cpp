#include "content/effects/specials/area_attacks.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {

using namespace palette;

namespace {

// The broken path: in front of the hero, along its forward.
constexpr Vec3 PathSize{2.5f, .1f, 14};
constexpr Vec3 PathMiddle{0, .06f, 8};
const Gradient Molten{{0, WhiteHot}, {.35f, Orange}, {1, Red}};

}  // namespace

void RunSmashTrail(Object& object) {
    // Rifts that glow where the ground split, lying on the road.
    const ParticleRecipe rifts{
        .look = looks::GroundRing(), .burst = 24, .emitter = Emitter::Box(PathSize).At(PathMiddle),
        .life = {1, 1.4f}, .size = {2, 3.2f},
        .sizeOverLife = {{0, .2f}, {.1f, 1}, {1, .8f}}, .color = Molten, .opacity = curves::Linger};
    const ParticleRecipe rocks{
        .look = looks::Shard(), .burst = 60, .emitter = Emitter::Box(PathSize).At(PathMiddle),
        .life = {1, 1.5f}, .speed = {6, 13}, .size = {.3f, .75f}, .angle = {0, 360}, .spin = {200, 600},
        .gravity = 2, .collisions = ParticleCollisions(),
        .sizeOverLife = curves::Linger, .color = {{0, Brown}, {1, Charcoal}}};
    const ParticleRecipe embers{
        .look = looks::Ember(), .burst = 45, .emitter = Emitter::Box(PathSize).At(PathMiddle),
        .life = {.4f, .8f}, .speed = {3, 7}, .size = {.15f, .3f}, .gravity = .3f,
        .sizeOverLife = curves::Fade, .color = Molten};
    const ParticleRecipe dust{
        .look = looks::Puff(), .delay = .05f, .burst = 12, .emitter = Emitter::Box(PathSize).At(PathMiddle),
        .life = {1, 1.6f}, .speed = {1, 3}, .size = {.7f, 1.3f}, .angle = {0, 360}, .spin = {20, 60},
        .gravity = -.1f, .drag = 1.5f,
        .sizeOverLife = curves::Swell, .color = {{0, Silver}, {1, Steel}}};
    const ParticleRecipe impact{
        .look = looks::Bang(), .burst = 1, .emitter = Emitter().At({0, .5f, 1.5f}),
        .life = .16f, .size = 4, .angle = {0, 360},
        .sizeOverLife = {{0, .5f}, {.4f, 1}, {1, .3f}}, .color = Orange};
    AddEffect(object, {rifts, dust, rocks, embers, impact});
}

}  // namespace effects
