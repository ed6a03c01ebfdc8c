#include "content/screens/quest/quest_parts.h"
#include "content/screens/quest/shown_while.h"
#include "content/screens/theme.h"
#include "content/screens/theme/entrance.h"
#include "gameplay/components/deactive_delay_cash.h"
#include "gameplay/manager/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/canvas_group.h"

using namespace theme;

namespace {

constexpr float BoxHeight = 72;
// The pan lasts about eleven seconds; its words go a little before the controls come back.
constexpr float PanWordsSeconds = 10;
// Gone as the quest's end comes up in the same place, two seconds after the last kill.
constexpr float FightWonSeconds = 2;
constexpr TextStyle Count{.size = 26, .color = TextColor, .bold = true, .wraps = false};

Object& AddPill(Object& parent, std::string name, const Symbol& symbol, Color tint) {
    Object& pill = AddRow(parent, std::move(name), {.size = {0, 52}}, 4);
    Widget::Of(pill).SetSize({0, 52});
    pill.Get<Layout>()->Padding = {12, 0, 16, 0};
    pill.Get<Layout>()->FitsContent = true;
    Wear(pill, skins::Pill());
    AddIcon(pill, symbol, {.size = {32, 32}}, tint);
    return pill;
}

void AddKills(Object& line, GameManager& manager) {
    Object& kills = AddPill(line, "QuestKillBox", "sports_mma", palette::Red);
    manager.CurrentQuestKillsText = AddText(kills, "Current", "0", Count, {.size = {40, 40}});
    AddText(kills, "Of", "/", {.size = 22, .color = QuietColor, .wraps = false}, {.size = {14, 40}});
    manager.MaximumQuestKillsText = AddText(kills, "Maximum", "0", Count, {.size = {40, 40}});
    kills.Hide();
    manager.QuestKillBox = kills;
}

void AddCarried(Object& line, GameManager& manager) {
    Object& item = AddPill(line, "QuestCollectibleItemBox", "inventory_2", palette::Gold);
    manager.QuestCollectibleItemBoxText = AddText(item, "Label", "", Count, {.size = {170, 40}});
    item.Hide();
    manager.QuestCollectibleItemBox = item;
}

// One line: the phone that calls back, the words, and whichever count goes with them.
void AddObjective(Object& navigation, GameManager& manager) {
    Object& box = AddPanel(navigation, "QuestInstructionBox", {.size = {Fill, BoxHeight}});
    Object& line = AddRow(box, "Line", {.size = {Fill, Fill}}, 10);
    line.Get<Layout>()->Padding = {6, 0, 10, 0};

    Button& back =
        AddRoundButton(line, "CallResumeButton", {.icon = "call", .kind = Kind::Answer, .key = "P"});
    back.OnClick.Bind(manager, &GameManager::callResumeMathod);
    back.Self().Hide();
    manager.CallResumeButton = back.Self();
    AddIcon(line, "flag", {.size = {34, 34}}, palette::Gold);

    // The words of a quest and those of a coming call take turns in the same place.
    Object& words = AddPlaced(line, "Words", {.size = {Fill, Fill}});
    const TextStyle style{.size = 24, .color = TextColor, .bold = true, .align = anchor::Left};
    manager.QuestInstructionText =
        AddText(words, "QuestInstructionText", "", style, {anchor::Left, {}, {Fill, 60}});
    manager.QuestIncomingText =
        AddText(words, "QuestIncomingText", "", style, {anchor::Left, {}, {Fill, 60}});
    Object& clock = AddPill(line, "Countdown", "schedule", palette::Cyan);
    Text& time = AddText(clock, "QuestIncomingTimeText", "", Count, {.size = {48, 40}});
    manager.QuestIncomingTimeText = time;
    // The rules hide or empty the number; its pill goes with it.
    auto& follow = box.Add<ShownWhile>();
    follow.target = clock;
    follow.holds = [time = Ref<Text>(time)] {
        return time && time->Self().IsShown() && !time->GetText().empty();
    };

    AddKills(line, manager);
    AddCarried(line, manager);
    box.Hide();
    manager.QuestInstructionBox = box;
}

// Subtitles for the agent while the camera shows where the fight is.
void AddPanWords(Object& hud, GameManager& manager) {
    Object& panel = AddPanel(hud, "CameraPaningPanal", {anchor::Bottom, {0, 36}, {860, 132}});
    panel.Get<Image>()->BlocksTouches = false;
    panel.Add<AudioSource>();
    // Hidden first, so that the component keeps this time for every showing.
    panel.Hide();
    panel.Add<DeactiveDelayCash>().LifeTime = PanWordsSeconds;
    panel.Add<Entrance>();
    Object& line = AddRow(panel, "Line", {.size = {Fill, Fill}});
    line.Get<Layout>()->Padding = {Inset, 0};
    AddIcon(line, "record_voice_over", {.size = {44, 44}}, palette::Cyan);
    manager.CameraPaningText = AddBody(line, "CameraPaningText", "", {.size = {Fill, 110}});
    manager.CameraPaningPanal = panel;
}

void AddFightWon(Object& hud, GameManager& manager) {
    Object& won = AddPlaced(hud, "QuestCompletedFightText", {anchor::Center, {0, -10}, {760, 80}});
    won.Add<CanvasGroup>().BlocksTouches = false;
    AddCallout(won, "Label", "Area cleared!");
    // Hidden first, so that the component keeps this time for every showing.
    won.Hide();
    won.Add<DeactiveDelayCash>().LifeTime = FightWonSeconds;
    won.Add<Entrance>();
    manager.QuestCompletedFightText = won;
}

// The eagle's and the dragon's way down to the fight: the flow hides them once pressed.
void AddLandingPrompts(Object& hud, GameManager& manager) {
    const auto prompt = [&](std::string name, const char* icon) {
        Object& holder = AddPlaced(hud, std::move(name), {anchor::Center, {0, -170}, {360, 80}});
        holder.Add<AudioSource>();
        AddButton(holder, "Land", {icon, "Land to fight", Kind::Primary, "L"}, {anchor::Center})
            .OnClick.Bind(manager, &GameManager::checkButtonPressed, true);
        holder.Hide();
        return Ref<Object>(holder);
    };
    manager.QuestTransformationCTR = prompt("QuestTransformationCTR", "flight_land");
    manager.QuestTransformationFCTR = prompt("QuestTransformationFCTR", "south");
}

}  // namespace

void AddQuestHud(Object& hud, Object& navigation, GameManager& manager) {
    AddObjective(navigation, manager);
    AddPanWords(hud, manager);
    AddFightWon(hud, manager);
    AddLandingPrompts(hud, manager);
}
