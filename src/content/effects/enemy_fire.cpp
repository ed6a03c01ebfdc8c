/*
 * Builds the flashes, beams, hits, missiles and flames of enemy attacks, mostly as lists of
 * particle recipes given to `AddEffect`. The gun effects are templates that capture a `GunKind`
 * and ask `LookOf` for its colours and sizes when they run on an object, so that one table keeps a
 * gun's flash, beam and hit alike. The other effects act on their object directly. Missiles and
 * fireballs set `Ending` to `WhenDone::Destroy`, while `FireBreath` leaves it alone because its
 * object is played again.
 */
#include "content/effects/enemy_fire.h"

#include "content/effects/impacts.h"
#include "platform/render/effects/line_renderer.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {
namespace {

using namespace palette;

struct GunLook {
    Color color;
    float beamWidth;
    float flashSize;
    bool smokes;  // a cannon's mouth puffs after the flash
};

GunLook LookOf(GunKind kind) {
    // There is no `default`, so that a compiler can warn when a new `GunKind` has no case here.
    switch (kind) {
        case GunKind::Laser: return {Red, .3f, .9f, false};
        case GunKind::Rifle: return {Gold, .2f, .7f, false};
        case GunKind::Cannon: return {Orange, .45f, 1.8f, true};
        case GunKind::Fireball: return {Lerp(Orange, Red, .4f), .35f, 1.3f, false};
    }
    // Reached only by a value that is none of the named kinds; it gives a red look without smoke.
    return {Red, .3f, 1, false};
}

// The stops are fractions of a particle's life: one that lives .2 seconds goes from white to the
// full `color` in .07 seconds, then on to the shaded tone.
Gradient Cooling(Color color) { return {{0, colors::White}, {.35f, color}, {1, color.Shaded(.7f)}}; }

// A single particle that peaks at 30% of its life and then shrinks: a `size` of 1.8 starts at
// 1.26, reaches 1.8 and ends at .72. The random angle keeps repeated shots from looking the same.
ParticleRecipe Burst(float size, Color color, float life = .09f) {
    return {
        .look = looks::Bang(), .burst = 1, .emitter = Emitter(), .local = true,
        .life = life, .size = size, .angle = {0, 360},
        .sizeOverLife = {{0, .7f}, {.3f, 1}, {1, .4f}}, .color = color};
}

// `speed` is the upper limit, and the slowest streak has 60% of it: 8 gives speeds from 4.8 to 8.
ParticleRecipe Spray(int count, float speed, Color color, float cone = 30) {
    return {
        .look = looks::Streak(.05f), .burst = count, .emitter = Emitter::Cone(cone).Along(axis::Forward),
        .life = {.12f, .25f}, .speed = {.6f * speed, speed}, .size = {.05f, .09f}, .drag = 3,
        .sizeOverLife = curves::Linger, .color = Cooling(color)};
}

// `size` is the upper limit too: .8 gives puffs from .4 to .8, before the swell curve is applied.
ParticleRecipe Smoke(int count, float size, Color color, Vec3 along) {
    return {
        .look = looks::Puff(), .burst = count, .emitter = Emitter::Cone(25, .1f).Along(along),
        .life = {.5f, .9f}, .speed = {1.5f, 3}, .size = {.5f * size, size}, .angle = {0, 360}, .spin = {30, 90},
        .gravity = -.2f, .drag = 3,
        .sizeOverLife = curves::Swell, .color = {{0, color}, {1, Silver}}};
}

}  // namespace

Template MuzzleFlash(GunKind kind) {
    // `kind` is captured by value because the callable runs after this function has returned.
    return [kind](Object& object) {
        const GunLook gun = LookOf(kind);
        const ParticleRecipe tongue{
            .look = looks::Tongue(.04f), .burst = 3, .emitter = Emitter::Cone(8).Along(axis::Forward),
            .local = true,
            .life = .08f, .speed = {6, 9}, .size = .3f * gun.flashSize,
            .sizeOverLife = curves::Fade, .color = Cooling(gun.color)};
        // The flash sizes follow `flashSize`: a cannon's 1.8 gives an outer burst of 1.8, a
        // white-hot centre of .99 and tongues of .54. The spray has the same size for every gun.
        std::vector<ParticleRecipe> layers{Burst(gun.flashSize, gun.color), Burst(.55f * gun.flashSize, WhiteHot),
                                           tongue, Spray(6, 8, gun.color)};
        // Smoke goes to the front of the list, as the other effects here also put smoke or dust
        // before fire. It lives for up to .9 seconds, while the other layers last .25 at most.
        if (gun.smokes) layers.insert(layers.begin(), Smoke(5, .8f, Slate, axis::Forward));
        AddEffect(object, std::move(layers));
    };
}

Template ShotBeam(GunKind kind) {
    return [kind](Object& object) {
        const GunLook gun = LookOf(kind);
        // Only the style is set here, not the end points. A cannon's beam is .27 wide at the gun,
        // .45 a tenth of the way along and .36 at the far end.
        object.Add<LineRenderer>(RibbonStyle{
            .material = looks::HotCore(gun.color),
            .width = {{0, .6f * gun.beamWidth}, {.1f, gun.beamWidth}, {1, .8f * gun.beamWidth}}});
        // Its glow at the gun is also its clock: when the glow is over, the beam hides with it.
        const ParticleRecipe glow{
            .look = looks::Haze(), .burst = 1, .emitter = Emitter(), .local = true,
            .life = ShotBeamSeconds, .size = 3 * gun.beamWidth,
            .color = gun.color.WithAlpha(.7f), .opacity = curves::Fade};
        AddEffect(object, {glow});
    };
}

Template GunHit(GunKind kind) {
    return Disposable({"GunHit", [kind](Object& object) {
        const GunLook gun = LookOf(kind);
        const ParticleRecipe sparks{
            .look = looks::Streak(.06f), .burst = 14, .emitter = Emitter::Sphere(.05f),
            .life = {.2f, .4f}, .speed = {3, 8}, .size = {.06f, .1f}, .gravity = 1, .drag = 3,
            .sizeOverLife = curves::Linger, .color = Cooling(gun.color)};
        const ParticleRecipe dust{
            .look = looks::Puff(), .burst = 4, .emitter = Emitter::Sphere(.1f),
            .life = {.35f, .6f}, .speed = {.5f, 1.5f}, .size = {.25f, .45f}, .angle = {0, 360},
            .gravity = -.2f, .drag = 3,
            .sizeOverLife = curves::Swell, .color = {{0, Slate}, {1, Silver}}};
        // Every layer is a single burst, so the effect runs out by itself; the dust lasts longest,
        // up to .6 seconds.
        AddEffect(object, {dust, sparks, Burst(.9f, gun.color, .12f), Burst(.5f, WhiteHot, .1f)});
    }});
}

void MissileExhaust(Object& missile) {
    // Behind the missile, which flies along its forward.
    const Emitter nozzle = Emitter::Cone(6, .04f).Along(-axis::Forward).At({0, 0, -.45f});
    // The flame is `local` and stays with the missile as it moves. The trail is not, so its puffs
    // are left behind along the path.
    const ParticleRecipe flame{
        .look = looks::Tongue(.05f), .duration = MissileFuelSeconds, .rate = 40, .emitter = nozzle,
        .local = true,
        .life = {.08f, .12f}, .speed = {4, 5}, .size = {.2f, .28f},
        .sizeOverLife = curves::Fade, .color = Fire};
    const ParticleRecipe trail{
        .look = looks::Puff(), .duration = MissileFuelSeconds, .rate = 30, .emitter = nozzle,
        .life = {.9f, 1.4f}, .speed = {.3f, .8f}, .size = {.35f, .6f}, .angle = {0, 360}, .spin = {20, 60},
        .gravity = -.1f, .drag = 1.5f,
        .sizeOverLife = {{0, .4f}, {.2f, 1}, {1, .8f}}, .color = {{0, Cream}, {.3f, Silver}, {1, Steel}},
        .opacity = curves::Linger};
    // The effect sits on the missile itself, so `Destroy` takes the whole missile and not just its
    // smoke. Both layers must keep a finite duration: a looping one would never be done.
    AddEffect(missile, {trail, flame}).Ending = WhenDone::Destroy;
}

void MissileBlast(Object& object) {
    // This has to come first: the last line dereferences the object's `ParticleSystem` without a
    // check, so it must exist by then.
    Explosion(object);
    object.SetLocalScale(Vec3(.55f));
    object.Get<ParticleSystem>()->Ending = WhenDone::Destroy;
}

void Fireball(Object& object) {
    // The burst of 3 gives the ball a body at once, before the steady rate has built up. The core
    // has no speed and is `local`, so it rides with the object while the tail and smoke trail
    // behind.
    const ParticleRecipe core{
        .look = looks::Ember(), .duration = FireballSeconds, .rate = 30, .burst = 3,
        .emitter = Emitter::Sphere(.2f), .local = true,
        .life = {.15f, .25f}, .size = {.7f, 1}, .angle = {0, 360}, .spin = {90, 240},
        .sizeOverLife = curves::Swell, .color = Fire};
    const ParticleRecipe tail{
        .look = looks::Ember(), .duration = FireballSeconds, .rate = 40, .emitter = Emitter::Sphere(.3f),
        .life = {.25f, .45f}, .speed = {.2f, .6f}, .size = {.35f, .6f}, .angle = {0, 360},
        .gravity = -.3f,
        .sizeOverLife = curves::Fade, .color = {{0, Gold}, {.4f, Orange}, {1, Red}}};
    const ParticleRecipe smoke{
        .look = looks::Puff(), .duration = FireballSeconds, .rate = 8, .emitter = Emitter::Sphere(.3f),
        .life = {.6f, .9f}, .speed = {.2f, .5f}, .size = {.4f, .6f}, .angle = {0, 360}, .gravity = -.3f,
        .sizeOverLife = curves::Swell, .color = {{0, Slate}, {1, Silver}}};
    AddEffect(object, {smoke, tail, core}).Ending = WhenDone::Destroy;
}

void FireBreath(Object& object) {
    constexpr float Breath = 1.2f;
    const Emitter jaws = Emitter::Cone(12, .15f).Along(axis::Forward);
    // Speed times life sets the reach: 18 for .45 seconds is 8.1 m and 24 for .6 seconds is 14.4
    // m, both before drag shortens them. Changing either changes how far the breath appears to
    // strike.
    const ParticleRecipe flame{
        .look = looks::Ember(), .duration = Breath, .rate = 70, .emitter = jaws,
        .life = {.45f, .6f}, .speed = {18, 24}, .size = {.5f, .8f}, .angle = {0, 360}, .spin = {60, 200},
        .gravity = -.3f, .drag = 1.2f,
        .sizeOverLife = {{0, .4f}, {.5f, 1.6f}, {1, 2.4f}}, .color = Fire};
    const ParticleRecipe tongues{
        .look = looks::Tongue(.08f), .duration = Breath, .rate = 30, .emitter = jaws,
        .life = {.3f, .45f}, .speed = {20, 26}, .size = {.3f, .5f}, .drag = 1,
        .sizeOverLife = curves::Swell, .color = Fire};
    // Starts late and 8 m ahead, so the smoke forms towards the far end of the flames and not at
    // the jaws.
    const ParticleRecipe smoke{
        .look = looks::Puff(), .delay = .2f, .duration = Breath, .rate = 10,
        .emitter = Emitter::Cone(14, .3f).Along(axis::Forward).At({0, .3f, 8}),
        .life = {.7f, 1.1f}, .speed = {3, 5}, .size = {1.2f, 2}, .angle = {0, 360}, .gravity = -.4f,
        .drag = 2,
        .sizeOverLife = curves::Swell, .color = {{0, Brick}, {.3f, Slate}, {1, Silver}}};
    AddEffect(object, {smoke, flame, tongues});
}

}  // namespace effects
