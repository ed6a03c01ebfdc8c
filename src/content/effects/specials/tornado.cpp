/*
 * Stacks bands of dust into a funnel, with a ring at its foot, rising streaks and tumbling shards,
 * then adds a trigger and the sound of wind. Every recipe is local, so turning the object turns
 * the whole funnel. Tornado applies that funnel first and adds the damage to it; the funnel alone
 * carries none.
 */
#include "content/effects/specials/tornado.h"

#include "combat/specials/elements/elemental_hit.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {

namespace {

using namespace palette;

constexpr float Height = 9;
constexpr float FootRadius = .5f;
constexpr float TopRadius = 3.2f;
// Must be at least 2, since Band divides by Rings - 1.
constexpr int Rings = 10;

// One band of the funnel: dust born on a ring at its height, which rides round with the spin and climbs.
ParticleRecipe Band(int band) {
    // Runs from 0 at the foot to 1 at the top. The cast matters: whole-number division would give
    // 0 for each band but the last.
    const float share = float(band) / (Rings - 1);
    // Squaring keeps the foot slim and flares the top: band 3 has share 1/3 and sits 3 m up with
    // radius .5 + 2.7 / 9 = .8, where a straight cone would have 1.4.
    const float radius = Lerp(FootRadius, TopRadius, share * share);
    return {
        .look = looks::Puff(), .loop = true, .rate = 24,
        .emitter = Emitter::Ring(radius, {5, 25}).At({0, share * Height, 0}), .local = true,
        .life = {.5f, .8f}, .speed = {1.4f, 2.2f}, .size = {.35f + .6f * share, .6f + share}, .angle = {0, 360},
        .spin = {60, 200}, .gravity = -.25f,
        .sizeOverLife = curves::Swell, .color = {{0, Silver}, {.6f, Steel}, {1, Slate}}};
}

}  // namespace

Template TornadoFunnel() {
    return [](Object& tornado) {
        std::vector<ParticleRecipe> layers;
        layers.push_back({
            .look = looks::GroundRing(), .loop = true, .rate = 4, .emitter = Emitter().At(OffGround),
            .local = true, .life = .6f, .size = {3, 4},
            .sizeOverLife = curves::Spread, .color = Sand, .opacity = curves::Fade});
        // Bands stand 1 m apart and their dust climbs roughly .7 to 1.8 m, which closes the gaps.
        // Fewer rings or a shorter life would show them.
        for (int band = 0; band < Rings; ++band) layers.push_back(Band(band));
        layers.push_back({
            .look = looks::Streak(.1f), .loop = true, .rate = 30, .emitter = Emitter::Ring(1.5f, {60, 80}),
            .local = true, .life = {.4f, .7f}, .speed = {6, 10}, .size = {.05f, .08f}, .gravity = -1,
            .sizeOverLife = curves::Linger, .color = colors::White.WithAlpha(.8f)});
        layers.push_back({
            .look = looks::Shard(), .loop = true, .rate = 10, .emitter = Emitter::Ring(2, 90).At({0, 2, 0}),
            .local = true, .life = {.8f, 1.3f}, .speed = {1, 2}, .size = {.15f, .3f}, .angle = {0, 360},
            .spin = {300, 700}, .gravity = -.6f,
            .sizeOverLife = curves::Linger, .color = Brown});
        AddEffect(tornado, std::move(layers));
        // Centred at half the height, so it stands on the ground. Its radius of 3.2 * .6 = 1.92 is
        // wider than the foot and narrower than the top.
        tornado.Add<CapsuleCollider>(TopRadius * .6f, Height, Vec3(0, Height / 2, 0)).MakeTrigger();
        tornado.Add<AudioSource>(AudioClip("tornado_wind")).LoopWhileEnabled();
    };
}

Template Tornado(float damage, float every) {
    // Copies both numbers, as the template may be applied long after this call returns.
    return [=](Object& tornado) {
        TornadoFunnel().ApplyTo(tornado);
        auto& sweep = tornado.Add<Zorvik::ElementalHit>();
        sweep.damage = damage;
        sweep.isFire = false;
        sweep.rehitSeconds = every;
    };
}

}  // namespace effects
