// Keeps the shooter kit's camera still while its object is hidden. Put it on the play's controls: a screen
// that hides them stops the look pad too.
#pragma once

#include "platform/kits/shooter/third_person_input.h"

class hideUi : public Component {
public:
    Ref<ThirdPersonInput> TPI;

private:
    void OnEnable() override { Halt(false); }
    void OnDisable() override { Halt(true); }
    void Halt(bool halted) {
        if (TPI) TPI->HaltCameraInput = halted;
    }
};
