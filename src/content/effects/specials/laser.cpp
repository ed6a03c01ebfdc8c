/*
 * Makes the laser's two ends of work: a template for the beam with its hum, and a looping glow for
 * the point where it burns. Neither places itself, so a rule must set the beam's points and move
 * the glow.
 */
#include "content/effects/specials/laser.h"

#include "content/effects/energy.h"
#include "platform/audio/audio_source.h"

// clang-format off

namespace effects {

namespace {
constexpr float BeamWidth = .2f;
}  // namespace

Template LaserBeam() {
    return [](Object& object) {
        Beam(palette::Red, BeamWidth).ApplyTo(object);
        // The loop is tied to the object being enabled, so showing or hiding the beam is enough to
        // start or stop its sound.
        auto& hum = object.Add<AudioSource>(AudioClip("laser_hum")).LoopWhileEnabled();
        hum.Placed = Earshot{4, 40};
    };
}

void LaserEnd(Object& object) {
    // Thirty a second living .1 s keeps about three glares alive at once, enough to flicker
    // without gaps.
    const ParticleRecipe glare{
        .look = looks::Flash(), .loop = true, .rate = 30, .local = true,
        .life = .1f, .size = {.5f, .7f},
        .color = Lerp(palette::Red, colors::White, .4f), .opacity = curves::Pulse};
    const ParticleRecipe heat{
        .look = looks::Haze(), .loop = true, .rate = 10, .local = true,
        .life = .3f, .size = {.8f, 1.1f},
        .color = palette::Orange.WithAlpha(.4f), .opacity = curves::Pulse};
    // Unlike the glare and heat, the sparks are not local: they fly free as the beam's end sweeps
    // on.
    const ParticleRecipe sparks{
        .look = looks::Streak(.03f), .loop = true, .rate = 40,
        .emitter = Emitter::Cone(55).Along(axis::Forward),
        .life = {.2f, .4f}, .speed = {3, 7}, .size = .04f, .gravity = 1,
        .sizeOverLife = curves::Linger, .color = Fire};
    const ParticleRecipe smoke{
        .look = looks::Puff(), .loop = true, .rate = 4, .emitter = Emitter::Sphere(.1f),
        .life = {.5f, .8f}, .speed = {.4f, .9f}, .size = {.2f, .4f}, .angle = {0, 360}, .gravity = -.4f,
        .sizeOverLife = curves::Swell, .color = palette::Silver.WithAlpha(.35f), .opacity = curves::Fade};
    AddEffect(object, {smoke, heat, glare, sparks});
}

}  // namespace effects
