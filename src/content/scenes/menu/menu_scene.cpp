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
#include "frontend/shop/handle_main_menu_events_on_shop_opened.h"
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

// The canvas's children from `first` on.
std::vector<Ref<Object>> ChildrenFrom(const Object& canvas, int first) {
    std::vector<Ref<Object>> children;
    for (int i = first; i < canvas.ChildCount(); ++i) children.push_back(canvas.Child(i));
    return children;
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
    // Off while the shop shows the hero; back from the shop brings it, and the game's time, back.
    canvas.Add<HandleMainMenuEventsOnShopOpened>().camToDisable = menu.MainMenuCamera->Get<Camera>();
    menu.ModeSelectionCamera = AddObject("ModeSelectionCamera", BuildModeSelectionCamera);
    menu.SoundPlayer = canvas.Add<AudioSource>();
    menu.ClickSound = "click";

    // The neighbours' windows: the showrooms and the week of daily rewards, with what they bring along.
    const int firstWindow = canvas.ChildCount();
    const Carousels carousels = AddCarousels(canvas, menu);
    AddDailyRewardPanel(canvas);
    const std::vector<Ref<Object>> windows = ChildrenFrom(canvas, firstWindow);

    AddMenuWindow(canvas, menu,
                  {.dailyReward = canvas.Find("DailyReward"),
                   .vehicles = carousels.vehicles,
                   .animals = carousels.animals,
                   .robots = carousels.robots});
    AddModeSelection(canvas, menu);
    AddTopBar(canvas, menu);
    AddMenuDialogs(canvas, menu);
    // The windows come over the menu's buttons, in the order that they were made.
    for (const Ref<Object>& window : windows) window->SetSiblingIndex(canvas.ChildCount() - 1);

    Object& loader = AddLoader(canvas, "Loading_Menu");
    menu.Loading = loader;
    menu.DummyLoading = AddLoadingCover(canvas);
}
