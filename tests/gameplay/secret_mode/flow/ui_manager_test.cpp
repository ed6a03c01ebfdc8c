// The street's pause, restart and home, and the fader over its screens.
#include "gameplay/secret_mode/flow/ui_manager.h"

#include "content/screens/loading/loader.h"
#include "core/loading/splash_script.h"
#include "gameplay/secret_mode/flow/street_flow_fixture.h"
#include "gameplay/secret_mode/input/input_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"

namespace {

using namespace secret_mode;
using testing::ElementsAre;

// Puts a UIManager with its loader, fader and pause screen over the empty street, then drives it
// by direct calls. Pausing stops time and asks for an advert after a short delay, and leaving
// raises the loader and names the next scene three seconds later. What comes out is read from the
// fixture's lists of loaded scenes and sent events, from the advert network and from the splash
// script inside the loader. The last tests turn to the fader's alpha and to the touch controls
// that screens bring with them.
class StreetPauseMenu : public StreetFlowTest {
protected:
    StreetPauseMenu() {
        // Built hidden, so the manager has its loader, pause screen and fader before it is shown
        // and stepped.
        Object& ui = AddHiddenObject("UI");
        ui.Add<Canvas>();
        manager = ui.Add<UIManager>();
        manager->PauseScreen = Timer().pauseScreen;
        manager->Loader = AddIndexLoader(ui);
        Widget& shade = AddWidget(ui, "Fader");
        shade.Add<Image>(Color{0, 0, 0, 1});
        manager->UI_fader = shade.Self().Add<UIFader>();
        manager->UI_fader->img = shade.Self().Get<Image>();
        ui.Show();
        Step();
    }

    SplashScript& Splash() const { return *manager->Loader->GetInTree<SplashScript>(Search::All); }

    // Points at the manager of the current scene; a test that changes scene must set it again.
    Ref<UIManager> manager;
};

TEST_F(StreetPauseMenu, RestartAndHomeWaitThreeSecondsWithTheLoaderUpBeforeTheyChooseTheScene) {
    constexpr std::tuple<void (UIManager::*)(), GameScene, const char*> WaysOut[] = {
        {&UIManager::Restart, GameScene::secretMode, "SM_Restart"},
        {&UIManager::Home, GameScene::MainMenu, "SM_Home"}};
    for (const auto& [leave, scene, event] : WaysOut) {
        SCOPED_TRACE(event);
        // Emptied each round, so that the later check finds this round's scene alone.
        loaded.clear();
        // A pause stops game time, and the three seconds before leaving must pass all the same.
        manager->Pause();
        Step();
        ((*manager).*leave)();
        EXPECT_TRUE(manager->Loader->IsActive());
        // The index as it stands before the wait; at 2.9 s it must be the same, and at 3.1 s it
        // must name the chosen scene.
        const int untouched = Splash().DefaultSceneIndex;
        Wait(2.9s);
        EXPECT_EQ(Splash().DefaultSceneIndex, untouched);
        EXPECT_FALSE(Sent(event));
        Wait(0.2s);
        EXPECT_EQ(Splash().DefaultSceneIndex, IndexOf(scene));
        EXPECT_TRUE(Sent(event));
        Wait(5s);
        EXPECT_THAT(loaded, ElementsAre(scene));
        // The scene built again is empty: the street's screens come back for the next way out.
        Object& ui = AddObject("UI");
        // The earlier manager went with its scene, so the next round needs a new one with a loader
        // of its own.
        manager = ui.Add<UIManager>();
        manager->Loader = AddIndexLoader(ui);
    }
}

TEST_F(StreetPauseMenu, EachPauseAsksForItsOwnInterstitialAndAResumeInTimeAsksForNone) {
    manager->Pause();
    EXPECT_TRUE(Timer().pauseScreen->IsActive());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Sent("SM_Pause"));
    Wait(0.25s);
    // A second pause while the first one's advert is still to come: each keeps its own delay.
    manager->Pause();
    Wait(0.3s);
    // 0.55 s after the first pause and 0.3 s after the second, just the first one's advert is up.
    EXPECT_EQ(network->Shown("Interstitial"), 1);
    // Closed as a player would close it, before the second is looked for.
    network->CloseLatest();
    Wait(0.3s);
    EXPECT_EQ(network->Shown("Interstitial"), 2);
    network->CloseLatest();
    Step();

    manager->Resume();
    EXPECT_FALSE(Timer().pauseScreen->IsActive());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Sent("SM_Resume"));

    manager->Pause();
    Wait(0.2s);
    // Back in play 0.2 s after the pause, before its advert is due.
    manager->Resume();
    Wait(1s);
    // The count stays at 2 a full second later, though the earlier adverts had come well within
    // that time.
    EXPECT_EQ(network->Shown("Interstitial"), 2);
}

TEST_F(StreetPauseMenu, TheFaderWaitsThenRunsItsAlphaStraightAcrossAndAClearedShadeGoesOff) {
    UIFader& fader = *manager->UI_fader;
    const Image& shade = *fader.img;
    // A fade of 1 s after a delay of half a second.
    fader.Fade(FADE::FadeOut, 1, .5f);
    Wait(0.4s);
    // The shade was made with alpha 1, so the fade has set its starting alpha of 0 while still in
    // its delay.
    EXPECT_NEAR(shade.GetColor().a, 0, .02f);
    Wait(0.6s);
    // 1 s after the call, less the delay of 0.5 s, is half of the fade.
    EXPECT_NEAR(shade.GetColor().a, .5f, .05f);
    Wait(0.6s);
    // At 1.6 s the fade, due to end at 1.5 s, rests on exactly 1, with no tolerance needed.
    EXPECT_EQ(shade.GetColor().a, 1);
    EXPECT_TRUE(shade.IsEnabled()) << "a darkened shade stays";

    fader.Fade(FADE::FadeIn, .5f, 0);
    Wait(0.25s);
    EXPECT_NEAR(shade.GetColor().a, .5f, .05f);
    Wait(0.35s);
    EXPECT_EQ(shade.GetColor().a, 0);
    EXPECT_FALSE(shade.IsEnabled());
}

// The touch controls come and go with the screens that want them, and only when fingers are what plays.
TEST_F(StreetPauseMenu, AScreenBringsOrSendsAwayTheTouchControlsOnlyForAPlayerOnTheTouchScreen) {
    Object& ui = manager->Self();
    // The flag at the end of an entry says whether that screen wants the touch controls: HUD does,
    // Map does not.
    manager->UIMenus = {{"HUD", ui.AddChild("Hud"), true},
                        {"Map", ui.AddChild("Map"), false},
                        {"TouchScreenControls", ui.AddChild("Controls"), false}};
    // The input type is left at its default here, and the first half of the test needs that to be
    // touch.
    auto& input = AddObject("Input").Add<InputManager>();
    const Object& controls = *manager->UIMenus[2].UI_Gameobject;
    manager->DisableAllScreens();

    manager->ShowMenu("HUD");
    EXPECT_TRUE(controls.IsActive());
    // The false keeps the other screens open, so HUD stays under Map while the controls go.
    manager->ShowMenu("Map", false);
    EXPECT_FALSE(controls.IsActive());
    EXPECT_TRUE(manager->UIMenus[0].UI_Gameobject->IsActive()) << "the screen under it stays";

    input.inputType = INPUTTYPE::KEYBOARD;
    manager->ShowMenu("HUD");
    EXPECT_FALSE(controls.IsActive()) << "keys play without them";
    // With keys in use the controls can still be opened by name, and Map, which sent them away
    // before, now leaves them.
    manager->ShowMenu("TouchScreenControls", false);
    manager->ShowMenu("Map", false);
    EXPECT_TRUE(controls.IsActive()) << "nor are they taken away";
}

}  // namespace
