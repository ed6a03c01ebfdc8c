/*
 * Decides who may take over a parked object and tells the manager when the player's collider
 * enters or leaves its trigger. Entering stores the object's ID, then either starts the take-over
 * at once or shows the pick button, as the remote setting says; leaving undoes both.
 */
#include "character/forms/pickable_car_info.h"

#include "character/forms/transformation_animation_manager.h"
#include "core/remote/morvane_data_manager.h"
#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace {

// Without a switcher the hero counts as Robot, a form that may take over.
Players ActiveForm() {
    return TransformationAnimationManager::Instance
               ? TransformationAnimationManager::Instance->CurrentAcivePlayer
               : Players::Robot;
}

bool ShowsPickButton() { return MorvaneDataManager::Instance && RemoteData().DirectBtnorPanel == 1; }

}  // namespace

bool pickableCarinfo::CanTakeOver(Players form) {
    using enum Players;
    switch (form) {
        case Robot:
        case Car:
        case Lirra:
        case Crocodile:
        case Panther:
        case PickableCar:
        case PickableCarATV:
        case Wolf: return true;
        default: return false;
    }
}

// The flags are tested in this order, so the first one set wins; with none set the object is an
// ordinary car.
Players pickableCarinfo::TakeOverForm() const {
    if (isThisATVCar) return Players::PickableCarATV;
    if (isHelicopter) return Players::Helicopter;
    if (isWolf) return Players::Wolf;
    return Players::PickableCar;
}

void pickableCarinfo::OnTriggerEnter(Collider& other) {
    if (!other.Self().HasTag(tags::Player) || !CanTakeOver(ActiveForm())) return;
    GameManager* game = GameManager::Instance.Ptr();
    if (!game) return;
    // Stored before either branch, so the ID is already in place when the take-over is called.
    game->current_triggerCar_Id = ID;
    if (!ShowsPickButton()) {
        game->Pick_PickableEnv_Car_fun_Transformation();
        return;
    }
    if (!game->pickCar_button) return;
    game->pickCar_button->Show();
    if (Ref<Object> icon = game->pickCar_button->Find("Icon")) {
        if (Ref<Image> image = icon->Get<Image>()) image->SetSprite(PLayerIcon);
    }
}

void pickableCarinfo::OnTriggerExit(Collider& other) {
    if (!other.Self().HasTag(tags::Player) || !CanTakeOver(ActiveForm())) return;
    GameManager* game = GameManager::Instance.Ptr();
    // While a change runs, the ID and the button stay as they are.
    if (!game || game->isTransforming) return;
    game->current_triggerCar_Id = GameManager::NoTriggerCar;
    if (game->pickCar_button) game->pickCar_button->Hide();
}
