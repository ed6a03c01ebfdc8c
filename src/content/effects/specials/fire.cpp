/*
 * Builds the hero's fire from particle recipes of two kinds: looping flames that wait for a rule
 * to play them, and timed or single bursts. The thrown ball is the one look here that is given
 * damage: a body without gravity carries a trigger and an ElementalHit. That hit is also handed
 * FireBurst, so the burst belongs to the end of the ball's flight and not to the ball.
 */
#include "content/effects/specials/fire.h"

#include "combat/specials/elements/elemental_hit.h"
#include "content/effects/energy.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {

namespace {

using namespace palette;

// Seconds that a thrown ball burns before it goes out, if it meets nothing.
constexpr float BallFlight = 2;
// Metres, for the trigger: .9 across, a little more than the .6 to .85 at which the core's
// particles are sized.
constexpr float BallRadius = .45f;
constexpr float BallDamage = 50;

}  // namespace

void BurningHand(Object& object) {
    // Local, so the flames go with the hand as it swings. Negative gravity lifts them, on top of
    // the .15 to .48 m that speed and life alone give.
    const ParticleRecipe flames{
        .look = looks::Tongue(.08f), .loop = true, .rate = 40, .emitter = Emitter::Sphere(.08f),
        .local = true,
        .life = {.25f, .4f}, .speed = {.6f, 1.2f}, .size = {.12f, .22f}, .gravity = -.6f,
        .sizeOverLife = curves::Swell, .color = Fire};
    const ParticleRecipe glow{
        .look = looks::Haze(), .loop = true, .rate = 10, .local = true,
        .life = .3f, .size = {.45f, .6f},
        .color = Orange.WithAlpha(.5f), .opacity = curves::Pulse};
    ParticleSystem& hand = AddEffect(object, {glow, flames});
    // Without this the hand would catch fire as soon as its object is enabled. The recipes loop,
    // so the rule that plays them must stop them too.
    hand.PlayOnEnable = false;
}

void FlameCone(Object& object) {
    // Wide enough to spill past the robot's shoulders, seen from behind him.
    const Emitter hands = Emitter::Cone(24, .15f).Along(axis::Forward);
    // Before drag the flames would reach from 9 * .35 = 3.2 m to 12 * .5 = 6 m; drag draws the
    // long end in. Life, speed and drag together set the cone's length.
    const ParticleRecipe flames{
        .look = looks::Tongue(.12f), .loop = true, .rate = 90, .emitter = hands,
        .life = {.35f, .5f}, .speed = {9, 12}, .size = {.5f, .9f}, .angle = {0, 360}, .gravity = -.3f,
        .drag = 1.2f,
        .sizeOverLife = {{0, .3f}, {.3f, 1}, {.8f, 1.6f}, {1, 0}}, .color = Fire};
    // A narrow, hot heart inside the wide cone: 6 degrees against 24, and at most 13 * .25 = 3.3 m
    // long, so it dies out before the longest flames do.
    const ParticleRecipe core{
        .look = looks::Ember(), .loop = true, .rate = 50, .emitter = Emitter::Cone(6).Along(axis::Forward),
        .life = {.15f, .25f}, .speed = {10, 13}, .size = {.2f, .35f},
        .sizeOverLife = curves::Swell, .color = {{0, colors::White}, {.5f, Gold}, {1, Orange}}};
    // Born 3 m out, so that smoke forms towards the far end of the flames and leaves the hands
    // clear.
    const ParticleRecipe smoke{
        .look = looks::Puff(), .loop = true, .rate = 10,
        .emitter = Emitter::Cone(18, .3f).Along(axis::Forward).At({0, 0, 3}),
        .life = {.8f, 1.2f}, .speed = {3, 5}, .size = {.6f, 1}, .angle = {0, 360}, .spin = {20, 60},
        .gravity = -.5f, .drag = 1.5f,
        .sizeOverLife = curves::Swell, .color = {{0, Orange}, {.3f, Slate}, {1, Silver}}};
    ParticleSystem& cone = AddEffect(object, {smoke, flames, core});
    // Waits for its rule, as the burning hand does.
    cone.PlayOnEnable = false;
}

void FireBurst(Object& object) {
    const ParticleRecipe flash{
        .look = looks::Flash(), .burst = 1, .life = .12f, .size = 4,
        .color = Gold, .opacity = curves::Fade};
    // At 7 m/s for .6 s a flame would fly 4.2 m; the strong drag holds the ball together while the
    // embers, with less drag, fly on out of it.
    const ParticleRecipe ball{
        .look = looks::Ember(), .burst = 18, .emitter = Emitter::Sphere(.3f),
        .life = {.3f, .6f}, .speed = {3, 7}, .size = {.7f, 1.3f}, .angle = {0, 360}, .spin = {40, 160},
        .gravity = -.4f, .drag = 5,
        .sizeOverLife = curves::Swell, .color = Fire};
    const ParticleRecipe embers{
        .look = looks::Streak(.06f), .burst = 24, .emitter = Emitter::Sphere(.2f),
        .life = {.4f, .8f}, .speed = {5, 10}, .size = {.05f, .09f}, .gravity = 1, .drag = 2,
        .sizeOverLife = curves::Linger, .color = Fire};
    // Delayed by .1 s, so the smoke starts as the flash, which lives .12 s, is going out.
    const ParticleRecipe smoke{
        .look = looks::Puff(), .delay = .1f, .burst = 6, .emitter = Emitter::Sphere(.5f),
        .life = {.8f, 1.2f}, .speed = {1, 2}, .size = {.8f, 1.3f}, .angle = {0, 360}, .gravity = -.3f,
        .sizeOverLife = curves::Swell, .color = {{0, Brick}, {.3f, Slate}, {1, Silver}}};
    AddEffect(object, {smoke, ball, embers, flash});
    object.Add<AudioSource>(AudioClip("fire_ball_burst")).PlayOnEnable = true;
}

void ThrownFireBall(Object& ball) {
    // No speed is set here: whoever throws the ball must give it one, and without gravity it does
    // not drop.
    ball.Add<Rigidbody>(1.f).SetGravity(false);
    // As a trigger it overlaps what it meets and does not bounce off it.
    ball.Add<SphereCollider>(BallRadius).MakeTrigger();
    auto& hit = ball.Add<Zorvik::ElementalHit>();
    hit.damage = BallDamage;
    hit.endsOnContact = true;
    // Only handed over, not run: nothing of the burst is added to the ball itself.
    hit.burst = Disposable(FireBurst);
    // All three recipes emit for BallFlight. The smoke lives longest, so the last puff is gone by
    // 2 + .5 = 2.5 s. Only this core is local and rides with the ball; flames and smoke are left
    // behind along its path.
    const ParticleRecipe core{
        .look = looks::Ember(), .duration = BallFlight, .rate = 50, .emitter = Emitter::Sphere(.15f),
        .local = true,
        .life = {.12f, .2f}, .speed = {.3f, .8f}, .size = {.6f, .85f}, .angle = {0, 360}, .spin = {90, 300},
        .sizeOverLife = curves::Swell, .color = {{0, colors::White}, {.4f, Gold}, {1, Orange}}};
    const ParticleRecipe flames{
        .look = looks::Tongue(.05f), .duration = BallFlight, .rate = 45, .emitter = Emitter::Sphere(.3f),
        .life = {.2f, .35f}, .speed = {.5f, 1.5f}, .size = {.25f, .4f}, .gravity = -.5f,
        .sizeOverLife = curves::Swell, .color = Fire};
    const ParticleRecipe smoke{
        .look = looks::Puff(), .duration = BallFlight, .rate = 8, .emitter = Emitter::Sphere(.15f),
        .life = {.35f, .5f}, .size = {.15f, .3f}, .angle = {0, 360}, .gravity = -.3f,
        .sizeOverLife = curves::Swell, .color = {{0, Orange}, {.4f, Brick}, {1, Slate}}};
    AddEffect(ball, {smoke, flames, core});
    ball.AddChild("Trail", MotionTrail(Orange, .5f, .25f));
    ball.Add<AudioSource>(AudioClip("fire_ball_throw")).PlayOnEnable = true;
}

}  // namespace effects
