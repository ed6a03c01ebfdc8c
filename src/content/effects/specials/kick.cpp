/*
 * Hangs two children on the kicking foot: a trail that draws the arc as the foot moves, and a
 * burst of ring, gusts and flash.
 */
#include "content/effects/specials/kick.h"

#include "content/effects/energy.h"

// clang-format off

namespace effects {

void KickArc(Object& object) {
    object.AddChild("Arc", MotionTrail(Lerp(palette::White, palette::Cyan, .5f), .55f, .3f));
    // This and the two recipes below are locals, so the lambda at the end copies them by value.
    const ParticleRecipe ring{
        .look = looks::Haze(), .burst = 1, .emitter = Emitter().At({0, 0, .2f}),
        .life = .35f, .size = 4,
        .sizeOverLife = curves::Spread, .color = palette::Cyan.WithAlpha(.8f), .opacity = curves::Fade};
    const ParticleRecipe gusts{
        .look = looks::Streak(.06f), .burst = 30, .emitter = Emitter::Cone(70, .1f).Along(axis::Forward),
        .life = {.25f, .4f}, .speed = {8, 14}, .size = .08f, .drag = 3,
        .sizeOverLife = curves::Linger, .color = palette::White};
    // Set .05 m ahead of the ring and gone in .14 s, while the ring spreads on until .35 s.
    const ParticleRecipe flash{
        .look = looks::Flash(), .burst = 1, .emitter = Emitter().At({0, 0, .25f}),
        .life = .14f, .size = 2.4f,
        .color = palette::Cyan, .opacity = curves::Fade};
    // It plays again at each kick, when the foot's look is shown.
    object.AddChild("Burst", [=](Object& burst) { AddEffect(burst, {ring, gusts, flash}).Ending = WhenDone::Stay; });
}

}  // namespace effects
