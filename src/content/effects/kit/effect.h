// Effects are written with this: a template that lists its layers, the hindmost first.
//
//     void effects::Pop(Object& object) {
//         AddEffect(object, {{.look = looks::Puff(), .burst = 8, .emitter = Emitter::Sphere(),
//                             .speed = {2, 4}, .sizeOverLife = curves::Swell}});
//     }
#pragma once

#include "content/effects/kit/looks.h"
#include "content/palette.h"
#include "platform/render/effects/particle_system.h"

namespace effects {

// It plays whenever its object is shown. Unless a layer loops, it hides the object again when it is over; so
// one that should replay whenever its *parent* is shown needs `Ending = WhenDone::Stay`.
ParticleSystem& AddEffect(Object& object, std::vector<ParticleRecipe> layers);

// For an effect that a rule spawns and forgets: it destroys its object when it is over.
Template Disposable(Template effect);

// Sizes and opacities over a particle's life.
namespace curves {
// Up quickly, then slowly away to nothing.
inline const Curve Swell{{0, .35f}, {.15f, .9f}, {.35f, 1}, {.7f, .7f}, {1, 0}};
// Outwards fast at first, like a blast wave.
inline const Curve Spread{{0, .1f}, {.2f, .55f}, {.5f, .85f}, {1, 1}};
// Whole until near the end.
inline const Curve Linger{{.75f, 1}, {1, 0}};
inline const Curve Fade{{0, 1}, {1, 0}};
inline const Curve Pulse{{0, 0}, {.5f, 1}, {1, 0}};
}  // namespace curves

// A flame's colours as it cools.
inline constexpr Color WhiteHot = Lerp(colors::White, palette::Gold, .3f);
inline const Gradient Fire{{0, WhiteHot}, {.2f, palette::Gold}, {.55f, palette::Orange}, {1, palette::Red}};

// Above the ground by enough that the two do not flicker.
inline constexpr Vec3 OffGround{0, .06f, 0};

}  // namespace effects
