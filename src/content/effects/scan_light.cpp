/*
 * Builds the light and sound of a scan, fitted to a body of the given height. All the layers loop,
 * so AddEffect leaves the object shown and the scan's owner has to hide it. They are also local,
 * and so stay with a body that moves.
 */
#include "content/effects/scan_light.h"

#include "content/effects/kit/effect.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"

// clang-format off

namespace effects {

Template ScanLight(float height) {
    return [height](Object& object) {
        // In proportion to the body, but never under 1.4 m: a height of 1.9 gives 1.52, while 1.5
        // would give 1.2 and is raised.
        const float width = std::max(1.4f, height * .8f);
        // The rings start here at rest, and negative gravity lifts them by `height` within their
        // life, from height = g t² / 2. For 1.9 m in 1.28 s that is 2.32 m/s², or -.24 of gravity.
        // The .64 is the square of the .8 in their life, so change both together.
        const Emitter foot = Emitter().At(OffGround);
        // Each ring rises from the feet to over the head in one sweep.
        const ParticleRecipe rings{
            .look = looks::GroundRing(), .loop = true, .rate = 5, .burst = 1,
            .emitter = foot, .local = true,
            .life = ScanSeconds * .8f, .speed = 0, .size = width,
            .gravity = -2 * height / (ScanSeconds * ScanSeconds * .64f * 9.81f),
            .sizeOverLife = {{0, 1}, {.5f, .85f}, {1, .7f}},
            .color = {{0, colors::White}, {.3f, palette::Cyan}, {1, palette::Teal}},
            .opacity = {{0, 0}, {.1f, 1}, {.8f, .8f}, {1, 0}}};
        // Born every half sweep and living a whole one, so that one wall brightens as the last one
        // dims.
        const ParticleRecipe wall{
            .look = looks::Column(), .duration = ScanSeconds / 2, .loop = true, .burst = 1,
            .emitter = foot, .local = true,
            .life = ScanSeconds, .size = width * 1.05f,
            .color = palette::Cyan.WithAlpha(.55f), .opacity = curves::Pulse};
        const ParticleRecipe sparks{
            .look = looks::Star(), .loop = true, .rate = 14,
            .emitter = Emitter::Ring(width * .45f, 0).At({0, .1f, 0}), .local = true,
            .life = {.6f, 1}, .speed = {1.5f, 3}, .size = {.15f, .3f}, .spin = {0, 90},
            .sizeOverLife = curves::Swell, .color = {{0, colors::White}, {.5f, palette::Cyan}}};
        AddEffect(object, {wall, rings, sparks});
        object.Add<AudioSource>(AudioClip("scan_sweep")).PlayOnEnable = true;
    };
}

}  // namespace effects
