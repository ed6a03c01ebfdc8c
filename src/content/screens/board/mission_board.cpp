#include "content/screens/board/mission_board.h"

#include "content/population/foes_creatures.h"
#include "content/population/foes_fighters.h"
#include "content/population/foes_foot.h"
#include "content/population/foes_machines.h"
#include "content/screens/theme.h"
#include "content/screens/theme/sunburst.h"
#include "content/story/story_book.h"
#include "gameplay/guides/tutorial_mask.h"
#include "gameplay/hud/game_ui.h"
#include "gameplay/hud/map_pin.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/missions/map_mission_manager.h"
#include "platform/math/random.h"
#include "platform/render/portrait.h"
#include "platform/scene/built_when_shown.h"
#include "platform/ui/mask.h"

using namespace theme;

namespace {

constexpr float BoxWidth = 300, BoxHeight = 500;
constexpr float PictureSide = 150;
constexpr float PinSize = 64, HighlightSize = 96;
// The big map's own margin above it and to its right; on its left the box stands.
constexpr float MapRim = Inset + TouchSize + Gap;
// Before the guide the agent's call for the mission that it selects.
constexpr int GuideMission = 2;

struct Look {
    Symbol icon;
    Color tint;
};

Look LookOf(story::QuestKind kind) {
    switch (kind) {
        case story::QuestKind::Deliver: return {"local_shipping", palette::Gold};
        case story::QuestKind::Boss: return {"whatshot", palette::Orange};
        default: return {"flag", palette::Red};
    }
}

// The face on each mission's box: the quest's main enemy.
Template MainEnemy(int quest) {
    switch (quest) {
        case 0: return foes::KitFighter(7);
        case 1: return foes::Soldier(1);
        case 2: return foes::RoamingRobot();
        case 3: return foes::Gunship();
        case 4: return foes::AuroraZeta();
        case 5: return foes::Dragon();
        case 6: return foes::Droid();
        default: return foes::MurderWitch();
    }
}

// The foes' builders draw on the rules' luck; a picture of one must not change how the city plays.
Sprite Portrait(Object& owner, int quest) {
    const RandomSource luck = Random::Source();
    Sprite picture(AddPortrait(owner, MainEnemy(quest), {.size = {256, 256}, .yaw = 25}));
    Random::Source() = luck;
    return picture;
}

// Gold rays turning behind the icon that is chosen, under a gold rim.
void AddHighlight(Object& pin, mapMission& mission) {
    Object& chosen = AddPlaced(pin, "Chosen", {anchor::Center, {}, Vec2(HighlightSize)});
    chosen.SetSiblingIndex(0);
    AddSunburst(chosen, palette::Gold, {.size = Vec2(HighlightSize * 1.8f)});
    WearRound(AddPlaced(chosen, "Rim", {.size = Vec2(PinSize + 10)}), skins::Badge(), palette::Gold);
    chosen.Hide();
    mission.SelectQuestAnimation = chosen;
}

void AddPins(Object& over, MapMissionManager& board) {
    for (int quest = 0; quest < story::QuestCount; ++quest) {
        const story::QuestPage& page = story::Page(quest);
        const Look look = LookOf(page.kind);
        Button& button =
            AddRoundButton(over, "Mission" + std::to_string(quest), {look.icon, "", Kind::Secondary},
                           {anchor::Center, {}, Vec2(PinSize)});
        Object& pin = button.Self();
        IconOf(pin).SetColor(look.tint);
        pin.Add<MapPin>().Place = page.spot;
        auto& select = pin.Add<MapQuestSelect>();
        select.QuestNo = quest;
        button.OnClick.Bind(select, &MapQuestSelect::OnTap);
        mapMission mission{
            .MissionName = page.name, .MissionDescription = page.description, .MissonBtn = pin};
        AddHighlight(pin, mission);
        board.mapMissions.push_back(std::move(mission));
    }
}

Object& AddMissionBox(Object& panel, MapMissionManager& board) {
    Object& box = AddPanel(panel, "MissionBox", {anchor::Left, {Inset, 0}, {BoxWidth, BoxHeight}});
    box.Hide();
    Object& picture = AddPlaced(box, "Picture", {anchor::Top, {0, -Gap}, Vec2(PictureSide)});
    WearRound(picture, skins::Badge());
    Image& face = AddWidget(picture, "Face").Stretch(10).Add<Image>();
    face.KeepsAspect = true;
    // Until a mission is chosen the box only says how to choose one.
    face.SetSprite(Sprite::Icon("touch_app"));
    board.QuestIcon_img = face;
    board.QuestHeading = AddHeading(box, "Heading", "Missions",
                                    {anchor::Top, {0, -PictureSide - 2 * Gap}, {BoxWidth - 2 * Gap, 44}});
    board.QuestDescrption =
        AddBody(box, "Description", "Tap a mission on the map to see what it is about.",
                {anchor::Top, {0, -PictureSide - 44 - 3 * Gap}, {BoxWidth - 2 * Gap, 160}});
    const Place foot{anchor::Bottom, {0, Gap}, {BoxWidth - 2 * Gap, TouchSize}};
    Button& start =
        AddButton(box, "Start_Mission_fun", {"play_arrow", "Start", Kind::Primary, "Return"}, foot);
    start.OnClick.Bind(board, &MapMissionManager::Start_Mission_fun);
    Button& abort = AddButton(box, "Abort_Mission_fun", {"close", "Abort", Kind::Danger, "Backspace"}, foot);
    abort.OnClick.Bind(board, &MapMissionManager::Abort_Mission_fun);
    Button& locked = AddButton(box, "Locked", {"lock", "Opens later in the story", Kind::Secondary}, foot);
    locked.SetInteractable(false);
    board.StartMissionButton = start.Self();
    board.AbortMissionButton = abort.Self();
    board.LockedButton = locked.Self();
    board.mapMissionUI.SelectMissionPanal = box;
    return box;
}

// The dark overlay with its hole, on a canvas above every screen, and the line that says what to do. Not
// with the play screens: the gun guide puts those away and lights the shop's controls.
void AddSpotlight() {
    Object& canvas = AddCanvas("Spotlight", Tier::Guide);
    auto& spotlight = canvas.Add<TutorialMaskScript>();
    Object& overlay = AddWidget(canvas, "Overlay").Self();
    overlay.Hide();
    Widget& hole = AddWidget(overlay, "Hole").Pin(anchor::Center, {}, {100, 100});
    hole.Add<Mask>(18).IsHole = true;
    Widget& dark = AddWidget(overlay, "Dark").CoverCanvas();
    // Only the lit control takes a finger meanwhile.
    dark.Add<Image>(palette::Ink.WithAlpha(0.72f)).BlocksTouches = true;
    // Clear of the map's close button.
    Object& bar = AddPanel(overlay, "Message", {anchor::Top, {0, -Inset}, {600, 72}});
    spotlight.messageText = AddCallout(bar, "Text", "", {anchor::Center, {}, {560, 56}});
    spotlight.showMessageText = true;
    spotlight.maskingUIParent = overlay;
    spotlight.unmaskedCircle = hole;
    spotlight.maskedBG = dark;
}

// Hidden with the big map, a step takes the darkness with it.
void Spotlit(Object& control, std::string message) {
    auto& lit = control.Add<TutorialMaskUIObject>();
    lit.message = std::move(message);
    lit.disableMaskOnDisable = true;
}

// The board's own button on the heads-up display, under the mini map: it opens the big map on the board.
Button& AddBoardButton(GameManager& manager, MapMissionManager& board) {
    Button& open = AddRoundButton(*manager.MapCanvas, "MapQuestButton", {"assignment", "", Kind::Gold, "N"},
                                  {anchor::TopLeft, {26, -246}, Vec2(TouchSize)});
    open.OnClick.Bind(*manager.MapUI, &GameUI::ShowBigMap, true);
    open.OnClick.Bind(board, &MapMissionManager::BigMap_Open_fun);
    manager.MapQuestButton = open.Self();
    return open;
}

// Each step lights its control. A step's control is its own copy laid over the usual one, so that only
// while the step shows does a press also move the guide on; the next step moves the light. The light is on
// a frame round the control rather than on the control, whose press would put it out after the next step
// had lit it.
void AddGuide(GameManager& manager, Object& pins, Object& box, MapMissionManager& board) {
    // First the board's button, while the city plays.
    Object& intro = AddPlaced(*manager.MapQuestButton, "GuideOpen", {});
    intro.Hide();
    Button& open = AddRoundButton(intro, "OpenBoard", {"assignment", "", Kind::Gold});
    open.OnClick.Bind(*manager.MapUI, &GameUI::ShowBigMap, true);
    open.OnClick.Bind(board, &MapMissionManager::BigMap_Open_fun);
    open.OnClick.Bind(board, &MapMissionManager::NextStep, 1);
    Spotlit(intro, "Tap the mission board");

    // Then the mission that the guide chooses, where it stands on the map.
    Object& pick = AddPlaced(pins, "GuidePick", {anchor::Center, {}, Vec2(HighlightSize)});
    pick.Hide();
    pick.Add<MapPin>().Place = story::Page(GuideMission).spot;
    Button& choose = AddRoundButton(pick, "SelectMapQuest_tut", {"touch_app", "", Kind::Gold});
    choose.OnClick.Bind(board, &MapMissionManager::SelectMapQuest_tut);
    choose.OnClick.Bind(board, &MapMissionManager::NextStep, 2);
    Spotlit(pick, "Tap a mission");

    // Last the start button; the guide ends with the press.
    Object& go = AddPlaced(box, "GuideStart", {anchor::Bottom, {0, Gap}, {BoxWidth - 2 * Gap, TouchSize}});
    go.Hide();
    Button& start = AddButton(go, "StartFirstMission", {"play_arrow", "Start", Kind::Primary, "Return"},
                              {anchor::Center, {}, {BoxWidth - 2 * Gap, TouchSize}});
    start.OnClick.Bind(board, &MapMissionManager::Start_Mission_fun);
    start.OnClick.Bind(board, &MapMissionManager::NextStep, 3);
    Spotlit(go, "Start it");

    board.Tutorial_select_quest = GuideMission;
    for (auto [step, voice, event] : {std::tuple(&intro, "board_intro", "MapQuest_Tut_Board"),
                                      {&pick, "board_pick", "MapQuest_Tut_Pick"},
                                      {&go, "board_start", "MapQuest_Tut_Start"}}) {
        board.MapQuestTutSteps.push_back(
            {.StepVoiceOver = AudioClip(voice), .MapQuest_Steps = *step, .FireBaseEventString = event});
    }
}

}  // namespace

void AddMissionBoard(MapMissionManager& board, GameManager& manager) {
    Object& bigMap = *manager.BigMap;
    Object& panel = *bigMap.Find("Panel");
    Object& view = *bigMap.Find("View");
    Widget::Of(view).Stretch({BoxWidth + 2 * Inset, Inset, MapRim, MapRim});
    // Over the map's picture, and cut to it.
    Object& pins = AddWidget(view, "Missions").Self();
    pins.Add<Mask>();
    AddPins(pins, board);
    Object& box = AddMissionBox(panel, board);
    // The pictures are taken when the box is first opened: most runs never open it, and a studio costs a
    // camera and a copy of the foe.
    box.AddChild("Studios").Add<BuiltWhenShown>([owner = Ref<MapMissionManager>(&board)](Object& studios) {
        for (int quest = 0; quest < static_cast<int>(owner->mapMissions.size()); ++quest) {
            owner->mapMissions[quest].QuestIcon = Portrait(studios, quest);
        }
    });
    AddSpotlight();
    AddBoardButton(manager, board);
    AddGuide(manager, pins, box, board);

    manager.MiniMapSmallCanvas->Get<Button>()->OnClick.Bind(board, &MapMissionManager::BigMap_Open_fun);
    bigMap.Find("ShowBigMap")->Get<Button>()->OnClick.Bind(board, &MapMissionManager::BigMapBack_fun);
    board.Self().Add<DeactiveMapWhenActive>().MapForceOff = manager.MapUI;
}
