#include "content/screens/play/play_screens.h"

#include "combat/aim/aim_lock_controller.h"
#include "content/screens/play/form_fan.h"
#include "content/screens/play/map_views.h"
#include "content/screens/play/play_dialogs.h"
#include "content/screens/play/status_hud.h"
#include "content/screens/quest/quest_screens.h"
#include "content/screens/theme.h"
#include "gameplay/hud/game_ui.h"
#include "gameplay/manager/game_manager.h"
#include "platform/scene/spawn.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

using namespace theme;

namespace {

// The quest's objective, under the row of bars and counts and the hints below them, and clear of the
// crosshair.
constexpr Place NavigationPlace{anchor::Top, {0, -218}, {620, 72}};

}  // namespace

// The tree, which the rules switch piece by piece:
//   PlayUi                     MasterUserInterface
//     Controls (canvas)        AllControls
//       PlayerControls         AllPlayerControls, which holds each form's own controls
//     Hud (canvas)             UserInterface, faded while the big map is open
//       Status                 HudCanvas: bars, coins, pause, flashes
//       PlayerInterface        crosshairs and the form switcher
//       Navigation             NavigationInterface
//     Indicators (canvas)      IndicatorCanvas
//     MapCanvas (canvas)       the mini map
//     Screens, Dialogs         the big map, the death overlay, pause, failed, the loaders, and the
//                              story's: the call, the skip offers, the passed screen, the advert windows
PlayScreens AddPlayScreens(GameManager& manager, GameUI& map, const PlayScreenParts& parts) {
    PlayScreens result;
    Object& master = AddObject("PlayUi");
    Object& controls = AddCanvas(master, "Controls", Tier::Controls);
    Object& playerControls = AddWidget(controls, "PlayerControls").Self();
    Object& hud = AddCanvas(master, "Hud", Tier::Hud);
    Object& status = AddWidget(hud, "Status").Self();
    Object& player = AddWidget(hud, "PlayerInterface").Self();
    Object& navigation = AddPlaced(hud, "Navigation", NavigationPlace);
    Object& indicators = AddCanvas(master, "Indicators", Tier::Hud);
    Object& mapCanvas = AddCanvas(master, "MapCanvas", Tier::Hud);
    Object& screens = AddCanvas(master, "Screens", Tier::Screen);
    Object& dialogs = AddCanvas(master, "Dialogs", Tier::Dialog);

    manager.MasterUserInterface = master;
    manager.AllControls = controls;
    manager.AllPlayerControls = playerControls;
    manager.UserInterface = hud;
    manager.HudCanvas = status;
    manager.PlayerInterface = player;
    manager.NavigationInterface = navigation;
    manager.IndicatorCanvas = indicators;
    manager.MapCanvas = mapCanvas;
    map.canvasesToDisable = {hud.Add<CanvasGroup>()};

    result.playerControls = playerControls;
    result.robot = AddRobotControls(playerControls);
    manager.SprintButton = result.robot.sprint;
    manager.ShootButton = result.robot.fire;
    manager.JumpButton = result.robot.jump->Self();
    manager.JumpButtonSprite = result.robot.jump->Self();

    AddStatusHud(status, dialogs, manager, result);
    AddFormFan(player, parts.forms, result);
    result.attacks = AddAttackFan(*result.robot.root, *result.formSwitcher);
    result.weapons = AddWeaponSwitch(*result.robot.root);
    result.charges = AddChargeGauges(*result.robot.root);
    AddMapViews(mapCanvas, screens, AddObject("MapWorld"), map, manager, parts);
    AddPlayDialogs(screens, dialogs, manager);
    result.quest = AddQuestScreens(manager, {hud, status, navigation, screens, dialogs});
    ClearTheWayFor(manager,
                   {result.formSwitcher->Find("Fan"), result.attacks.groundFan, result.attacks.flightFan});
    return result;
}

PlayScreens AddPlayControls(const std::vector<FormChoice>& forms) {
    PlayScreens result;
    Object& master = AddObject("PlayUi");
    Object& controls = AddCanvas(master, "Controls", Tier::Controls);
    Object& hud = AddCanvas(master, "Hud", Tier::Hud);
    result.playerControls = AddWidget(controls, "PlayerControls").Self();
    result.robot = AddRobotControls(*result.playerControls);
    AddCrossHairs(*result.robot.root, result);
    AddFormFan(AddWidget(hud, "PlayerInterface").Self(), forms, result);
    result.attacks = AddAttackFan(*result.robot.root, *result.formSwitcher);
    result.weapons = AddWeaponSwitch(*result.robot.root);
    result.charges = AddChargeGauges(*result.robot.root);
    return result;
}

void HandToAimAssist(const PlayScreens& screens, AimLockController& aim) {
    aim.normalCrossHair = screens.normalCrossHair;
    aim.lockedCrossHair = screens.lockedCrossHair;
    aim.lockedCrossHairImage = screens.lockedCrossHair->Get<Image>();
}
