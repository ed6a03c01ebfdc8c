#include "content/clips/humanoid/locomotion.h"
#include "content/clips/humanoid/poses.h"
#include "content/effects/kit/looks.h"
#include "content/effects/rewards.h"
#include "content/models/characters/robot.h"
#include "content/models/people/people.h"
#include "content/palette.h"
#include "content/screens/board/quest_marks.h"
#include "content/screens/theme/labels.h"
#include "content/screens/theme/panels.h"
#include "content/story/story_parts.h"
#include "core/layers.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/quests/quest_data.h"
#include "gameplay/quests/quest_givers.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/math/rotation.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/sequence/virtual_camera.h"

using namespace poses;

namespace {

constexpr float GiverReach = 2.5f;
// The giver's last words are followed by a breath before the quest ends.
constexpr float AfterLastWords = 1;
// A look of the crowd for the other givers: a shopkeeper and a worker of the robot works.
constexpr uint32_t OtherGivers[] = {11, 27};

// Explaining with one hand, then the other, weight shifting between them.
ClipPtr TalkA() {
    return BuiltOnce([] {
        const Posture open =
            Standing() + Arm(Right, {.forward = 40, .out = 20, .elbow = 70, .palmDown = -60});
        const Posture point =
            Standing() + Arm(Right, {.forward = 75, .out = 10, .elbow = 20}) + Head({.bend = 4});
        const Posture other = Standing() +
                              Arm(Left, {.forward = 45, .out = 25, .elbow = 65, .palmDown = -60}) +
                              Torso({.twist = -8}) + Weight({-.02f, 0, 0});
        return Perform(Clip::Loop(3.2f)).Key(0, open).Key(.3f, point).Key(.6f, other).Key(1, open).Finish();
    });
}

// Both hands out, a shrug and a nod: a question for the hero.
ClipPtr TalkB() {
    return BuiltOnce([] {
        const Posture ask = Standing() + Arm(Both, {.forward = 30, .out = 30, .elbow = 60, .palmDown = -80}) +
                            Head({.tilt = 8});
        const Posture nod =
            Standing() + Arm(Both, {.forward = 15, .out = 10, .elbow = 40}) + Head({.bend = 14});
        return Perform(Clip::Loop(2.6f)).Key(0, ask).Key(.45f, nod).Key(.7f, ask).Key(1, ask).Finish();
    });
}

// The robot's dance of victory: fists pumping over a bounce, a turn of the hips each way.
ClipPtr Dance() {
    return BuiltOnce([] {
        const Posture up = Standing() + Arm(Right, {.forward = 170, .out = 10, .elbow = 30}) +
                           Arm(Left, {.forward = 30, .out = 40, .elbow = 90}) + Hips({.twist = 15}) +
                           Weight({0, .04f, 0});
        const Posture down =
            Crouched(.12f) + Arm(Both, {.forward = 60, .out = 30, .elbow = 100}) + Head({.bend = 10});
        const Posture otherUp = Standing() + Arm(Left, {.forward = 170, .out = 10, .elbow = 30}) +
                                Arm(Right, {.forward = 30, .out = 40, .elbow = 90}) + Hips({.twist = -15}) +
                                Weight({0, .04f, 0});
        return Perform(Clip::Loop(1.6f))
            .Key(0, down)
            .Key(.25f, up)
            .Key(.5f, down)
            .Key(.75f, otherUp)
            .Key(1, down)
            .Finish();
    });
}

// The givers' states: at rest, and the two ways of talking, each entered by its trigger.
AnimatorControllerPtr Giver() {
    return BuiltOnce([] {
        return ControllerBuilder()
            .State("Idle", clips::Idle())
            .EnteredBy("Idle")
            .State("TalkA", TalkA())
            .EnteredBy("TalkA")
            .State("TalkB", TalkB())
            .EnteredBy("TalkB")
            .Build();
    });
}

AnimatorControllerPtr Dancing() {
    return BuiltOnce([] { return ControllerBuilder().State("Dance", Dance()).Build(); });
}

Object& AddPerson(Object& parent, std::string name, const models::Look& look) {
    Object& person = parent.AddHiddenChild(std::move(name));
    person.Add<Model>(models::Person(look.figure)).SetMaterial(look.colours.MakeMaterial());
    person.Add<Animator>(Giver());
    return person;
}

// The agent first, then the others; the record's `CharacterNumber` picks one.
std::vector<Ref<Object>> AddGivers(Object& giver) {
    std::vector<Ref<Object>> characters{AddPerson(giver, "Agent", models::AgentLook())};
    for (uint32_t seed : OtherGivers)
        characters.push_back(AddPerson(giver, "Giver", models::CrowdLook(seed)));
    return characters;
}

// Ends the quest once the giver's last words have been heard: it is on the dialogue's camera, which is
// shown as they start.
class EndAfterLastWords : public Component {
public:
    Ref<QuestEnding> ending;

private:
    void OnEnable() override {
        const GameManager* manager = GameManager::Instance.Ptr();
        const float words =
            manager && manager->CurrentQuestData ? manager->CurrentQuestData->deliveryQuestClip.Length() : 0;
        CallAfter(words + AfterLastWords, &EndAfterLastWords::End);
    }
    void End() {
        if (ending) ending->EndQuest();
    }
};

void Confetti(Object& object) {
    std::vector<ParticleRecipe> layers;
    for (Color colour : {palette::Gold, palette::Red, palette::Teal, palette::Violet, palette::Lime}) {
        layers.push_back({.look = effects::looks::Shard(),
                          .duration = 4,
                          .loop = true,
                          .rate = 10,
                          .burst = 24,
                          .emitter = Emitter::Cone(30, .5f).At({0, 2.4f, 0}),
                          .life = {2.5f, 3.5f},
                          .speed = {5, 8},
                          .size = {.12f, .2f},
                          .angle = {0, 360},
                          .spin = {200, 600},
                          .gravity = .35f,
                          .color = colour});
    }
    effects::AddEffect(object, std::move(layers));
}

// Where the dance is seen from, in the party's space.
constexpr Vec3 DanceEye{0, 2, 5.5f}, DanceFocus{0, 1.1f, 0};
// Behind the dialogs the robot stands clear of them at the screen's left, under the first burst of confetti.
constexpr Vec3 AsideEye{-3.2f, 1.6f, 4.6f}, AsideFocus{-3.2f, 2.2f, 0};

// The rules hide the dance as the skin's offer and the passed screen come up, with the player's camera still
// off: this camera keeps the party, hidden or not, on the screen behind them, frozen as the game holds still,
// until another camera takes the screen back.
class KeepsTheDanceInView : public Component {
public:
    Ref<Object> view;

private:
    void OnEnable() override {
        if (!view) return;
        const Vec3 eye = Self().PointToWorld(AsideEye);
        view->SetWorldPose({eye, LookRotation(Self().PointToWorld(AsideFocus) - eye)});
        view->Show();
    }
};

class GivesWayToOtherCameras : public Component {
    void OnLateUpdate() override {
        const Ref<Camera> main = Camera::Main();
        if (main && main != Get<Camera>()) Self().Hide();
    }
};

void AddDanceView(Object& parent, Object& party) {
    Object& view = parent.AddHiddenChild("CelebrationView");
    auto& camera = view.Add<Camera>();
    camera.Subject = party;
    // Under the player's camera, which covers it the moment that it is back.
    camera.Order = -1;
    view.Add<GivesWayToOtherCameras>();
    party.Add<KeepsTheDanceInView>().view = view;
}

}  // namespace

namespace story {

Object& AddStarter(Object& parent) {
    Object& giver = parent.AddHiddenChild("QuestStarter");
    auto& starter = giver.Add<QuestStarter>();
    starter.Characters = AddGivers(giver);
    starter.Particles = giver.AddHiddenChild("Glow", effects::ReadyGlow(palette::Cyan));
    AddQuestMarks(giver, palette::Cyan, "person", 2.4f);
    return giver;
}

Object& AddDeliveryGiver(Object& parent) {
    Object& giver = parent.AddHiddenChild("QuestDelivery");
    giver.Add<SphereCollider>(GiverReach, Vec3(0, 1, 0)).MakeTrigger(layers::Zone);
    auto& ending = giver.Add<QuestEnding>();
    ending.Characters = AddGivers(giver);
    ending.Particles = giver.AddChild("Glow", effects::ReadyGlow(palette::Gold));
    AddQuestMarks(giver, palette::Gold, "person_pin", 2.4f);
    // Over the hero's shoulder at the giver, who faces the way the delivery spot does.
    Object& cam = giver.AddHiddenChild("DialogueCamera").SetLocalPosition({1.2f, 1.9f, 3.6f});
    auto& view = cam.Add<VirtualCamera>();
    view.LookAt = giver;
    view.LookOffset = {0, 1.5f, 0};
    view.BlendTime = 1;
    cam.Add<LendsPlayerCamera>();
    cam.Add<EndAfterLastWords>().ending = ending;
    ending.Cam = cam;
    Object& words = theme::AddCanvas(cam, "Dialogue", theme::Tier::Banner);
    Object& panel = theme::AddPanel(words, "Words", {anchor::Bottom, {0, 60}, {900, 140}});
    ending.FinalDialogueText = theme::AddBody(panel, "Text", "", {anchor::Center, {}, {860, 120}});
    return giver;
}

Object& AddCelebration(Object& parent) {
    Object& party = parent.AddHiddenChild("Celebration");
    Object& robot = party.AddChild("Robot");
    robot.Add<Model>(models::Robot());
    robot.Add<Animator>(Dancing());
    party.AddChild("Confetti", Confetti);
    Object& view = party.AddChild("Camera").SetLocalPosition(DanceEye);
    auto& camera = view.Add<VirtualCamera>();
    camera.LookAt = robot;
    camera.LookOffset = DanceFocus;
    view.Add<LendsPlayerCamera>();
    AddDanceView(parent, party);
    return party;
}

}  // namespace story
