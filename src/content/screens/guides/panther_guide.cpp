#include "content/screens/guides/panther_guide.h"

#include "character/animals/anim_behaviour.h"
#include "character/forms/button_event_transformation.h"
#include "character/forms/transformation_animation_manager.h"
#include "character/health/hitbox.h"
#include "content/cutscenes/cutscenes.h"
#include "content/scenes/city/city_forms.h"
#include "content/screens/play/animal_controls.h"
#include "content/screens/play/play_screens.h"
#include "content/screens/theme.h"
#include "content/story/story_book.h"
#include "gameplay/guides/tutorial_mask.h"
#include "gameplay/guides/unlock_new_character.h"
#include "gameplay/manager/game_manager.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/scene/find.h"
#include "platform/scene/spawn.h"
#include "platform/ui/canvas.h"
#include "world/spawning/enemies_spawn_script.h"

using namespace theme;

namespace {

// The panther meets the hero down the street from where the second quest's core is handed in.
constexpr Vec3 MeetingFromDropPoint{14, 0, 12};
constexpr float BoxWidth = 460, BoxHeight = 236;
constexpr float FormsSize = 80, FanButtonSize = 76;
// The pounce waits for the change into the panther to be over.
constexpr float AfterTheChange = .6f;

// What a step says is the caption of its voice.
struct Step {
    const char* heading;
    const char* voice;
    const char* event;
    // The line over the darkened screen.
    const char* hint;
};

constexpr Step Steps[] = {
    {"A new form: the panther", "panther_guide_forms", "Forms", "Tap Forms"},
    {"Pick the panther", "panther_guide_pick", "Pick", "Tap the panther"},
    {"Pounce", "panther_guide_pounce", "Pounce", "Tap Pounce"},
    {"The panther is yours", "panther_guide_done", "Done", "Ready to go"},
};

// A step's control lights itself when it is shown; the light is on its frame, not on its button, whose
// press would put out the next step's light.
Object& AddLitFrame(Object& parent, std::string name, const Place& place, const char* hint) {
    Object& frame = AddPlaced(parent, std::move(name), place);
    frame.Hide();
    auto& lit = frame.Add<TutorialMaskUIObject>();
    lit.message = hint;
    lit.disableMaskOnDisable = true;
    return frame;
}

Ref<Button> PantherButton(const PlayScreens& screens) {
    for (const Ref<Button>& button : screens.formButtons) {
        const Ref<ButtonEvent_Transformation> change = button->Self().Get<ButtonEvent_Transformation>();
        if (change && change->Transform_to_this == Players::Panther) return button;
    }
    return {};
}

struct Box {
    Object& canvas;
    Object& panel;
    Text& heading;
    Text& words;
    Object& column;
};

// Over the stick's corner, which is put away meanwhile: clear of the fan, which opens leftwards above it, of
// the thumbs' controls on the right and of the spotlight's line at the top.
Box AddBox(GameManager& manager) {
    Object& canvas = AddCanvas(*manager.MasterUserInterface, "PantherGuide", Tier::Guide);
    // Over the spotlight's darkness, which is of the same tier.
    canvas.Get<Canvas>()->Order += 1;
    canvas.Hide();
    Object& panel = AddPanel(canvas, "Lesson", {anchor::BottomLeft, {Inset, Inset}, {BoxWidth, BoxHeight}});
    Object& column =
        AddColumn(panel, "Words", {anchor::Top, {0, -Gap}, {BoxWidth - 2 * Inset, BoxHeight - 2 * Gap}});
    Object& title = AddRow(column, "Title", {.size = {Fill, 48}});
    AddIcon(title, "pets", {.size = {40, 40}}, palette::Gold);
    Text& heading = AddHeading(title, "Heading", "", {.size = {Fill, 44}});
    Text& words = AddBody(column, "Description", "", {.size = {Fill, 92}});
    return {canvas, panel, heading, words, column};
}

void AddSteps(UnlockNewCharacter& unlock, const PlayScreens& screens, const Box& box,
              const TransformationAnimationManager& forms) {
    Object& switcher = *screens.formSwitcher;
    Object& fan = *switcher.Find("Fan");
    std::vector<Ref<Object>> lit;

    Object& open = AddLitFrame(switcher, "GuideForms", {anchor::Center, {}, Vec2(FormsSize)}, Steps[0].hint);
    Button& forms_ = AddRoundButton(open, "Forms", {"autorenew", "Forms", Kind::Gold, "Tab"},
                                    {anchor::Center, {}, Vec2(FormsSize)});
    forms_.OnClick.Bind(fan, &Object::Show);
    forms_.OnClick.Bind(unlock, &UnlockNewCharacter::Delay_fun, 1);
    lit.push_back(open);

    const Ref<Button> real = PantherButton(screens);
    const Vec2 inFan = real ? Widget::Of(real->Self()).Offset() : Vec2{};
    Object& pick =
        AddLitFrame(fan, "GuidePanther", {anchor::Center, inFan, Vec2(FanButtonSize)}, Steps[1].hint);
    Button& panther =
        AddRoundButton(pick, "Panther", {"pets", "Panther", Kind::Gold, FanKeyOf(Players::Panther)},
                       {anchor::Center, {}, Vec2(FanButtonSize)});
    panther.OnClick.Bind(fan, &Object::Hide);
    panther.Self().Add<ButtonEvent_Transformation>().Transform_to_this = Players::Panther;
    panther.OnClick.Bind(unlock, &UnlockNewCharacter::Delay_fun, 2);
    lit.push_back(pick);

    // Where the panther's own attack stands, which is put away with the rest of its controls meanwhile.
    Object& over = AddWidget(box.canvas, "Controls").Self();
    over.SetSiblingIndex(0);
    Object& strike = AddLitFrame(over, "GuidePounce", BeastAttackPlace, Steps[2].hint);
    TouchButton& pounce = AddActionButton(strike, "Attack", {"pets", "Pounce", Kind::Danger, "F"},
                                          {anchor::Center, {}, BeastAttackPlace.size});
    const PlayersData& beast = forms.PlayerData[static_cast<int>(Players::Panther)];
    if (const Ref<AnimBehaviour> motor = beast.PlayerModel->Get<AnimBehaviour>()) {
        pounce.OnPress.Bind(*motor, &AnimBehaviour::AttackBullBtn);
        if (motor->Smashollider)
            pounce.OnPress.Bind(*motor->Smashollider->Get<Zorvik::Hitbox>(), &Zorvik::Hitbox::DisableHitbox);
    }
    pounce.OnPress.Bind(unlock, &UnlockNewCharacter::Delay_fun, 3);
    lit.push_back(strike);

    // The last step only talks: its light is on the box, and its button ends the guide.
    Object& done = AddLitFrame(box.panel, "GuideDone", {}, Steps[3].hint);
    Object& next = AddPlaced(box.column, "Next", {.size = {Fill, TouchSize}});
    next.Hide();
    AddButton(next, "PantherNext", {"check", "Got it", Kind::Primary, "Return"}, {anchor::Right})
        .OnClick.Bind(unlock, &UnlockNewCharacter::Delay_fun, static_cast<int>(std::size(Steps)));

    const float change = forms.PlayerData[static_cast<int>(Players::Robot)].ToPanther_T;
    for (int i = 0; i < static_cast<int>(std::size(Steps)); ++i) {
        const AudioClip voice(Steps[i].voice);
        NewCharacterTutorial step{.StepInfo = voice.Caption(),
                                  .HeadingInfo = Steps[i].heading,
                                  .timeforStep = i == 2 ? change + AfterTheChange : .3f,
                                  .StepSounds = voice,
                                  .FireBaseEventName = Steps[i].event};
        if (i < static_cast<int>(lit.size())) {
            step.Tut_Steps = {lit[i]};
        } else {
            step.Tut_Steps = {done, next};
        }
        unlock.newCharacterTutorial.push_back(std::move(step));
    }
}

// Over the cut scene, with the other offers: a video for the skip, or back to the scene.
void BindSkips(GameManager& manager, UnlockNewCharacter& unlock) {
    manager.skipPanterCusenBtn_withoutad->Get<Button>()->OnClick.Bind(unlock,
                                                                      &UnlockNewCharacter::SkipPnterCutScene);
    manager.skipPanterCusenBtn_withad->Get<Button>()->OnClick.Bind(
        unlock, &UnlockNewCharacter::SkipWithReward_panter);
    manager.skipPanterCutsenBtn->Get<Button>()->OnClick.Bind(unlock, &UnlockNewCharacter::Show_panther_panel);

    Object& dialogs = *manager.skipPanterCutsenBtn->Parent();
    const Dialog offer =
        AddDialog(dialogs, "Panterwatch_box", "smart_display", "Skip the panther's arrival?", 620);
    AddBody(offer.body, "Words", "Watch a short video and meet your new form straight away.");
    Object& answers = AddRow(offer.body, "Answers");
    Button& back = AddButton(answers, "BackToPanther", {"movie", "Keep watching", Kind::Secondary, "Escape"});
    back.OnClick.Bind(unlock, &UnlockNewCharacter::funfortime_scale);
    back.OnClick.Bind(offer.root, &Object::Hide);
    AddButton(answers, "WatchPantherVideo", {"smart_display", "Watch", Kind::Gold, "Return"})
        .OnClick.Bind(unlock, &UnlockNewCharacter::SkipWithReward_panter);
    manager.Panterwatch_box = offer.root;
}

}  // namespace

UnlockNewCharacter& AddPantherUnlock(GameManager& manager, const PlayScreens& screens,
                                     const TransformationAnimationManager& forms) {
    Object& root = AddObject("PantherUnlock");
    const Vec3 near = story::Page(1).deliverTo + MeetingFromDropPoint;
    const cutscenes::Stage stage = cutscenes::PantherStage(near);
    Object& meeting = root.AddChild("PlayerPos").SetPosition(stage.origin).SetWorldEuler({0, stage.yaw, 0});

    const Box box = AddBox(manager);
    auto& unlock = root.Add<UnlockNewCharacter>();
    unlock.PlayerPos = meeting;
    unlock.Cutscene_unlockChar = cutscenes::PantherUnlock(near);
    unlock.Cutscen_Time = cutscenes::PantherUnlockSeconds;
    unlock.TutorialCanvas = box.canvas;
    unlock.HeadingText = box.heading;
    unlock.DescriptionText = box.words;
    // The shop stops the game's time, which would hold the guide; the objective says nothing of it.
    unlock.allObject = {manager.ShopBtn, manager.QuestInstructionBox};
    if (const Ref<EnemiesSpawnScript> spawner = FindComponent<EnemiesSpawnScript>())
        unlock.BotsContainer = spawner->Container;
    if (const Ref<Button> panther = PantherButton(screens)) {
        panther->Self().Hide();
        unlock.allPantherTransformBtn = {panther->Self()};
    }
    AddSteps(unlock, screens, box, forms);
    BindSkips(manager, unlock);
    return unlock;
}
