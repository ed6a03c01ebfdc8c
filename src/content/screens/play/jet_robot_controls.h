// The jet robot's own touch controls: the stick and the look pad; under the right thumb the rifle, jump,
// melee and sprint, with the kick that shows only near something kickable; the attacks' fan on R, which holds
// the moves that cost energy and the cinematic attacks; the switch of the kit's guns on Q, and the ammunition
// window with its own trigger, which shows while a gun is up; under the switch, Guns opens the carousel of
// guns. One object, the form's `PlayerControles`.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/ref.h"

class Object;
class Button;
class Text;
class TouchButton;
class TouchPad;

struct JetRobotControls {
    Ref<Object> root;
    Ref<TouchPad> lookPad;
    Ref<TouchButton> jump, rifle, melee, sprint, kick, switchGun;
    Ref<Button> openGuns;
    // The fan of attacks, by the combat controller's operation each calls, and the button that opens it,
    // which the tornado's end takes the place of; the tornado's two buttons.
    Ref<Object> attacksFan, attacksSwitcher;
    std::vector<Ref<TouchButton>> attacks;
    Ref<TouchButton> tornadoOn, tornadoOff;
    // The window and its counts.
    Ref<Object> ammoWindow;
    Ref<Text> magazine, reserve;

    Ref<TouchButton> Attack(std::string_view name) const;
};

// `formSwitcher` is the play screens' button of forms: its fan and this fan close each other.
JetRobotControls AddJetRobotControls(Object& parent, Object& formSwitcher);
