/*
 * Swaps the hero for a tornado and back, on a charge counted in seconds. The fixed step handles
 * the button first, then drains or refills the charge, and last copies the state to the hub.
 * StartTornado and EndTornado both go through ActiveDeactiveButton, which keeps the models, the
 * tornado and the buttons opposite to each other. An event on the bus can also end the form
 * between steps.
 */
#include "combat/specials/elements/tornado_ability.h"

#include <algorithm>

#include "character/hub/robot_controller.h"
#include "core/events/event_manager.h"
#include "platform/math/rotation.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"

namespace Zorvik {

void TornadoAbility::InitAbility(RobotController& controller) {
    CharacterAbility::InitAbility(controller);
    // torandoTimer must be set above 5 before this runs, or the charge can never pass StartCharge.
    tornadoLocalTimer = torandoTimer;
    EventManager::endTornadoEvent.Add(*this, &TornadoAbility::HardEndTornado);
}

void TornadoAbility::OnDestroy() {
    // Pairs with the Add in InitAbility, so that the bus does not call a component that is gone.
    EventManager::endTornadoEvent.Remove(*this, &TornadoAbility::HardEndTornado);
}

bool TornadoAbility::ChangeDoAction() const {
    const RobotController& hub = *playerController;
    return tornadoLocalTimer > StartCharge && !hub.customAction && hub.isGrounded && !hub.isDead;
}

void TornadoAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    RobotController& hub = *playerController;
    tornadoInput = hub.actualInput.tornadoInput;
    if (tornadoInput) {
        // Ending needs no check, while starting must pass ChangeDoAction.
        if (isDoingTornado) {
            EndTornado();
        } else if (ChangeDoAction()) {
            StartTornado();
        }
    }
    if (isDoingTornado) {
        tornadoLocalTimer -= hub.delta;
        if (tornadoLocalTimer < EmptyCharge) EndTornado();
        if (tornadoPower) {
            tornadoPower->SetRotation(tornadoPower->Rotation() * AngleAxis(hub.delta * SpinSpeed, axis::Up));
        }
    } else {
        tornadoLocalTimer = std::min(tornadoLocalTimer + hub.delta, torandoTimer);
    }
    // Written last, so the hub sees a start or an end in the same step.
    hub.isTornadoActive = isDoingTornado;
}

void TornadoAbility::StartTornado() {
    isDoingTornado = true;
    ActiveDeactiveButton(true);
    EventManager::DoFireOnTornadoValueChange(true);
}

void TornadoAbility::EndTornado() {
    isDoingTornado = false;
    ActiveDeactiveButton(false);
    EventManager::DoFireOnTornadoValueChange(false);
}

void TornadoAbility::HardEndTornado() {
    isDoingTornado = false;
    EndTornado();
    // This call can come outside the fixed step, so the hub's flag is cleared here and not left
    // for the next step.
    if (playerController) playerController->isTornadoActive = false;
}

void TornadoAbility::ActiveDeactiveButton(bool isT) {
    if (tornadoPower) tornadoPower->SetActive(isT);
    for (const Ref<Model>& model : actualPlayer) {
        if (model) model->SetEnabled(!isT);
    }
    for (const Ref<Object>& button : buttonToTurnOn) {
        if (button) button->SetActive(isT);
    }
    for (const Ref<Object>& button : buttonToTurnOff) {
        if (button) button->SetActive(!isT);
    }
}

void TornadoAbility::OnDead() {
    if (isDoingTornado) EndTornado();
}

}  // namespace Zorvik
