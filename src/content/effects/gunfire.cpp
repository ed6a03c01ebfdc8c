/*
 * Dresses objects with the look of shots in flight, muzzle flashes and rocket blasts, using
 * particle recipes, motion trails and one lathed model. The muzzle flash comes as a template that
 * builds its layers when applied to an object, while the other functions work at once on the
 * object they are given. The blast reuses the shared explosion, then sets its own scale and sound
 * on the same object.
 */
#include "content/effects/gunfire.h"

#include "content/effects/energy.h"
#include "content/effects/impacts.h"
#include "content/models/kit/model_builder.h"
#include "platform/audio/audio_source.h"
#include "platform/render/model.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {
namespace {

using namespace palette;

// The blast of a rocket covers its whole reach, some 5 m each way; the car's fireball is 6 m across.
constexpr float BlastScale = 1.6f;
constexpr Earshot BlastEarshot{15, 160};

const Gradient Hot{{0, colors::White}, {.3f, WhiteHot}, {1, Gold}};

void SculptRocket(ModelBuilder& m) {
    // Each pair is a radius and a place along the axis. The profile runs from -.25 to .3, which is
    // the .55 of RocketLength, so change the two together.
    const Outline warhead{{.0f, -.25f}, {.03f, -.24f}, {.05f, -.1f}, {.06f, .05f}, {.04f, .18f}, {0, .3f}};
    m.Lathe(warhead, Lerp(Green, Slate, .3f), 8).Band(3, Teal).Pitch(90);
    m.Box({.24f, .006f, .08f}, Slate).Around(2, axis::Forward).At(0, 0, -.22f);
}

}  // namespace

Template HeroMuzzleFlash(float size, bool smokes) {
    return [=](Object& object) {
        const ParticleRecipe bang{
            .look = looks::Bang(), .burst = 1, .emitter = Emitter(), .local = true,
            .life = .07f, .size = size, .angle = {0, 360},
            .sizeOverLife = {{0, .7f}, {.3f, 1}, {1, .4f}}, .color = Hot};
        // Half as wide as the bang and gone after .05 s against its .07, so the white heart goes
        // out first.
        const ParticleRecipe core{
            .look = looks::Bang(), .burst = 1, .emitter = Emitter(), .local = true,
            .life = .05f, .size = .5f * size, .angle = {0, 360}, .color = colors::White};
        // Speed does not follow `size`: a tongue flies between 7 * .06 = .42 and .6 however large
        // the flash is.
        const ParticleRecipe tongue{
            .look = looks::Tongue(.03f), .burst = 3, .emitter = Emitter::Cone(10).Along(axis::Forward),
            .local = true,
            .life = .06f, .speed = {7, 10}, .size = .35f * size,
            .sizeOverLife = curves::Fade, .color = Hot};
        std::vector<ParticleRecipe> layers{bang, core, tongue};
        if (smokes) {
            // Not local, unlike the flash layers, so the puffs hang where they were thrown while
            // the gun moves on.
            layers.insert(layers.begin(), ParticleRecipe{
                .look = looks::Puff(), .burst = 8, .emitter = Emitter::Cone(25, .05f).Along(-axis::Forward),
                .life = {.5f, .9f}, .speed = {2, 5}, .size = {.4f, .8f}, .angle = {0, 360}, .spin = {30, 90},
                .gravity = -.2f, .drag = 3,
                .sizeOverLife = curves::Swell, .color = {{0, Cream}, {1, Silver}}});
        }
        AddEffect(object, std::move(layers));
    };
}

// The streak's length is speed times time: at 100 m/s, .035 s leaves 3.5 m.
void Tracer(Object& object) { MotionTrail(WhiteHot, .09f, TracerSeconds).ApplyTo(object); }

void BulletTrail(Object& object) { MotionTrail(Silver, .04f, BulletTrailSeconds).ApplyTo(object); }

void Rocket(Object& object) {
    object.AddChild("Warhead").Add<Model>(Built<SculptRocket>());
    // Just behind the tail, which ends at -.25; flame and smoke share it.
    const Emitter nozzle = Emitter::Cone(6, .03f).Along(-axis::Forward).At({0, 0, -.27f});
    const ParticleRecipe flame{
        .look = looks::Tongue(.05f), .loop = true, .rate = 40, .emitter = nozzle, .local = true,
        .life = {.08f, .12f}, .speed = {4, 5}, .size = {.18f, .25f},
        .sizeOverLife = curves::Fade, .color = Fire};
    // Left in the world rather than local like the flame, so it draws out into a trail behind the
    // rocket.
    const ParticleRecipe smoke{
        .look = looks::Puff(), .loop = true, .rate = 30, .emitter = nozzle,
        .life = {.8f, 1.2f}, .speed = {.3f, .8f}, .size = {.3f, .55f}, .angle = {0, 360}, .spin = {20, 60},
        .gravity = -.1f, .drag = 1.5f,
        .sizeOverLife = {{0, .4f}, {.2f, 1}, {1, .8f}}, .color = {{0, Cream}, {.3f, Silver}, {1, Steel}},
        .opacity = curves::Linger};
    AddEffect(object.AddChild("Exhaust"), {smoke, flame});
}

void RocketBlast(Object& object) {
    Explosion(object);
    // Replaces whatever scale the object had: 6 m of fireball becomes 9.6.
    object.SetLocalScale(Vec3(BlastScale));
    auto& bang = object.Add<AudioSource>(AudioClip("explosion"));
    bang.PlayOnEnable = true;
    bang.Placed = BlastEarshot;
}

}  // namespace effects
