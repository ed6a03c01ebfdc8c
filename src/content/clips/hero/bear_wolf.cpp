/*
 * Builds one animator graph in which ground gaits blended by speed give way to a leap, a fall or a
 * triggered slam, and all of these lead back to the gaits.
 */
#include "content/clips/hero/bear_wolf.h"

#include "content/clips/humanoid/attacks.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/models/kit/built_once.h"

AnimatorControllerPtr controllers::BearWolf() {
    return BuiltOnce([] {
        const clips::Sounds steps{};
        // "Jump" dropping below 0 turns the leap into the fall, and ground contact ends either. A
        // "Forward" of .675 lies midway between walk and run.
        return ControllerBuilder()
            .Float("Forward")
            .Float("Turn")
            .Float("Jump")
            .Bool("OnGround", true)
            .State(
                "Grounded",
                Blend1D("Forward", {{0, clips::Idle()}, {.35f, clips::Walk(steps)}, {1, clips::Run(steps)}}))
            .To("Airborne")
            .IfNot("OnGround")
            .State("Airborne", clips::Jump())
            .To("Falling")
            .IfBelow("Jump", 0)
            .To("Grounded")
            .If("OnGround")
            .Over(.1f)
            .State("Falling", clips::Fall())
            .To("Grounded")
            .If("OnGround")
            .Over(.1f)
            .State("Smash", clips::RodeSmash())
            .EnteredBy("Action")
            .To("Grounded")
            .Build();
    });
}
