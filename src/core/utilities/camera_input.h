// Keeps the shooter kit's camera still while its object is hidden: put it on a panel's opposite, the play's
// own controls, so that a covering screen stops the look pad as it hides them.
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
