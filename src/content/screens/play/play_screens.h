// The open world's screens: the touch controls with their keys, the heads-up display (health, stamina,
// coins, crosshairs, hints), the mini map and the big map with their cameras, the form switcher, and the
// pause, death and failed screens with the loaders. The city scene calls `AddPlayScreens` once, after it
// has made the gameplay manager and the map controller, and hands the result to the forms' rigs:
//
//     GameUI& map = world.AddChild("Map").Add<GameUI>();
//     const PlayScreens screens = AddPlayScreens(manager, map, {.mapPicture = plan.picture, .forms = {...}});
//     HandToAimAssist(screens, aim);
#pragma once

#include <vector>

#include "character/forms/players.h"
#include "content/screens/play/attack_fan.h"
#include "content/screens/play/charge_gauges.h"
#include "content/screens/play/robot_controls.h"
#include "content/screens/play/weapon_switch.h"
#include "content/screens/quest/quest_screens.h"
#include "content/screens/theme/labels.h"
#include "platform/render/texture.h"

class AimLockController;
class Button;
class GameManager;
class GameUI;
class Image;

// A form that the switcher's fan offers.
struct FormChoice {
    Players form;
    std::string label;
    theme::Symbol icon;
};

struct PlayScreenParts {
    // The city's baked map picture, seen from above with north (+z) at the top.
    TexturePtr mapPicture;
    // The ground that the picture covers, in metres, and where its middle lies. The plane lies under the
    // city, where only the map cameras see it.
    Vec2 mapSize{660, 660};
    Vec3 mapCentre{0, -40, 0};
    // In the order of the fan, which opens on Tab; each takes the next digit key.
    std::vector<FormChoice> forms;
};

struct PlayScreens {
    // Where every form's own controls go; the switcher shows the active form's alone.
    Ref<Object> playerControls;
    RobotControls robot;
    // The robot's fighting controls, among its own: the attacks' fans, the weapon switch and the charges.
    AttackFan attacks;
    WeaponSwitch weapons;
    ChargeGauges charges;
    // The active form's button that opens the choice of forms.
    Ref<Object> formSwitcher;
    // One for each form choice, in order, to carry a `ButtonEvent_Transformation`.
    std::vector<Ref<Button>> formButtons;
    Ref<Object> normalCrossHair;
    Ref<Object> lockedCrossHair;
    // Shown only when stamina is on: the bar with its fill, and the panel with its two answers.
    Ref<Object> staminaBar;
    Ref<Image> staminaFill;
    Ref<Object> staminaPanel;
    Ref<Button> staminaWatchAdvert, staminaLater;
    QuestScreens quest;
};

PlayScreens AddPlayScreens(GameManager& manager, GameUI& map, const PlayScreenParts& parts);
// The touch controls alone, for a scene with no gameplay manager (the training yard): the robot's controls
// with its crosshairs, attack fan, weapon switch and charges, and the form switcher with `forms`. The tree is
// the same as the city's, from "PlayUi" down; the heads-up display, the maps and the dialogs are left out.
PlayScreens AddPlayControls(const std::vector<FormChoice>& forms);

void HandToAimAssist(const PlayScreens& screens, AimLockController& aim);
