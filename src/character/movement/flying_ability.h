// Free flight, toggled by the "FlyingInput" button: it starts only from the ground, turns gravity off and
// swaps the heads-up buttons, and flies the hero along the camera-relative stick direction, up and down by
// the "UpDown" axis ("isFlying"). The same button, the event bus's end-flying notification or death end it.
#pragma once

#include <vector>

#include "character/hub/character_ability.h"

namespace Zorvik {

class FlyingAbility : public CharacterAbility {
public:
    bool isFlying = false;
    // Metres a second at a full push of the stick.
    float flyingMovementSpeed = 0;
    // The flight button's press in this physics step.
    bool flyInput = false;
    // The "UpDown" axis of this physics step.
    float up = 0;
    // Metres a second up at a full push of "UpDown".
    float upDownSpeed = 0;
    // Heads-up objects shown while flying, and those shown while not.
    std::vector<Ref<Object>> buttonToTurnOn;
    std::vector<Ref<Object>> buttonToTurnOff;

    // Shows the heads-up objects of flight or of the ground, and turns gravity off while flying.
    void AttiveDeactiveButton(bool flying);
    // Ends a flight from outside.
    void HardEndFlying();

    void InitAbility(RobotController& controller) override;
    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override;

private:
    void OnDestroy() override;

    bool MayTakeOff() const;
};

}  // namespace Zorvik
