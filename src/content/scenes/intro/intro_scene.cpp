/*
 * Puts the intro scene together and wires it to the MainCutscenManager that runs it. The stage,
 * the film, the loading covers and the loader are made first, because the manager is then handed
 * references to them. The skip buttons and dialogs are built on the manager's object, and their
 * clicks call its methods. The manager's own events are bound to its methods as well, so the order
 * of play is decided there and not here.
 */
#include "content/scenes/intro/intro_scene.h"

#include "content/scenes/intro/intro_cut_scene.h"
#include "content/scenes/title/title_set.h"
#include "content/screens/loading/loader.h"
#include "content/screens/theme.h"
#include "content/screens/theme/flourish.h"
#include "content/services/sound.h"
#include "content/skies.h"
#include "core/loading/loading_manager.h"
#include "gameplay/cutscenes/main_cutscen_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/scene/spawn.h"
#include "platform/sequence/camera_rig.h"

using namespace theme;

namespace {

// The offers keep to the bottom bar of the letterbox, right of the subtitles.
constexpr Place Corner{anchor::BottomRight, {-32, 8}};

// The title stage's city, coast and traffic, at dusk, with a camera of its own for the loading pictures'
// waits; the film's camera draws over it.
void BuildStage(Object& stage) {
    auto& atmosphere = stage.Add<Atmosphere>();
    atmosphere.Sky = skies::Sunset;
    atmosphere.Haze = {-300, 1400};
    Object& eye = stage.AddChild("Camera").SetLocalPosition({-40, 60, -60});
    auto& camera = eye.Add<Camera>();
    camera.NearClip = .8f;
    camera.FarClip = 1800;
    eye.Add<CameraRig>();
    eye.Add<AudioListener>();
    stage.AddChild("City", title::BuildCity);
    stage.AddChild("Coast", title::BuildCoast);
    stage.AddChild("Rooftop", title::BuildRooftop);
    stage.AddChild("Bustle", title::BuildBustle);
}

// The callers all use the same Corner and the same key, so the buttons lie on top of one another
// and are meant to be shown one at a time; each therefore starts hidden.
Button& AddOffer(Object& canvas, std::string name, const Face& face) {
    Button& button = AddButton(canvas, std::move(name), face, Corner);
    button.Self().Hide();
    return button;
}

// The countdown before the skip is offered: an hourglass that turns, and the seconds left.
void AddCountdown(Object& canvas, MainCutscenManager& manager) {
    Object& clock = AddPanel(canvas, "timerTextBg", {anchor::BottomRight, {-32, 10}, {230, 58}});
    // The width is the sum of the contents: 30 + 96 + 60 and two gaps of 10 make 206. Widen it,
    // and the panel around it, if a part grows.
    Object& row = AddRow(clock, "Row", {.size = {206, 50}}, 10);
    // The floor makes the glass flip half a turn once a second instead of spinning: at 2.7 seconds
    // the turn is -360.
    AddIcon(row, "hourglass_top", {.size = {30, 30}}, palette::Gold).Self().Add<Flourish>([](float time) {
        return Look{.turn = -180 * std::floor(time)};
    });
    AddBody(row, "SkipIn", "Skip in", {.size = {96, 40}});
    manager.TimerText = AddHeading(row, "Seconds", "", {.size = {60, 40}});
    clock.Hide();
    manager.timerTextBg = clock;
}

// The skip for a video, over the paused film, and what it says when there is none.
void AddWatchOffer(Object& canvas, MainCutscenManager& manager) {
    const Dialog offer = AddDialog(canvas, "WatchVideoPanal", "smart_display", "Skip the intro?", 620);
    AddBody(offer.body, "Words", "Watch a short video to skip the intro and go straight to the menu.");
    // The row for the wait is part of the dialog but starts hidden, and the manager gets its own
    // reference to it, apart from the dialog's root.
    Object& wait = AddRow(offer.body, "RewaredBar", {.size = {Fill, 44}}, 10);
    // Without a floor this one spins steadily, one full turn a second, unlike the glass of the
    // countdown.
    AddIcon(wait, "hourglass_top", {.size = {30, 30}}, palette::Gold).Self().Add<Flourish>([](float time) {
        return Look{.turn = -360 * time};
    });
    AddCaption(wait, "Words", "Finding a video...", {.size = {420, 0}});
    wait.Hide();
    manager.RewaredBar = wait;
    Object& answers = AddRow(offer.body, "Answers");
    AddButton(answers, "CloseWatchVideo", {"movie", "Keep watching", Kind::Secondary, "Escape"})
        .OnClick.Bind(manager, &MainCutscenManager::BackToCutscen);
    AddButton(answers, "WatchVideo", {"smart_display", "Watch video", Kind::Gold, "Return"})
        .OnClick.Bind(manager, &MainCutscenManager::SkipButtonLogic);
    manager.WatchVideoPanal = offer.root;

    const Dialog none = AddDialog(canvas, "adNotAvaible", "videocam_off", "No video just now");
    AddBody(none.body, "Words", "There is no video to watch yet. The intro goes on where it stopped.");
    // This leads back to the film by the same method as "Keep watching", so a change to
    // BackToCutscen affects both dialogs.
    AddAnswer(none.body, "CloseNotAvailable", {"movie", "Back to the intro", Kind::Primary, "Return"})
        .OnClick.Bind(manager, &MainCutscenManager::BackToCutscen);
    manager.adNotAvaible = none.root;
}

// Above the film's letterbox, and on the manager's object, so that they go with it at the hand-over.
void AddSkipOffers(Object& owner, MainCutscenManager& manager) {
    Object& canvas = AddCanvas(owner, "SkipOffers", Tier::Dialog);
    // Of the three buttons only this one goes through OnSkipButtonClick; the other two call Skip
    // directly.
    Button& skip = AddOffer(canvas, "SkipButton", {"skip_next", "Skip", Kind::Secondary, "K"});
    skip.OnClick.Bind(manager, &MainCutscenManager::OnSkipButtonClick);
    manager.SkipButton = skip.Self();
    Button& direct = AddOffer(canvas, "DirectSkipButton", {"skip_next", "Skip", Kind::Secondary, "K"});
    direct.OnClick.Bind(manager, &MainCutscenManager::Skip);
    manager.DirectSkipButton = direct.Self();
    Button& free = AddOffer(canvas, "SkipWithoutAd", {"skip_next", "Skip intro", Kind::Secondary, "K"});
    free.OnClick.Bind(manager, &MainCutscenManager::Skip);
    manager.skipwithOut_ad = free.Self();
    AddCountdown(canvas, manager);
    AddWatchOffer(canvas, manager);
}

// Where and when, over the first shot.
Object& AddPlaceCard(Object& parent) {
    Object& canvas = AddCanvas(parent, "PlaceCard", Tier::Screen);
    Object& card = AddColumn(canvas, "Card", {anchor::TopLeft, {48, -110}}, 2);
    AddCallout(card, "Where", "THE HARBOUR", {.size = {460, 0}});
    AddText(card, "When", "Sundown. The gang is at work.",
            {.size = 26, .color = TextColor, .edge = TextEdge::Outline}, {.size = {460, 0}});
    // The card slides in from 30 to the left while it fades in: at .3 seconds it is 15 away at
    // half alpha, and from .6 on it stays in place.
    card.Add<Flourish>([](float time) {
        return Look{.shift = {-30 * (1 - Clamp01(time / .6f)), 0}, .alpha = Clamp01(time / .6f)};
    });
    return canvas;
}

}  // namespace

void BuildIntroScene() {
    AddObject("IntroStage", BuildStage);
    AddObject("TitleMusic", BuildTitleMusic);

    Object& film = AddObject("MainCutscen", intro::BuildFilm);
    Object& before = AddLoadingCover(AddObject("DummyLoading"));
    // The film is built hidden, so this cover is shown at once to fill the screen until the film
    // starts. The second cover is left as it was made.
    before.Show();
    Object& after = AddLoadingCover(AddObject("DummyLoadingFOrad"));
    Object& loader = AddLoader(AddObject("Loader"), "Loading_Intro");
    // The destination is set now, before the manager receives the loader.
    loadingManager::In(loader).AimAt(GameScene::MainMenu);

    Object& root = AddObject("MainCutscenManager");
    auto& manager = root.Add<MainCutscenManager>();
    // Taken from the constant that also sets the length of the timeline, so that manager and film
    // agree on when the intro is over.
    manager.cutSceneTime = intro::FilmSeconds;
    manager.MainCutscen = film;
    manager.DummyLoading = before;
    manager.DummyLoadingFOrad = after;
    manager.Loader = loader;
    AddSkipOffers(root, manager);
    // The four events are joined to the manager's own steps: prepare, start, end of the skip timer
    // and end of the film. Left unbound, an event would not reach its step.
    manager.InvockFunction.Bind(manager, &MainCutscenManager::InlizeMainCutscen);
    manager.StartFunction.Bind(manager, &MainCutscenManager::LoadMainCutscen);
    manager.CutscenSkipTimerComplete.Bind(manager, &MainCutscenManager::SkipTimerEnd);
    manager.CutScenComplete.Bind(manager, &MainCutscenManager::EndMainCutscen);

    auto& reports = root.Add<CutscenManager>();
    reports.Timeis = 5.5f;
    // The place card is a child of the film, not of the manager's object, so it is hidden and
    // shown along with the film.
    reports.DummyCancvas = AddPlaceCard(film);
    // A second listener on the event that already calls EndMainCutscen; both are needed when the
    // film completes.
    manager.CutScenComplete.Bind(reports, &CutscenManager::MainCutScenEnd);
}
