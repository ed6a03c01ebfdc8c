#include "content/clips/winged/dragon_controller.h"

#include "content/clips/quadruped/dog_controller.h"
#include "content/clips/winged/dragon.h"

namespace {

// Metres a second at which it starts and stops beating ahead, and at which it glides instead.
constexpr float TakesOff = 3;
constexpr float Settles = 2;
constexpr float Cruising = 8;
constexpr float Soaring = 14;
// Played straight away by its AI, the attack lasts past the breath.
constexpr float BreathDone = .6f;

}  // namespace

AnimatorControllerPtr controllers::Dragon() {
    static const AnimatorControllerPtr built =
        ControllerBuilder()
            .Float(PaceParameter)
            .Bool(DragonAttacking)
            .State("Idle", clips::DragonHover())
            .To("Attack")
            .If(DragonAttacking)
            .To("Run")
            .IfAbove(PaceParameter, TakesOff)
            .State("Run", Blend1D(PaceParameter,
                                  {{Cruising, clips::DragonFlyAhead()}, {Soaring, clips::DragonGlide()}}))
            .To("Attack")
            .If(DragonAttacking)
            .To("Idle")
            .IfBelow(PaceParameter, Settles)
            .State("Attack", clips::DragonAttack())
            .To("Idle")
            .IfNot(DragonAttacking)
            .After(BreathDone)
            .State("Hit", clips::DragonHit())
            .EnteredBy("Hit")
            .To("Idle")
            .State("Die", clips::DragonDie())
            .EnteredBy("Die")
            .Uninterruptible()
            .Build();
    return built;
}
