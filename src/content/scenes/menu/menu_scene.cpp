#include "content/scenes/menu/menu_scene.h"

#include "content/scenes/menu/menu_robot.h"
#include "content/scenes/title/title_stage.h"
#include "content/screens/loading/loader.h"
#include "content/screens/menu/carousels.h"
#include "content/screens/menu/daily_reward_panel.h"
#include "content/screens/menu/menu_screens.h"
#include "content/screens/theme.h"
#include "content/services/sound.h"
#include "frontend/menu/main_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/spawn.h"

using namespace theme;

namespace {

// High over the harbour, looking back at the towers: the mode cards' backdrop.
constexpr Vec3 OverTheHarbour{-40, 95, 260};
constexpr Vec3 Downtown{0, 30, -60};

void BuildModeSelectionCamera(Object& object) {
    object.SetPosition(OverTheHarbour).LookAt(Downtown);
    auto& camera = object.Add<Camera>();
    camera.NearClip = 1;
    camera.FarClip = 1800;
    camera.Order = 1;
    object.Hide();
}

// The window that `add` puts on the canvas, if it puts one.
Ref<Object> Added(Object& canvas, void (*add)(Object&)) {
    const int before = canvas.ChildCount();
    add(canvas);
    return canvas.ChildCount() > before ? canvas.Child(canvas.ChildCount() - 1) : Ref<Object>();
}

}  // namespace

void BuildMenuScene() {
    AddTitleStage(TitleShot::Menu);
    AddObject("TitleMusic", BuildTitleMusic);
    const Ref<Object> stage = FindNamed("TitleStage");
    AddMenuRobot(*stage->Find("Shot"));

    Object& canvas = AddCanvas("Menu", Tier::Screen);
    auto& menu = canvas.Add<MainMenu>();
    menu.MainMenuCamera = stage->Find("Camera");
    menu.ModeSelectionCamera = AddObject("ModeSelectionCamera", BuildModeSelectionCamera);
    menu.SoundPlayer = canvas.Add<AudioSource>();
    menu.ClickSound = "click";

    MenuWindows windows;
    const Carousels carousels = AddCarousels(canvas, menu);
    windows.vehicles = carousels.vehicles;
    windows.animals = carousels.animals;
    windows.robots = carousels.robots;
    windows.dailyReward = Added(canvas, AddDailyRewardPanel);

    AddMenuWindow(canvas, menu, windows);
    AddModeSelection(canvas, menu);
    AddTopBar(canvas, menu);
    AddMenuDialogs(canvas, menu);
    // The windows come over the menu's buttons.
    for (const Ref<Object>& window :
         {windows.vehicles, windows.animals, windows.robots, windows.dailyReward}) {
        if (window) window->SetSiblingIndex(canvas.ChildCount() - 1);
    }

    Object& loader = AddLoader(canvas, "Loading_Menu");
    menu.Loading = loader;
    menu.DummyLoading = AddLoadingCover(canvas);
}
