// The first visit: the agent walks up the street to the hero, waves hello, and hands over a case of coins.
#include "content/clips/humanoid/talking.h"
#include "content/cutscenes/cut_scene_set.h"
#include "content/cutscenes/props.h"
#include "content/models/characters/humanoid.h"
#include "content/models/characters/robot.h"
#include "platform/animation/animator.h"
#include "platform/render/model.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "platform/sequence/virtual_camera.h"

namespace cutscenes {
namespace {

constexpr float Arrives = 3, GivesCase = 7.2f, CaseChangesHands = 8.2f;

void BuildMeeting(Object& set, TimelineDirector& director) {
    Timeline& script = director.Script;

    Object& hero = set.AddChild("Hero").SetLocalEuler({0, 0, 0});
    hero.Add<Model>(models::Robot());
    Animator& heroMoves = AddActing(hero, controllers::Talker());
    script.At(Arrives + .4f, heroMoves, &Animator::SetTrigger, "Wave");

    Object& agent = AddActor(set, "Agent", models::AgentLook(), {0, 0, 8}, 180);
    Animator& agentMoves = *agent.Get<Animator>();
    agentMoves.ApplyRootMotion = false;
    script.Move(agent, {{0, {0, 0, 8}, {0, 180, 0}}, {Arrives, {0, 0, 1.3f}, {0, 180, 0}}})
        .At(0, agentMoves, &Animator::SetTrigger, "Walk")
        .At(Arrives, agentMoves, &Animator::SetTrigger, "Wave")
        .At(Arrives + 2, agentMoves, &Animator::SetTrigger, "TalkA")
        .At(GivesCase - .8f, agentMoves, &Animator::SetTrigger, "HandOver")
        .At(GivesCase + 1.8f, heroMoves, &Animator::SetTrigger, "TalkB");

    // One case, in her hands and then in the hero's.
    Object& given = agent.AddChild("Case").SetLocalPosition({0, 1.05f, .42f});
    given.Add<Model>(CoinCase());
    script.Show(given, 0, CaseChangesHands);
    Object& taken = hero.AddHiddenChild("Case").SetLocalPosition({0, 1.05f, .45f});
    taken.Add<Model>(CoinCase());
    script.Show(taken, CaseChangesHands, AgentGiftSeconds);

    VirtualCamera& wide = AddShotCamera(set, "WideCamera", 45);
    script.Shot(wide.Self(),
                {{0, {-4, 1.8f, -3.5f}, {0, 1.2f, 4}}, {Arrives, {-3.5f, 1.7f, -1.5f}, {0, 1.3f, 1}}});
    VirtualCamera& close = AddShotCamera(set, "TalkCamera", 38);
    script.Shot(close.Self(), {{Arrives + .1f, {3.9f, 1.8f, -.5f}, {0, 1.45f, .7f}},
                               {GivesCase - .5f, {3.5f, 1.75f, -.1f}, {0, 1.4f, .7f}}});
    // The shots look from the road's side, since the shop windows stand just behind the hero, and from behind
    // the lamp post at the kerb, a little ahead of the hero, so that it keeps out of the picture.
    VirtualCamera& hands = AddShotCamera(set, "CaseCamera", 36);
    script.Shot(hands.Self(), {{GivesCase - .4f, {3.3f, 1.3f, -.6f}, {0, 1.1f, .65f}},
                               {AgentGiftSeconds, {3.8f, 1.6f, -.5f}, {0, 1.2f, .6f}}});
}

}  // namespace

Template AgentGift(Stage stage) {
    return Template("AgentGift", [stage](Object& root) {
        auto& director = root.Add<TimelineDirector>();
        Object& set = BeginSet(root, stage, director, AgentGiftSeconds);
        BuildMeeting(set, director);
        AddTalk(set, director,
                {{Arrives + .2f, speakers::Agent, "gift_hello"},
                 {GivesCase - .6f, speakers::Agent, "gift_coins"}});
    });
}

}  // namespace cutscenes
