#include "content/scenes/tutorial/tutorial_scene_hero.h"

#include <array>

#include "character/buttons/handle_game_play_buttons.h"
#include "character/forms/button_event_transformation.h"
#include "combat/robot_form/ammo_counter.h"
#include "combat/robot_form/character_combat_controller.h"
#include "combat/specials/area/area_attacks.h"
#include "combat/specials/beams/attraction_attack.h"
#include "combat/specials/beams/super_kick_ability.h"
#include "combat/specials/elements/fire_ball_ability.h"
#include "combat/specials/elements/run_mizzile_attack.h"
#include "combat/specials/elements/weather_change_effect.h"
#include "combat/weapons/character_inventory.h"
#include "content/scenes/city/form_rig.h"
#include "content/scenes/city/form_transitions.h"
#include "content/scenes/tutorial/lessons.h"
#include "content/scenes/tutorial/training_yard.h"
#include "content/screens/play/play_screens.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "platform/input/on_screen/on_screen_control.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/math/rotation.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"

namespace {

constexpr Vec2 AttacksOffset{-112, -280}, AttacksSize{64, 64};

struct YardForm {
    Players form;
    PlayersData (*build)(const FormRigParts&);
};

// The robot first: it is the form that the yard starts in. The crocodile has no lesson; the step machine
// only keeps it beside the hero.
constexpr std::array YardForms{
    YardForm{Players::Robot, BuildRobotRig}, YardForm{Players::Lirra, BuildLirraRig},
    YardForm{Players::Car, BuildCarRig},     YardForm{Players::Crocodile, BuildCrocodileRig},
    YardForm{Players::Eagel, BuildEagleRig}, YardForm{Players::FlyingRobot, BuildFlyingRobotRig},
};

void Hide(const Ref<Object>& object) {
    if (object) object->Hide();
}

// What a form's controls hold beside its buttons, and stays: the unseen look pad and the crosshairs.
bool StaysShown(const Object& child) { return child.Name() == "Mouse X" || child.Name() == "CrossHairs"; }

// A widget that only holds others, as the jet robot's controls sit in a holder of their own.
bool OnlyHolds(const Object& object) {
    return object.ChildCount() > 0 && !object.Get<Image>() && !object.Get<OnScreenControl>() &&
           !object.Get<Button>();
}

// Every control of the form starts hidden; each lesson shows its own.
void HideControlsIn(Object& holder, const Ref<Object>& keep) {
    for (Object* child : std::vector(holder.Children())) {
        if (StaysShown(*child) || child == keep.Ptr()) continue;
        if (OnlyHolds(*child))
            HideControlsIn(*child, keep);
        else
            child->Hide();
    }
}

void HideControls(const PlayersData& record, const Ref<Object>& keep = {}) {
    if (record.PlayerControles) HideControlsIn(*record.PlayerControles, keep);
}

// The attacks' fan stands open, with each attack hidden until its lesson; its own opener and the flight's
// are not needed, and nothing else shows the fan's switcher but the yard.
void OpenTheFans(const PlayScreens& screens, const Object& robot) {
    robot.Get<Zorvik::HandleGamePlayButtons>()->Disable();
    // Lower than in the city, so that an attack's arrow clears the skip button and the clock in the corner.
    Widget::Of(*screens.attacks.groundSwitcher).Pin(anchor::TopRight, AttacksOffset, AttacksSize);
    screens.attacks.groundSwitcher->Show();
    screens.attacks.groundFan->Show();
    Hide(screens.attacks.groundSwitcher->Find("Attacks"));
    for (const Ref<TouchButton>& attack : screens.attacks.buttons) attack->Self().Hide();
    // The forms' fan too: picking a form would close it, so it opens again at once.
    const Ref<Object> fan = screens.formSwitcher->Find("Fan");
    fan->Show();
    Hide(screens.formSwitcher->Find("Forms"));
    for (const Ref<Button>& button : screens.formButtons) {
        button->Self().Hide();
        button->OnClick.Bind(*fan, &Object::Show);
        button->Self().Get<ButtonEvent_Transformation>()->isGamePlay = false;
    }
}

// The kit's abilities sit on the rig or on a child of their own.
template <class Ability>
Ability& On(const Object& rig) {
    return *rig.GetInTree<Ability>(Search::All);
}

// The specials teach themselves in the yard: each tells the lessons when it starts and takes its own button
// out of play once it has been used.
void TeachTheSpecials(const Object& robot, const PlayScreens& screens) {
    const auto button = [&](std::string_view name) {
        return Ref<Object>(screens.attacks.Find(name)->Self());
    };
    auto& kick = On<Zorvik::SuperKickAbility>(robot);
    kick.isTutorial = true;
    kick.ThunderAttack_Button = button("SuperKick");
    const auto area = [&]<class Attack>(Attack& attack, std::string_view name) {
        attack.isTutorial = true;
        attack.attackButton = button(name);
    };
    area(On<Zorvik::RodeSmashAbility>(robot), "RodeSmash");
    area(On<Zorvik::ThunderAttackAbility>(robot), "ThunderAttack");
    area(On<Zorvik::SharkAttackAbility>(robot), "SharkAttack");
    area(On<Zorvik::TornadoAttackAbility>(robot), "TornadoAttack");
    area(On<Zorvik::RunAttckAbility>(robot), "RunAttack");
    auto& fireBall = On<Zorvik::FireBallAbility>(robot);
    fireBall.istutorial = true;
    fireBall.Fireball_btn = button("FireThrow");
    On<AttractionAttack>(robot).IsTutorial_scen = true;
    On<Zorvik::WeatherChangeEffect>(robot).IsTutorial_scen = true;
    On<Zorvik::RunMizzileAttack>(robot).IsTutorial_scen = true;
}

}  // namespace

void AddYardHero(TutorialManager& manager, const PlayScreens& screens, const TrainingYard& yard) {
    const FormRigParts parts{screens};
    const Quat facing = Euler({0, yard.heroYaw, 0});
    for (const YardForm& entry : YardForms) {
        PlayersData& record = manager.PlayerData[static_cast<int>(entry.form)];
        record = entry.build(parts);
        record.PlayerModel->SetPosition(yard.heroStart).SetRotation(facing);
        HideControls(record, entry.form == Players::Robot ? screens.attacks.groundSwitcher : Ref<Object>());
        if (entry.form == Players::Robot) continue;
        Hide(record.PlayerModel);
        Hide(record.PlayerCamera);
        Hide(record.PlayerControles);
    }
    const FormChangeEffects change = AddFormTransitions(manager.PlayerData);
    manager.Start_VFX = change.start;
    manager.Mid_VFX = change.middle;
    manager.End_VFX = change.end;
    manager.TransformationParticles = change.arrival;

    const Object& robot = *manager.PlayerData[static_cast<int>(Players::Robot)].PlayerModel;
    OpenTheFans(screens, robot);
    TeachTheSpecials(robot, screens);
    manager.TPI = robot.Get<Zorvik::CharacterInventory>();
    const Object& jet = *manager.PlayerData[static_cast<int>(Players::FlyingRobot)].PlayerModel;
    if (const Ref<CharacterCombatController> combat = jet.Get<CharacterCombatController>())
        combat->isTutorial = true;
    const auto ammo =
        manager.PlayerData[static_cast<int>(Players::FlyingRobot)].PlayerControles->GetAllInTree<AmmoCounter>(
            Search::All);
    if (!ammo.empty()) manager.AmmoCounterWindow = ammo.front();
    // The ammunition window is the jet robot's own, which its kit shows and hides.
    manager.TutorialActive = true;
}
