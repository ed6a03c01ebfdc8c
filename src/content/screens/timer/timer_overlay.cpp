#include "content/screens/timer/timer_overlay.h"

#include "content/screens/loading/loader.h"
#include "content/screens/theme.h"
#include "content/screens/timer/celebration.h"
#include "content/screens/timer/countdown_badge.h"
#include "core/flow/global_timer.h"
#include "core/loading/game_scene.h"
#include "core/utilities/event_relays.h"
#include "platform/base/time.h"
#include "platform/input/on_screen/hotkey.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

using namespace theme;

namespace {

// Longer than the 3 s after which `Home` aims the loader.
constexpr float LoaderSeconds = 3.5f;
constexpr float OkButtonDelay = 0.8f;
constexpr float MenuWidth = 540;
constexpr Place MenuButton{.size = {Fill, 70}};

constexpr Place InTheCorner{anchor::TopRight, {-20, -20}, CountdownBadgeSize};
// The night street's top right holds the boss's bar, the pause button and, under them, the hand that points
// on; its top middle is the banner's. The badge goes under the hero's card, from the same corner, so that
// it stays there however wide the screen.
constexpr Place UnderTheHeroCard{anchor::TopLeft, {16, -140}, CountdownBadgeSize};

constexpr std::pair<const char*, Place> BadgeSpots[] = {
    {scene_names::SplashTest, InTheCorner},
    {scene_names::Intro, InTheCorner},
    // The badge moves a second into a scene, so the menu has it out of the pause button's way already.
    {scene_names::MainMenu, UnderThePauseButton},
    {scene_names::TutorialScene, UnderThePauseButton},
    {scene_names::GamePlayMain, UnderThePauseButton},
    {scene_names::SecretMode, UnderTheHeroCard},
};

Event<>& WhenShown(Object& screen) { return screen.GetOrAdd<OnEnableDisableGameObject>().onEnableGameObject; }
Event<>& WhenHidden(Object& screen) {
    return screen.GetOrAdd<OnEnableDisableGameObject>().onDisableGameObject;
}

void AddCountdown(Object& canvas, GlobalTimer& timer) {
    for (const auto& [scene, spot] : BadgeSpots)
        timer.timerImageAnchors.push_back({scene, AddPlaced(canvas, "Anchor", spot)});
    // It fills whichever spot holds it.
    const CountdownBadge badge = AddCountdownBadge(*timer.timerImageAnchors.front().RectTrans, "TimerImage",
                                                   {.size = CountdownBadgeSize});
    timer.TimerText = badge.time;
    timer.TimerImage = badge.badge;
}

// Across the whole menu, with its label in the very middle, in line with the words above it.
Button& AddWideButton(Object& body, std::string name, const Face& face) {
    Button& button = AddButton(body, std::move(name), face, MenuButton);
    LabelOf(button.Self()).GetWidget().Stretch({0, 4, 0, 0});
    return button;
}

void AddRestartButton(Object& body, GlobalTimer& timer, const Face& face) {
    AddWideButton(body, "RestartGame", face).OnClick.Bind(timer, &GlobalTimer::RestartGame);
}

void AddWaysOut(Object& body, GlobalTimer& timer) {
    Object& row = AddRow(body, "WaysOut");
    AddButton(row, "Home", {"home", "Main menu", Kind::Secondary, "H"}, MenuButton)
        .OnClick.Bind(timer, &GlobalTimer::Home);
    Button& toCity = AddButton(row, "LoadMainGamePlay",
                               {"location_city", "To the city", Kind::Secondary, "T"}, MenuButton);
    toCity.OnClick.Bind(timer, &GlobalTimer::LoadMainGamePlay);
    // The timer shows its loader only in the open world.
    toCity.OnClick.Bind(*timer.loadingScreen1, &Object::Show);
}

Object& AddPauseScreen(Object& canvas, GlobalTimer& timer) {
    const Dialog dialog = AddDialog(canvas, "pauseScreen", "pause", "Paused", MenuWidth);
    Button& resume =
        AddWideButton(dialog.body, "ResumeGame", {"play_arrow", "Resume", Kind::Primary, "Escape"});
    resume.OnClick.Bind(timer, &GlobalTimer::ResumeGame);
    // The joypad's start, which paused the street, takes it back too.
    resume.Self().Add<Hotkey>("Joypad start");
    AddRestartButton(dialog.body, timer, {"replay", "Restart", Kind::Secondary, "R"});
    AddWaysOut(dialog.body, timer);
    // The secret mode shows this screen itself, and leaves time to it.
    WhenShown(dialog.root).Bind(timer, [] { Time::SetScale(0); });
    return dialog.root;
}

Object& AddFailedScreen(Object& canvas, GlobalTimer& timer) {
    const Dialog dialog = AddDialog(canvas, "failedScreen", "heart_broken", "Knocked out!", MenuWidth);
    IconOf(dialog.header).SetColor(palette::Red);
    AddBody(dialog.body, "Words", "The gang still holds the street.\nGet up and take it back!");
    AddRestartButton(dialog.body, timer, {"replay", "Try again", Kind::Primary, "Return"});
    AddWaysOut(dialog.body, timer);
    // The main menu may have left the overlay unseen.
    WhenShown(dialog.root).Bind(timer, &GlobalTimer::OpacityTime, true);
    return dialog.root;
}

// The notice waits in game time, so its button is the way out if something pauses under it.
void AddUnlockNotice(Object& canvas, GlobalTimer& timer) {
    Object& notice = AddCelebration(canvas, "UnlockedPopup", "lock_open", "SECRET MODE UNLOCKED!",
                                    "Night falls, and the gang is waiting. Get ready!");
    Button& ok = AddButton(notice, "OkButton", {"check", "OK", Kind::Primary, "Return"}, UnderCelebration);
    ok.OnClick.Bind(notice, &Object::Hide);
    WhenShown(notice).Bind(ok, &Component::Hide);
    WhenShown(notice).Bind(timer, &GlobalTimer::EnableObjectWithTime, OkButtonDelay);
    timer.UnlockedPopup = notice;
    timer.OkButton = ok.Self();
}

// Also as a loading screen goes, because the old scene runs on under it and may show one of them.
void CloseScreensOnLoading(GlobalTimer& timer) {
    for (const Ref<Object>& loading : {timer.loadingScreen, timer.loadingScreen1}) {
        for (const Ref<Object>& screen : {timer.failedScreen, timer.completePopUp1, timer.UnlockedPopup}) {
            WhenShown(*loading).Bind(*screen, &Object::Hide);
            WhenHidden(*loading).Bind(*screen, &Object::Hide);
        }
    }
}

}  // namespace

void BuildTimerOverlay(Object& overlay) {
    auto& timer = overlay.Add<GlobalTimer>();
    timer.secretModeIndex = IndexOf(GameScene::secretMode);
    Object& canvas = AddCanvas(overlay, "Canvas", Tier::Dialog);
    timer._CanvasGroup = canvas.Add<CanvasGroup>();
    timer.loadingScreen = AddLoadingCover(canvas);
    timer.loadingScreen1 = AddLoader(canvas, "SM_Loading", LoaderSeconds);

    AddCountdown(canvas, timer);
    timer.pauseScreen = AddPauseScreen(canvas, timer);
    timer.failedScreen = AddFailedScreen(canvas, timer);
    timer.completePopUp1 = AddCelebration(canvas, "completePopUp1", "emoji_events", "STREET CLEARED!",
                                          "The gang is beaten. Back to the city!");
    AddUnlockNotice(canvas, timer);
    CloseScreensOnLoading(timer);
}
