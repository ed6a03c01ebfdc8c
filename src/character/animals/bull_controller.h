// What a beast on the motor is steered by: the stick's "Horizontal" and "Vertical" each physics step, unless
// a leap holds the input. Letting go of every control clears it with `ResetBullInputs`.
#pragma once

#include "character/animals/anim_behaviour.h"

class BullController : public AnimBehaviour {
public:
    void ResetBullInputs();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
};
