/*
 * Joins the dog's clips into one state machine, in which "Move" and "Attack" follow the flag,
 * "Hit" falls back to "Move" by itself, and "Die" has no way out.
 */
#include "content/clips/quadruped/dog_controller.h"

#include "content/clips/quadruped/dog.h"

AnimatorControllerPtr controllers::Dog() {
    // Built on the first call and shared by later ones. The blend's thresholds are the speeds the
    // gaits were written for, which keeps the paws' stride matched to the pace.
    static const AnimatorControllerPtr built =
        ControllerBuilder()
            .Float(PaceParameter)
            .Bool(DogAttacking)
            .State("Move", Blend1D(PaceParameter, {{0, clips::DogIdle()},
                                                   {clips::DogTrotSpeed, clips::DogTrot()},
                                                   {clips::DogGallopSpeed, clips::DogGallop()}}))
            .To("Attack")
            .If(DogAttacking)
            .State("Attack", clips::DogAttack())
            .To("Move")
            .IfNot(DogAttacking)
            .State("Hit", clips::DogHit())
            .EnteredBy("Hit")
            .To("Move")
            .State("Die", clips::DogDie())
            .EnteredBy("Die")
            .Uninterruptible()
            .Build();
    return built;
}
