#include "content/screens/play/play_dialogs.h"

#include "content/screens/loading/loader.h"
#include "content/screens/theme.h"
#include "content/screens/theme/flourish.h"
#include "gameplay/manager/game_manager.h"
#include "platform/ui/canvas_group.h"

using namespace theme;

namespace {

constexpr float DialogWidth = 680;
// Seconds after death, which the failed screen follows at 5.
constexpr float WordsArrive = 0.6f;
constexpr float WordsLeave = 4.4f;

// Home, Restart, then whatever the screen adds.
Object& AddWayOut(Object& body, GameManager& manager, const Face& restart) {
    Object& answers = AddRow(body, "Answers");
    AddButton(answers, "Home", {"home", "Menu", Kind::Secondary, "H"})
        .OnClick.Bind(manager, &GameManager::Home);
    AddButton(answers, "Restart", restart).OnClick.Bind(manager, &GameManager::Restart);
    return answers;
}

void AddPause(Object& dialogs, GameManager& manager) {
    const Dialog paused = AddDialog(dialogs, "PauseScreen", "pause", "Paused", DialogWidth);
    Object& wallet = AddRow(paused.body, "Wallet");
    manager.CoinsText = LabelOf(AddChip(wallet, "Coins", skins::Coin(), "0"));
    manager.XpText = LabelOf(AddChip(wallet, "XP", "star", "0"));
    AddCaption(paused.body, "Words", "The city waits for you. Your coins are saved.");
    Object& answers = AddWayOut(paused.body, manager, {"replay", "Restart", Kind::Secondary, "R"});
    AddButton(answers, "Resume", {"play_arrow", "Resume", Kind::Primary, "Escape"})
        .OnClick.Bind(manager, &GameManager::Resume);
    manager.PauseScreen = paused.root;
}

// Red and slow, over the fallen hero, while the failed screen is still on its way.
void AddDeath(Object& screens, GameManager& manager) {
    Object& death = AddWidget(screens, "DeathScreen").Self();
    death.Hide();
    death.Add<CanvasGroup>().BlocksTouches = false;
    Object& shade = AddWidget(death, "Shade").CoverCanvas().Self();
    shade.Add<Image>(palette::Red.Shaded(0.35f).WithAlpha(0.45f));
    Object& words = AddWidget(death, "Words").Self();
    AddCallout(words, "Title", "Knocked out", {anchor::Center, {0, 60}, {900, 0}});
    AddBody(words, "Subtitle", "The robot is down.", {anchor::Center, {0, 4}, {900, 0}});
    // Gone before the failed screen comes up over the same place.
    words.Add<Flourish>([](float seconds) {
        const float arrived = Clamp01(seconds / WordsArrive);
        return Look{.scale = Vec2(Lerp(1.25f, 1, arrived)),
                    .alpha = std::min(arrived, Clamp01((WordsLeave - seconds) / WordsArrive))};
    });
    manager.DeathScreen = death;
}

void AddFailed(Object& dialogs, GameManager& manager) {
    const Dialog failed = AddDialog(dialogs, "FailedScreen", "heart_broken", "Mission failed", DialogWidth);
    AddBody(failed.body, "Words",
            "The robot has fallen. Start again from the city's edge, or go back to the menu.");
    // Restarting is what most players want, so it is the one that stands out.
    AddWayOut(failed.body, manager, {"replay", "Try again", Kind::Primary, "Return"});
    manager.FailedScreen = failed.root;
}

// A message that the story fills in. Its button only closes it; the story may add more to it and clear
// what it added.
void AddPopUp(Object& dialogs, GameManager& manager) {
    const Dialog popUp = AddDialog(dialogs, "PopUpScreen", "info", "Message", DialogWidth);
    manager.PopUpScreenText = AddBody(popUp.body, "Words", "", {.size = {Fill, 96}});
    Object& answers = AddRow(popUp.body, "Answers");
    Button& ok = AddButton(answers, "PopUpScreenButton", {"check", "Got it", Kind::Primary, "Return"});
    ok.OnClick.Bind(popUp.root, &Object::Hide);
    manager.PopUpScreenButton = ok;
    manager.PopUpScreen = popUp.root;
}

}  // namespace

void AddPlayDialogs(Object& screens, Object& dialogs, GameManager& manager) {
    AddDeath(screens, manager);
    AddPause(dialogs, manager);
    AddFailed(dialogs, manager);
    AddPopUp(dialogs, manager);
    manager.DumyLoading = AddLoadingCover(dialogs);
    manager.Loader = AddLoader(dialogs, "Loading_GamePlay");
}
