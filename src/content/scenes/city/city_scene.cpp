#include "content/scenes/city/city_scene.h"

#include "character/forms/transformation_animation_manager.h"
#include "character/movement/free_movement_ability.h"
#include "character/movement/stamina_handler.h"
#include "character/rope/tweener.h"
#include "combat/aim/aim_lock_controller.h"
#include "content/city/city.h"
#include "content/models/kit/built_once.h"
#include "content/population/foes_placement.h"
#include "content/population/population.h"
#include "content/scenes/city/city_forms.h"
#include "content/screens/board/mission_board.h"
#include "content/screens/board/quest_marks.h"
#include "content/screens/board/route.h"
#include "content/screens/guides/gun_guide.h"
#include "content/screens/guides/panther_guide.h"
#include "content/screens/play/play_screens.h"
#include "content/screens/theme.h"
#include "content/services/sound.h"
#include "content/story/story.h"
#include "core/layers.h"
#include "gameplay/hud/game_ui.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/missions/map_mission_manager.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/spawn.h"

namespace {

// What the hero turns to just after the city loads: up the avenue, towards the towers.
constexpr Vec3 FirstLook{0, 20, 200};

AimLockController& AddAimAssist(const PlayScreens& screens) {
    auto& aim = AddObject("AimAssist").Add<AimLockController>();
    aim.targetLayers = LayerMask{layers::Ground, layers::Buildings, layers::Props, layers::Characters};
    HandToAimAssist(screens, aim);
    return aim;
}

// Shown only when stamina is switched on: the bar, the hint under it, and the panel when the robot runs out.
void AddStamina(const PlayScreens& screens, const PlayersData& robot) {
    AddObject("Stamina", [&](Object& object) {
        auto& stamina = object.Add<StaminaHandler>();
        stamina.StaminaBar = screens.staminaBar;
        stamina.UIImage = screens.staminaFill;
        stamina.Panel = screens.staminaPanel;
        stamina.Tpi = robot.PlayerModel->Get<Zorvik::FreeMovementAbility>();
        stamina.StaminaBarThumb =
            theme::AddToast(*screens.staminaBar, "StaminaHint", "directions_run",
                            "Let go of sprint now and then: the bar fills again as you walk.", 4,
                            {anchor::Bottom, {0, -60}, {360, 0}});
        screens.staminaWatchAdvert->OnClick.Bind(stamina, &StaminaHandler::Watch_RewardedAd);
        screens.staminaLater->OnClick.Bind(stamina, &StaminaHandler::PanelOff);
    });
}

}  // namespace

void BuildCityScene() {
    // Range spheres, sensors and station triggers listen for the hero and for cars; against the streets,
    // buildings, props and each other they would only be paired and tested every step.
    Physics::IgnoreLayers(layers::Zone, LayerMask{layers::Zone, layers::Ground, layers::Buildings,
                                                  layers::Props, layers::Edge, layers::Map});
    AddObject("City", city::BuildCity);
    AddObject("SoundManager", BuildSoundManager);
    AddObject("Tweener").Add<Zorvik::Tweener>();
    auto& board = AddObject("MapMissions").Add<MapMissionManager>();

    Object& play = AddObject("GameManager");
    auto& manager = play.Add<GameManager>();
    manager.plzRotate = AddObject("FirstLook").SetPosition(FirstLook);
    GameUI& map = play.AddChild("Map").Add<GameUI>();
    const PlayScreens screens = AddCityScreens(manager, map);
    AddMissionBoard(board, manager);
    AddGunGuide();
    AddRoute(manager);
    AddIndicators(manager);
    const auto& forms = AddForms({screens, &manager}, map, AddAimAssist(screens));
    AddStamina(screens, forms.PlayerData[int(Players::Robot)]);
    population::AddPopulation(manager);
    population::PlaceFoes(AddObject("Enemies"));
    AddPantherUnlock(manager, screens, forms);
    story::AddStory(manager);
    if (manager.QuestDataHolder) HandToQuests(screens.quest, *manager.QuestDataHolder);
    // The batches hold copies of every building, and the hundreds made to plans of their own are not wanted
    // again. What reads the blocks' layouts (the map, the panther's roof) has read them by now.
    ForgetBuiltForScene();
}
