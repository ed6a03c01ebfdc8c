/*
 * Keeps one table of the city's forms, which pairs each form with the function that builds its rig
 * and says whether the fan offers it. The fan's choices and their keys are both worked out from
 * that table, so a row's place decides its place in the fan and its key. AddForms runs every
 * builder once, files each record in the switcher under the form's number, hides all but the
 * robot, and adds the transitions when the records are complete.
 */
#include "content/scenes/city/city_forms.h"

#include <algorithm>

#include "character/forms/transformation_animation_manager.h"
#include "combat/aim/aim_lock_controller.h"
#include "content/scenes/city/city_scene.h"
#include "content/scenes/city/form_transitions.h"
#include "content/screens/play/form_fan.h"
#include "gameplay/hud/game_ui.h"
#include "platform/render/camera.h"
#include "platform/scene/spawn.h"

const std::vector<CityForm>& CityForms() {
    using enum Players;
    // Made on the first call and shared afterwards. The last four rows leave inFan false, so they
    // get a rig but no choice in the fan.
    static const std::vector<CityForm> forms = {
        {Robot, BuildRobotRig, true, "Robot", "smart_toy"},
        {FlyingRobot, BuildFlyingRobotRig, true, "Jet robot", "rocket_launch"},
        {Car, BuildCarRig, true, "Car", "directions_car"},
        {ScifiBike, BuildScifiBikeRig, true, "Hover bike", "two_wheeler"},
        {Lirra, BuildLirraRig, true, "Lirra", "bolt"},
        {Panther, BuildPantherRig, true, "Panther", "pets"},
        {Crocodile, BuildCrocodileRig, true, "Crocodile", "water"},
        {Snake, BuildSnakeRig, true, "Snake", "gesture"},
        {BearWolf, BuildBearWolfRig, true, "Bear wolf", "forest"},
        {Eagel, BuildEagleRig, true, "Eagle", "flight"},
        {Dragon, BuildDragonRig, true, "Dragon", "whatshot"},
        {PickableCar, BuildPickableCarRig},
        {PickableCarATV, BuildPickableCarATVRig},
        {Helicopter, BuildHelicopterRig},
        {Wolf, BuildWolfRig},
    };
    return forms;
}

std::vector<FormChoice> FanChoices() {
    std::vector<FormChoice> choices;
    for (const CityForm& entry : CityForms()) {
        if (entry.inFan) choices.push_back({entry.form, entry.label, entry.icon});
    }
    return choices;
}

KeyCode FanKeyOf(Players form) {
    const std::vector<FormChoice> fan = FanChoices();
    // The place is counted among the fan's forms: the car comes third and gets FanKey(2), while
    // the helicopter is not found and gets an empty KeyCode.
    const auto at = std::ranges::find(fan, form, &FormChoice::form);
    return at == fan.end() ? KeyCode() : FanKey(int(at - fan.begin()));
}

namespace {

void Hide(const Ref<Object>& object) {
    if (object) object->Hide();
}

}  // namespace

TransformationAnimationManager& AddForms(const FormRigParts& parts, GameUI& map, AimLockController& aim) {
    auto& switcher = AddObject("Forms").Add<TransformationAnimationManager>();
    for (const CityForm& entry : CityForms()) {
        PlayersData& record = switcher.PlayerData[static_cast<int>(entry.form)];
        record = entry.build(parts);
        if (entry.form == Players::Robot) continue;
        Hide(record.PlayerModel);
        Hide(record.PlayerCamera);
        Hide(record.PlayerControles);
    }
    const PlayersData& robot = switcher.PlayerData[static_cast<int>(Players::Robot)];
    map.player = robot.PlayerModel;
    map.camera = robot.PlayerCamera;
    aim.currentPlayer = robot.PlayerModel;
    // The robot's camera is followed without a check, so its builder must fill in PlayerCamera
    // with an object that carries a Camera.
    aim.currentPlayerCamera = robot.PlayerCamera->Get<Camera>();
    AddFormTransitions(switcher);
    return switcher;
}
