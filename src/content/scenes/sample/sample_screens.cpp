// The sample scene's controls, heads-up display and dialogs.
#include "content/scenes/sample/sample_scene.h"
#include "content/screens/loading/loader.h"
#include "content/screens/theme.h"
#include "core/loading/loading_manager.h"
#include "gameplay/sample/sample_chaser.h"
#include "gameplay/sample/sample_hero.h"
#include "gameplay/sample/sample_hud.h"
#include "platform/audio/audio.h"

using namespace theme;

namespace {

void AddControls() {
    Object& canvas = AddCanvas("Controls", Tier::Controls);
    // Made first, so that the stick and the jump button, as later siblings, lie over it.
    AddLookPad(canvas);
    AddStick(canvas);
    AddActionButton(canvas, "Jump", {"keyboard_double_arrow_up", "Jump", Kind::Primary, "Space"},
                    {anchor::BottomRight, {-150, 150}, {128, 128}});
}

void AddGoal(Object& canvas) {
    Object& panel = AddPanel(canvas, "Goal", {anchor::TopLeft, {22, -80}, {320, 104}});
    // The icon spans 18 to 62 across the panel and the words 74 to 304, which leaves 16 of the 320
    // free at the right.
    AddIcon(panel, "flag", {anchor::Left, {18, 0}, {44, 44}}, palette::Gold);
    AddBody(panel, "Words", "<b>Bump the crates</b> for coins, and keep away from the red robot.",
            {anchor::Left, {74, 0}, {230, 84}});
}

// Answers with its row of buttons, which has "Restart" in it.
Object& FillDialog(const Dialog& dialog, std::string_view words, SampleHud& hud, const Face& restart) {
    // Fills either dialog with its words and a restart button. The row comes back so that the
    // caller can append further answers, which then stand after "Restart".
    AddBody(dialog.body, "Words", words);
    Object& answers = AddRow(dialog.body, "Answers");
    AddButton(answers, "Restart", restart).OnClick.Bind(hud, &SampleHud::Restart);
    return answers;
}

// The dialogs get a canvas in a tier of their own, but the pause button goes on the HUD's canvas
// with the other things shown during play.
void AddDialogs(Object& hudCanvas, SampleHud& hud, SampleHero& hero) {
    Object& canvas = AddCanvas("Dialogs", Tier::Dialog);

    const Dialog paused = AddDialog(canvas, "Paused", "pause", "Paused", 640);
    Object& answers =
        FillDialog(paused, "Your coins are saved.", hud, {"replay", "Restart", Kind::Secondary, "R"});
    Object& loader = AddLoader(canvas, "Loading_Home");
    // The destination is set in advance, so the "Home" button has nothing to do but show the
    // loader.
    loadingManager::In(loader).AimAt(GameScene::MainMenu);
    AddButton(answers, "Home", {"home", "Menu", Kind::Secondary, "H"}).OnClick.Bind(loader, &Object::Show);
    AddButton(answers, "Resume", {"play_arrow", "Resume", Kind::Primary, "Return"})
        .OnClick.Bind(hud, &SampleHud::Resume);
    AddRoundButton(hudCanvas, "Pause", {.icon = "pause", .key = "Escape"}, {anchor::TopRight, {-20, -20}})
        .OnClick.Bind(hud, &SampleHud::Open, Ref(&paused.root));

    const Dialog beaten = AddDialog(canvas, "Beaten", "heart_broken", "Caught!");
    // The returned row isn't used: after being caught, trying again is the one answer offered,
    // with no way to resume.
    FillDialog(beaten, "You are faster than it is. Keep running.", hud,
               {"replay", "Try again", Kind::Primary, "R"});
    hero.OnBeaten.Bind(hud, &SampleHud::Open, Ref(&beaten.root));
}

}  // namespace

// The SampleHud component is made before the widgets, since buttons, notices and dialogs are bound
// to it or stored in it.
void AddSampleScreens(SampleHero& hero, SampleChaser& chaser) {
    AddControls();

    Object& canvas = AddCanvas("Hud", Tier::Hud);
    auto& hud = canvas.Add<SampleHud>();
    hud.CoinsText = LabelOf(AddChip(canvas, "Coins", skins::Coin(), "0", {anchor::TopRight, {-100, -28}}));
    Object& health = AddBar(canvas, "Health", palette::Green, {anchor::TopLeft, {56, -30}, {286, 0}});
    AddBadge(health, "favorite");
    // The event's value goes straight into the bar's fill, so OnHurt has to carry the share of
    // health that is left, from 0 to 1, and not the damage done.
    hero.OnHurt.Bind(FillOf(health), &Image::SetFillAmount);
    AddGoal(canvas);
    // The label is formatted from the reward constant, so a changed reward shows on the button as
    // well.
    AddButton(canvas, "WatchAdvert",
              {"smart_display", fmt::format("+{} coins", SampleHud::AdvertReward), Kind::Gold, "V"},
              {anchor::TopLeft, {22, -200}})
        .OnClick.Bind(hud, &SampleHud::WatchAdvert);
    hud.NoAdvertNotice =
        AddToast(canvas, "NoAdvert", "videocam_off", "There is no advert to watch just now.");

    // One clip supplies both the toast's caption and the voice, which keeps the written and spoken
    // warnings the same.
    const AudioClip warning = "agent_warning";
    Object& toast = AddToast(canvas, "Warning", "warning", warning.Caption(), 3, {anchor::Bottom, {0, 24}});
    chaser.OnWoken.Bind(toast, &Object::Show);
    // Captured by value, as the local is gone by the time the chaser wakes. This plays in addition
    // to the "alert" that BuildSampleChaser binds to the same event.
    chaser.OnWoken.Bind(toast, [warning] { Audio::Play(warning); });

    AddDialogs(canvas, hud, hero);
}
