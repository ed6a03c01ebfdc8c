#include "content/effects/specials/area_attacks.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {

using namespace palette;

namespace {

// The bite comes a little after half-way through the attack.
constexpr float Bite = .55f;
const Gradient Water{{0, colors::White}, {.25f, Sky}, {1, Blue}};

}  // namespace

void SharkBurst(Object& object) {
    // The ground floods as the water wells up.
    const ParticleRecipe pool{
        .look = looks::GroundRing(), .burst = 1, .emitter = Emitter().At(OffGround),
        .life = Bite + .6f, .size = 16,
        .sizeOverLife = {{0, .2f}, {.4f, 1}, {1, 1.1f}}, .color = Blue, .opacity = {{0, .9f}, {.8f, .9f}, {1, 0}}};
    const ParticleRecipe welling{
        .look = looks::Puff(), .duration = Bite, .rate = 60, .emitter = Emitter::Ring(3.5f, {5, 25}),
        .life = {.35f, .55f}, .speed = {3, 6}, .size = {.4f, .8f}, .gravity = 1,
        .sizeOverLife = curves::Swell, .color = Water};
    // The jaws: two rows of white teeth that leap from the water and snap together over the hero.
    const ParticleRecipe teeth{
        .look = looks::Tongue(.05f), .delay = Bite, .burst = 28, .emitter = Emitter::Ring(4.5f, {-38, -30}),
        .life = {.35f, .45f}, .speed = {14, 18}, .size = {.45f, .7f}, .gravity = 1.5f,
        .sizeOverLife = curves::Linger, .color = {{0, colors::White}, {1, Cream}}};
    const ParticleRecipe spout{
        .look = looks::Puff(), .delay = Bite, .burst = 50, .emitter = Emitter::Cone(25, 3),
        .life = {.8f, 1.3f}, .speed = {12, 22}, .size = {.8f, 1.8f}, .angle = {0, 360}, .spin = {40, 120},
        .gravity = 1.8f, .drag = .6f,
        .sizeOverLife = curves::Swell, .color = Water};
    const ParticleRecipe spray{
        .look = looks::Streak(.05f), .delay = Bite, .burst = 60, .emitter = Emitter::Dome(2),
        .life = {.6f, 1}, .speed = {10, 20}, .size = {.08f, .14f}, .gravity = 1.5f,
        .sizeOverLife = curves::Linger, .color = Water};
    const ParticleRecipe splash{
        .look = looks::GroundRing(), .delay = Bite + .05f, .burst = 1, .emitter = Emitter().At(OffGround * 2.f),
        .life = .6f, .size = 40,
        .sizeOverLife = curves::Spread, .color = colors::White, .opacity = curves::Fade};
    AddEffect(object, {pool, splash, welling, spout, teeth, spray});
}

}  // namespace effects
