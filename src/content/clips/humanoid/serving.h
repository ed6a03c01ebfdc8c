// The food stand's saleswoman: she holds a bowl over the counter, and hands it over when the hero is served.
//
//     vendor.Add<Animator>(controllers::SalesWoman());
//     vendor.Get<Animator>()->SetTrigger("GiveHealth");
#pragma once

#include "platform/animation/clip.h"
#include "platform/animation/controller_builder.h"

namespace clips {

// Forearms level in front of her, where the bowl sits on her hands, with a glance along the street now and
// then.
ClipPtr HoldBowl();
// She leans forward and reaches out with the bowl, holds it there a moment and draws back, ending as
// `HoldBowl` starts.
ClipPtr HandOverBowl();

}  // namespace clips

namespace controllers {

// The state "Hold", and "HandOver" entered by the trigger "GiveHealth"; back to holding when it is done.
AnimatorControllerPtr SalesWoman();

}  // namespace controllers
