// The special attacks: one button, on R, that opens a fan of them all, each held down as long as its finger
// stays and on a key of its own (the digits, then T, Y, U and I). In flight a second button on the same key
// opens the few that work in the air, on the same keys. Opening either fan closes the forms' fan, and the
// forms close it. The hero's heads-up buttons show the ground's button only on the ground and the flight's
// only in flight. In the tornado form, which hides them both, the switchers' place holds the tornado's own
// button, on the tornado's key, which ends it.
//
//     const AttackFan fan = AddAttackFan(robotControls, *screens.formSwitcher);
//     smash.RodeSmash_button = fan.Find("RodeSmash")->Self();
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/ref.h"

class Object;
class TouchButton;

struct AttackFan {
    Ref<Object> groundSwitcher, flightSwitcher;
    // The fans themselves, which the switchers open and close.
    Ref<Object> groundFan, flightFan;
    // Every attack of the ground's fan, in its order, each named for the button that it publishes; then
    // those of the flight's fan.
    std::vector<Ref<TouchButton>> buttons, flightButtons;
    // Hidden; for the tornado form to show while it lasts.
    Ref<TouchButton> endTornado;

    // The button of that name in the ground's fan, or in the flight's; or none.
    Ref<TouchButton> Find(std::string_view button, bool inFlight = false) const;
};

AttackFan AddAttackFan(Object& parent, Object& formSwitcher);
