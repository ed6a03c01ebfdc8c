// Turns the on-screen controls into one `InputModel` a physics step and hands it to the hub, then turns the
// camera. Buttons that start an action are latched every frame and used up by the next physics step, so a
// tap acts exactly once however frames and steps fall; held buttons and the axes are read as they are.
//
// Holding "Sprint" without "Fire1" pushes the stick all the way forward.
#pragma once

#include "character/input/input_model.h"
#include "platform/scene/component.h"

namespace Zorvik {

class RobotCameraController;
class RobotController;

class CharacterInput : public Component {
public:
    Ref<RobotController> playerController;
    // The player camera, whose forward and right the stick steers along.
    Ref<Object> camTrans;
    InputModel inputModel;

    // Latched: set by a press in any frame, cleared after the next physics step.
    bool jumpInput = false;
    bool ropeInput = false;
    bool changeClothInput = false;
    bool superKickInput = false;
    bool fireTorchInput = false;
    bool fireBallThrowInput = false;
    bool flyingInput = false;
    bool torandoInput = false;
    bool thunderAttackInput = false;
    bool sharkAttackInput = false;
    bool runAttackInput = false;
    bool tornadoAttackInput = false;
    bool WeatherEffectInput = false;
    bool RunMizzileAttackInput = false;
    bool RunAttractionAttackInput = false;

    // Held, read each frame.
    bool fireInput = false;
    bool sprintInput = false;
    bool lazerInput = false;
    bool hulksmashInput = false;

    // This physics step's axes and directions.
    float horizontal = 0;
    float vertical = 0;
    float upDown = 0;
    float rightLeft = 0;
    Vec3 freeMovementDirection{0};
    Vec3 strafeMovementDirection{0};

    // Turned after each hand-over; nothing turns while it is unset.
    Ref<RobotCameraController> kavrinCamera;

    // Forgets every latched press.
    void ResetInputs();

private:
    void OnUpdate() override;
    void OnPhysicsStep() override;
};

}  // namespace Zorvik
