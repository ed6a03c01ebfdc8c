#include "content/models/characters/robot.h"
#include "content/models/people/people.h"
#include "content/screens/quest/quest_parts.h"
#include "content/screens/theme.h"
#include "content/screens/theme/entrance.h"
#include "core/utilities/delays.h"
#include "gameplay/manager/game_manager.h"
#include "platform/render/model.h"
#include "platform/render/portrait.h"
#include "platform/ui/image.h"

using namespace theme;

namespace {

constexpr std::string_view Caller = "Agent Nova";
constexpr float FaceSize = 220;
// Long enough for the answer to be seen before the agent's cut scene takes the screen.
constexpr float AnswerDelay = 0.8f;

// The agent from the shoulders up, as her phone would show her.
Sprite AgentFace(Object& owner) {
    const Template agent = [](Object& subject) {
        const models::Look look = models::AgentLook();
        subject.Add<Model>(models::Person(look.figure)).SetMaterial(look.colours.MakeMaterial());
    };
    const PortraitOptions head{.size = {256, 256},
                               .yaw = 15,
                               .elevation = 5,
                               .part = Bounds::Around({0, 1.56f, 0}, {.6f, .66f, .4f})};
    return Sprite(AddPortrait(owner, agent, head));
}

// Her picture is painted once every face is in place, so that the call's children keep their order.
using Faces = std::vector<Ref<Image>>;

void AddFace(Object& parent, Faces& faces, float size) {
    Object& frame = AddPlaced(parent, "Face", {.size = Vec2(size)});
    WearRound(frame, skins::Knob(), palette::Sky);
    Image& picture = AddPlaced(frame, "Picture", {.size = Vec2(size - 10)}).Add<Image>();
    picture.KeepsAspect = true;
    faces.push_back(picture);
}

// Child 0: her face, her name and the two answers.
void AddIncoming(Object& call, Faces& faces, GameManager& manager) {
    Object& incoming = AddColumn(call, "Incoming", {anchor::Center, {0, 10}, {520, 560}}, Gap);
    AddFace(incoming, faces, FaceSize);
    AddHeading(incoming, "Caller", Caller);
    Text& ringing = AddCaption(incoming, "Ringing", "Incoming call");
    ringing.SetStyle({.size = 24, .color = palette::Sky, .bold = true});
    Object& answers = AddRow(incoming, "Answers", {.size = {Fill, 140}}, 120);
    Button& decline = AddRoundButton(answers, "CallRecjectButton",
                                     {"call_end", "Decline", Kind::Danger, "Backspace"}, {.size = {96, 96}});
    decline.OnClick.Bind(manager, &GameManager::DeclineCall);
    AddRoundButton(answers, "Accept", {"call", "Accept", Kind::Answer, "Return"}, {.size = {96, 96}})
        .OnClick.Bind(manager, &GameManager::NextCallScreen);
    manager.CallRecjectButton = decline.Self();
}

// Child 1: what she says, and the way back to the city once she has said it.
Ref<Object> AddInProgress(Object& call, Faces& faces, GameManager& manager) {
    Object& talk = AddPanel(call, "InProgress", {anchor::Bottom, {0, 40}, {900, 210}});
    talk.Add<RowLayout>(Inset).Padding = Inset;
    AddFace(talk, faces, 150);
    Object& words = AddColumn(talk, "Words", {.size = {Fill, Fill}}, 6);
    AddHeading(words, "Caller", Caller, {anchor::Left});
    manager.CallManagerText = AddBody(words, "CallManagerText", "", {anchor::Left, {}, {Fill, 90}});
    Button& go = AddButton(words, "ContinueButton", {"arrow_forward", "Continue", Kind::Primary, "Return"},
                           {anchor::Right});
    Object& button = go.Self();
    go.OnClick.Bind(manager, [&manager, button = Ref<Object>(button)] {
        for (const Ref<Object>& leftover : {manager.CallScreen, manager.FirstCallBox, button})
            if (leftover) leftover->Hide();
    });
    button.Hide();
    talk.Hide();
    return button;
}

// The hero's head, as the agent's phone sees it.
Sprite HeroFace(Object& owner) {
    const Template robot = [](Object& subject) { subject.Add<Model>(models::Robot()); };
    const PortraitOptions head{.size = {256, 192},
                               .yaw = 20,
                               .elevation = 5,
                               .part = Bounds::Around({0, 1.62f, 0}, {.8f, .6f, .5f})};
    return Sprite(AddPortrait(owner, robot, head));
}

// The hero in the corner, as a video call shows the one who holds the phone.
void AddSelfView(Object& call, GameManager& manager) {
    Object& frame = AddPanel(call, "FirstCallBox", {anchor::TopLeft, {24, -24}, {200, 150}});
    Image& picture = AddPlaced(frame, "Picture", {anchor::Top, {0, -6}, {188, 112}}).Add<Image>();
    picture.KeepsAspect = true;
    picture.SetSprite(HeroFace(frame));
    AddIcon(frame, "videocam", {anchor::TopLeft, {12, -10}, {30, 30}}, palette::Red);
    AddCaption(frame, "You", "You", {anchor::BottomLeft, {14, 8}, {120, 0}});
    manager.FirstCallBox = frame;
}

// The agent's first call: one answer, then a moment before her cut scene.
void AddAgentCall(Object& dialogs, Object& call, Faces& faces, GameManager& manager) {
    Object& root = AddBackdrop(dialogs, "CallScreenPanal_QPA");
    root.Get<Image>()->SetColor(palette::Ink.Shaded(0.4f).WithAlpha(0.9f));
    const Dialog panel = AddTitledPanel(root, "call", "Your agent is calling", 560);
    AddFace(panel.body, faces, 180);
    AddHeading(panel.body, "Caller", Caller);
    AddBody(panel.body, "Words", "She has something for you. Pick up!");
    Object& answers = AddRow(panel.body, "Answers");
    Button& answer = AddButton(answers, "Answer", {"call", "Answer", Kind::Answer, "Return"});

    Object& delay = root.AddHiddenChild("CutSceneDelay");
    auto& due = delay.Add<DelayActiveObj>();
    due.ActiveTime = AnswerDelay;
    due.BuyIntro_Panel = root;
    // The call screen stands behind the agent's panel; her cut scene must not show a call to answer.
    due.UsercontrolMaps = call;
    due.OnCutSceneDue.Bind(manager, &GameManager::PlayerAgentCutscen_Start);
    answer.OnClick.Bind(delay, &Object::Show);
    root.Hide();
    manager.CallScreenPanal_QPA = root;
}

}  // namespace

void AddCallScreens(Object& screens, Object& dialogs, GameManager& manager, QuestScreens& result) {
    Object& call = AddBackdrop(screens, "CallScreen");
    // Light enough to see the hero through it, on the phone's front camera.
    call.Get<Image>()->SetColor(palette::Ink.Shaded(0.45f).WithAlpha(0.45f));
    Faces faces;
    AddIncoming(call, faces, manager);
    result.callContinue = AddInProgress(call, faces, manager);
    AddSelfView(call, manager);
    AddAgentCall(dialogs, call, faces, manager);
    const Sprite face = AgentFace(call);
    for (const Ref<Image>& picture : faces) picture->SetSprite(face);
    call.Hide();
    manager.CallScreen = call;
}
