/*
 * Puts looping smoke on a car: one layer of pale puffs when it is lightly hurt, or a dark plume
 * with small flames in it when it is badly hurt. Each function builds its recipes and hands them
 * to `AddEffect` in one call, and keeps no state of its own. Every layer loops, so neither effect
 * runs out by itself.
 */
#include "content/effects/car_smoke.h"

namespace effects {

void LightCarSmoke(Object& object) {
    AddEffect(object, {{.look = looks::Puff(),
                        .loop = true,
                        .rate = 6,
                        .emitter = Emitter::Cone(12, .3f),
                        .life = {1, 1.6f},
                        .speed = {1.2f, 2},
                        .size = {.5f, .9f},
                        .angle = {0, 360},
                        .spin = {10, 40},
                        .gravity = -.2f,
                        .drag = .8f,
                        .sizeOverLife = curves::Swell,
                        .color = {{0, palette::Silver}, {1, palette::White}}}});
}

void HeavyCarSmoke(Object& object) {
    // About 22 to 34 puffs are alive at once, 14 a second for 1.6 to 2.4 seconds each, against 6
    // to 10 in the light smoke.
    const ParticleRecipe plume{.look = looks::Puff(),
                               .loop = true,
                               .rate = 14,
                               .emitter = Emitter::Cone(10, .4f),
                               .life = {1.6f, 2.4f},
                               .speed = {2, 3.4f},
                               .size = {.9f, 1.8f},
                               .angle = {0, 360},
                               .spin = {10, 40},
                               .gravity = -.3f,
                               .drag = .6f,
                               .sizeOverLife = curves::Swell,
                               .color = {{0, palette::Ink}, {.4f, palette::Charcoal}, {1, palette::Slate}}};
    // At 8 a second for .3 to .5 seconds each, only about two to four tongues show at a time, so
    // the fire flickers instead of burning steadily.
    const ParticleRecipe flicker{.look = looks::Tongue(.2f),
                                 .loop = true,
                                 .rate = 8,
                                 .emitter = Emitter::Cone(15, .3f),
                                 .life = {.3f, .5f},
                                 .speed = {1, 2},
                                 .size = {.3f, .6f},
                                 .sizeOverLife = curves::Swell,
                                 .color = Fire};
    AddEffect(object, {plume, flicker});
}

}  // namespace effects
