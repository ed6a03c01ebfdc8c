#include "content/effects/specials/area_attacks.h"
#include "content/models/kit/model_builder.h"
#include "core/motion/rotator.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {

using namespace palette;

namespace {

// The bite comes a little after half-way through the attack.
constexpr float Bite = .55f;
// The fins circle the hero this fast, turning with the effect's object, until the shark comes up.
constexpr float Circling = 420;
constexpr float FinOrbit = 4;
const Gradient Water{{0, colors::White}, {.25f, Sky}, {1, Blue}};

// A thin blade that sweeps back, its side seen along x, modelled facing along its way round.
void SculptFin(ModelBuilder& m) {
    const Outline side{{.55f, 0}, {.2f, .55f}, {-.35f, 1.1f}, {-.28f, .55f}, {-.5f, 0}};
    m.Profile(side, .1f, colors::White);
}

ParticleLook Fin() { return {.facing = Facing::Upright, .mesh = Built<SculptFin>().mesh}; }

}  // namespace

void SharkBurst(Object& object) {
    object.Add<Rotator>().Speed = Circling;
    const ParticleRecipe fins{
        .look = Fin(), .burst = 2, .emitter = Emitter::Ring(FinOrbit, 90), .local = true,
        .life = Bite, .size = {2.2f, 2.6f},
        .sizeOverLife = {{0, .2f}, {.25f, 1}, {.85f, 1}, {1, .3f}}, .color = Lerp(Steel, Sky, .3f)};
    // The wake that each fin cuts.
    const ParticleRecipe wake{
        .look = looks::Puff(), .duration = Bite, .rate = 40, .emitter = Emitter::Ring(FinOrbit, 0),
        .life = {.25f, .4f}, .speed = {1, 2.5f}, .size = {.3f, .6f}, .gravity = .5f,
        .sizeOverLife = curves::Swell, .color = Water};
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
    AddEffect(object, {pool, splash, wake, fins, welling, spout, teeth, spray});
}

}  // namespace effects
