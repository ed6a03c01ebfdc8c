#include "content/effects/specials/kick.h"

#include "content/effects/energy.h"

// clang-format off

namespace effects {

void KickArc(Object& object) {
    object.AddChild("Arc", MotionTrail(Lerp(palette::White, palette::Cyan, .5f), .35f, .22f));
    const ParticleRecipe ring{
        .look = looks::Haze(), .burst = 1, .emitter = Emitter().At({0, 0, .2f}),
        .life = .25f, .size = 1.8f,
        .sizeOverLife = curves::Spread, .color = palette::Cyan.WithAlpha(.5f), .opacity = curves::Fade};
    const ParticleRecipe gusts{
        .look = looks::Streak(.04f), .burst = 14, .emitter = Emitter::Cone(70, .1f).Along(axis::Forward),
        .life = {.15f, .3f}, .speed = {6, 10}, .size = .05f, .drag = 3,
        .sizeOverLife = curves::Linger, .color = palette::White};
    const ParticleRecipe flash{
        .look = looks::Flash(), .burst = 1, .emitter = Emitter().At({0, 0, .25f}),
        .life = .08f, .size = .9f,
        .color = palette::Cyan, .opacity = curves::Fade};
    // It plays again at each kick, when the foot's look is shown.
    object.AddChild("Burst", [=](Object& burst) { AddEffect(burst, {ring, gusts, flash}).Ending = WhenDone::Stay; });
}

}  // namespace effects
