// The touch controls and the hero's cameras: what the manager lets go of, switches and turns.
#include "platform/input/controls.h"

#include "character/animals/bull_controller.h"
#include "character/forms/transformation_animation_manager.h"
#include "combat/robot_form/custom_robot_attacks.h"
#include "gameplay/manager/game_manager.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

void GameManager::DisconnectStickyInput() {
    if (ShootButton) ShootButton->LetGo();
    if (SprintButton) SprintButton->LetGo();
}

// So that no stick, pad or button stays held once the controls are put away.
void GameManager::DisableAllAxis() {
    TouchButton::disableButtonAxis();
    Controls::ReleaseAll();
    // The beasts on the motor keep their last input until they read the stick again.
    if (TransformationAnimationManager::Instance) {
        for (const PlayersData& form : TransformationAnimationManager::Instance->PlayerData) {
            if (!form.PlayerModel) continue;
            if (const Ref<BullController> beast = form.PlayerModel->Get<BullController>())
                beast->ResetBullInputs();
        }
    }
}

void GameManager::PlayerCamera_OnOff(bool isOn) {
    if (TransformationAnimationManager::Instance) {
        for (const PlayersData& form : TransformationAnimationManager::Instance->PlayerData) {
            if (form.PlayerCamera) form.PlayerCamera->Hide();
        }
        const PlayersData& active = TransformationAnimationManager::Active();
        if (active.PlayerCamera) active.PlayerCamera->SetActive(isOn);
    }
    if (skyCloude) skyCloude->SetActive(isOn);
}

// Only the robot turns, and only toward what the quest asks of it next.
void GameManager::ResetCamera() {
    if (!OnQuest || !TransformationAnimationManager::Instance) return;
    if (TransformationAnimationManager::Instance->CurrentAcivePlayer != Players::Robot) return;
    for (const Ref<Object>& target : {QuestObject, QuestStarterObject, QuestDeliveryObject}) {
        if (target && target->IsActive()) return RotateTowardEnemies(*target);
    }
}

void GameManager::RotateTowardEnemies(Object& rotateToTransform) {
    if (!TransformationAnimationManager::Instance) return;
    if (const Ref<Object>& model = TransformationAnimationManager::Active().PlayerModel)
        model->LookAt(rotateToTransform.Position());
}

// Freezes a car form in place during calls, cut scenes and dialogues, and lets it go afterwards.
void GameManager::MakeRigidBodyOnOff(bool onOff) {
    if (!TransformationAnimationManager::Instance) return;
    const Players form = TransformationAnimationManager::Instance->CurrentAcivePlayer;
    if (form != Players::Car && form != Players::PickableCar && form != Players::PickableCarATV) return;
    if (CarStopCollider) CarStopCollider->SetActive(onOff);
    if (const Ref<Object>& model = TransformationAnimationManager::Active().PlayerModel) {
        if (Ref<Rigidbody> body = model->Get<Rigidbody>()) body->SetKinematic(onOff);
    }
}

void GameManager::EndTornado_fun() {
    if (PlayerTornado) PlayerTornado->Hide();
    if (CustomRobotAttacks::Instance) CustomRobotAttacks::Instance->EndTornadoEffect();
}

void GameManager::DisbaleButtonsInput() { OnDisableAbility.Raise(); }
