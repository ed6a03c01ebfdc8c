/*
 * Wires ready-made humanoid clips into a state machine, giving the two punches an extra event on
 * the way. Idle and walking switch on triggers, while the blows and the flinch fall back to idle
 * by themselves.
 */
#include "content/clips/humanoid/boxing.h"

#include "content/clips/humanoid/attacks.h"
#include "content/clips/humanoid/fighting.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/models/kit/built_once.h"

namespace {

// The fists' clips with the moment that each lands, in seconds.
ClipPtr Landing(const ClipPtr& swing, float impact) {
    // Copied first because `Raise` changes the clip that it is called on; other users of `swing`
    // must not get this event.
    auto clip = std::make_shared<Clip>(*swing);
    clip->Raise(impact, controllers::BlowEvent);
    return clip;
}

}  // namespace

AnimatorControllerPtr controllers::Boxer() {
    return BuiltOnce([] {
        // Each `If` belongs to the `To` before it. A `To` without one needs no trigger.
        return ControllerBuilder()
            .Trigger("Walk")
            .Trigger("Idle")
            .State("Idle", clips::Idle())
            .To("Walk")
            .If("Walk")
            .State("Walk", clips::Walk())
            .To("Idle")
            .If("Idle")
            .State("Jab", Landing(clips::Jab(), .16f))
            .EnteredBy("Jab")
            .To("Idle")
            .State("Cross", Landing(clips::Cross(), .23f))
            .EnteredBy("Cross")
            .To("Idle")
            .State("Flinch", clips::Flinch())
            .EnteredBy("Flinch")
            .To("Idle")
            .State("Die", clips::Die())
            .EnteredBy("Die")
            .To("Lie")
            .State("Lie", clips::Lie())
            .Build();
    });
}
