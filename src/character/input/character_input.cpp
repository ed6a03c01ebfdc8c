/*
 * Frames gather the buttons and physics steps spend them. `OnUpdate` latches presses and refreshes
 * the held buttons; `OnPhysicsStep` reads the axes, works out directions from the camera, fills
 * `inputModel`, hands it to the hub, turns the camera and then clears the latches. The order
 * within the step matters, since the model must be filled before the latches are emptied.
 */
#include "character/input/character_input.h"

#include <utility>

#include "character/camera/robot_camera_controller.h"
#include "character/hub/robot_controller.h"
#include "character/input/input_handler.h"
#include "platform/scene/object.h"

namespace Zorvik {

namespace {

// Ties a latched field, by pointer to member, to the button that sets it.
struct Latch {
    bool CharacterInput::*field;
    const char* button;
};

// Both the latching and the clearing walk this table, so a new latched button needs a row here,
// and also its own copy into the model in `OnPhysicsStep`.
constexpr Latch Latches[] = {
    {&CharacterInput::jumpInput, "Jump"},
    {&CharacterInput::ropeInput, "Rope"},
    {&CharacterInput::changeClothInput, "ChangeCloth"},
    {&CharacterInput::superKickInput, "SuperKick"},
    {&CharacterInput::fireTorchInput, "FireTorch"},
    {&CharacterInput::fireBallThrowInput, "FireThrow"},
    {&CharacterInput::flyingInput, "FlyingInput"},
    {&CharacterInput::torandoInput, "Tornado"},
    {&CharacterInput::thunderAttackInput, "ThunderAttack"},
    {&CharacterInput::sharkAttackInput, "SharkAttack"},
    {&CharacterInput::runAttackInput, "RunAttack"},
    {&CharacterInput::tornadoAttackInput, "TornadoAttack"},
    {&CharacterInput::WeatherEffectInput, "WeatherEffectInput"},
    {&CharacterInput::RunMizzileAttackInput, "RunMizzileAttackInput"},
    {&CharacterInput::RunAttractionAttackInput, "AttractionAttackInput"},
};

}  // namespace

void CharacterInput::ResetInputs() {
    for (const Latch& latch : Latches) this->*latch.field = false;
}

void CharacterInput::OnUpdate() {
    for (const Latch& latch : Latches) {
        // Only an unset latch is read again. If "Jump" goes down in one frame and a second frame
        // passes before the physics step, the second reading is false and would wipe out the
        // press.
        if (!(this->*latch.field)) this->*latch.field = InputHandler::GetButtonDown(latch.button);
    }
    // Held buttons are overwritten every frame, so a physics step sees the state of the latest
    // frame.
    fireInput = InputHandler::GetButton("Fire1");
    sprintInput = InputHandler::GetButton("Sprint");
    lazerInput = InputHandler::GetButton("LazerEye");
    hulksmashInput = InputHandler::GetButton("RodeSmash");
}

void CharacterInput::OnPhysicsStep() {
    horizontal = InputHandler::GetAxis("Horizontal");
    vertical = InputHandler::GetAxis("Vertical");
    upDown = InputHandler::GetAxis("UpDown");
    rightLeft = InputHandler::GetAxis("RightLeft");
    const float lookX = InputHandler::GetAxis("Mouse X");
    const float lookY = InputHandler::GetAxis("Mouse Y");
    // Replaces the stick's forward part only: a stick at horizontal 0.3 and vertical -0.5 gives
    // 0.3 and 1. It must come before the directions, the model and the camera call, which all use
    // the changed value.
    if (sprintInput && !fireInput) vertical = 1;

    // Without a camera both directions are zero, but the raw axes still reach the hub.
    const Vec3 cameraForward = camTrans ? camTrans->Forward() : Vec3(0);
    const Vec3 cameraRight = camTrans ? camTrans->Right() : Vec3(0);
    // With the camera looking along +z and its right along +x, horizontal 0.5 and vertical 1 give
    // (0.5, 0, 1), which is longer than 1.
    freeMovementDirection = cameraForward * vertical + cameraRight * horizontal;
    strafeMovementDirection = cameraForward;

    inputModel.freeMoveDirection = freeMovementDirection;
    inputModel.strafeMoveDirection = strafeMovementDirection;
    inputModel.horizontal = horizontal;
    inputModel.vertical = vertical;
    inputModel.upDown = upDown;
    inputModel.leftRight = rightLeft;
    inputModel.ropeInput = ropeInput;
    inputModel.jumpInput = jumpInput;
    inputModel.fireInput = fireInput;
    inputModel.lazerAttack = lazerInput;
    inputModel.sprintInput = sprintInput;
    inputModel.superKickInput = superKickInput;
    inputModel.rodeSmash = hulksmashInput;
    inputModel.changeClothInput = changeClothInput;
    inputModel.fireTorchInput = fireTorchInput;
    inputModel.fireBallThrowInput = fireBallThrowInput;
    inputModel.tornadoInput = torandoInput;
    inputModel.flyingInput = flyingInput;
    inputModel.tornadoAttack = tornadoAttackInput;
    inputModel.thunderAttack = thunderAttackInput;
    inputModel.sharkAttack = sharkAttackInput;
    inputModel.runAttack = runAttackInput;
    inputModel.WeatherEffect = WeatherEffectInput;
    inputModel.RunMizzileAttack = RunMizzileAttackInput;
    inputModel.Attraction_AttackBool = RunAttractionAttackInput;
    if (playerController) playerController->Input(inputModel);

    // Comes after the hub, so abilities act on the camera directions computed above, before this
    // step's look input turns it.
    if (kavrinCamera) kavrinCamera->RotateCamera(lookX, lookY, horizontal, vertical, rightLeft);
    // Runs even with no hub set, so presses are dropped rather than saved up for one that is set
    // later.
    ResetInputs();
}

}  // namespace Zorvik
