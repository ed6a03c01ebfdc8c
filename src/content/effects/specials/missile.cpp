#include "content/effects/specials/missile.h"

#include "combat/specials/elements/elemental_hit.h"
#include "core/layers.h"
#include "platform/audio/audio_source.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {

namespace {

using namespace palette;

constexpr float PortalRadius = 2;
constexpr float RainSeconds = 1.2f;
// Seconds between two missiles' blows on one body.
constexpr float BlowInterval = .25f;
// Down and ahead from the portal over the robot's head, so that the missiles rain onto the street some
// 9 to 20 m in front of it, where the enemies that it faces stand.
constexpr Vec3 Heading{0, -.35f, 1};

}  // namespace

void MissilePortal(Object& object) {
    const Emitter rim = Emitter::Ring(PortalRadius, 90).Along(axis::Forward);
    const ParticleRecipe ring{
        .look = looks::Ember(), .duration = 2, .rate = 160, .emitter = rim, .local = true,
        .life = {.3f, .5f}, .speed = {-.5f, .5f}, .size = {.2f, .35f},
        .sizeOverLife = curves::Swell, .color = {{0, colors::White}, {.3f, Violet}, {1, Cyan}}};
    const ParticleRecipe swirl{
        .look = looks::Star(), .duration = 2, .rate = 40,
        .emitter = Emitter::Ring(PortalRadius * .8f, 100).Along(axis::Forward), .local = true,
        .life = {.5f, .8f}, .speed = {-1.8f, -1.2f}, .size = {.25f, .4f}, .angle = {0, 360},
        .sizeOverLife = curves::Fade, .color = Lerp(Violet, colors::White, .4f)};
    const ParticleRecipe heart{
        .look = looks::Haze(), .duration = 2, .rate = 12, .local = true,
        .life = .4f, .size = {3, 3.6f},
        .color = Violet.WithAlpha(.35f), .opacity = curves::Pulse};
    AddEffect(object, {heart, swirl, ring});
    object.AddChild("RunSound").Add<AudioSource>(AudioClip("missile_portal")).PlayOnEnable = true;
}

void MissileLaunchBlast(Object& object) {
    const ParticleRecipe wave{
        .look = looks::GroundRing(), .burst = 1, .emitter = Emitter().At(OffGround),
        .life = .4f, .size = 7,
        .sizeOverLife = curves::Spread, .color = Violet, .opacity = curves::Fade};
    const ParticleRecipe sparks{
        .look = looks::Streak(.06f), .burst = 30, .emitter = Emitter::Dome(.3f),
        .life = {.3f, .5f}, .speed = {6, 11}, .size = {.05f, .08f}, .gravity = 1, .drag = 2,
        .sizeOverLife = curves::Linger, .color = {{0, colors::White}, {.5f, Cyan}, {1, Violet}}};
    AddEffect(object, {wave, sparks});
}

Template MissileRain(float damage) {
    return [damage](Object& rain) {
        ParticleCollisions strikes;
        strikes.bounce = 0;
        strikes.dies = true;
        strikes.reports = true;
        strikes.mask = layers::Castable.Without(layers::Player);
        // Tight enough, and thick enough, that the enemy faced is hit by several: a wider, thinner salvo
        // left a lone soldier standing about one time in two.
        const Emitter salvo = Emitter::Cone(10, 1.2f).Along(Heading);
        const ParticleRecipe missiles{
            .look = looks::Streak(.09f), .duration = RainSeconds, .rate = 50, .emitter = salvo,
            .life = 2.5f, .speed = {22, 30}, .size = {.35f, .45f}, .gravity = 1.6f,
            .collisions = strikes,
            .color = {{0, colors::White}, {.1f, Gold}, {1, Orange}}};
        const ParticleRecipe exhaust{
            .look = looks::Puff(), .duration = RainSeconds, .rate = 30, .emitter = salvo,
            .life = {.5f, .8f}, .speed = {4, 8}, .size = {.6f, 1}, .angle = {0, 360}, .drag = 3,
            .sizeOverLife = curves::Swell, .color = {{0, Orange}, {.2f, Silver}, {1, colors::White}}};
        AddEffect(rain, {exhaust, missiles});
        auto& strike = rain.Add<Zorvik::ElementalHit>();
        strike.damage = damage;
        strike.isFire = false;
        strike.rehitSeconds = BlowInterval;
        rain.Add<AudioSource>(AudioClip("fire_ball_throw")).PlayOnEnable = true;
        rain.Get<ParticleSystem>()->Ending = WhenDone::Destroy;
    };
}

}  // namespace effects
