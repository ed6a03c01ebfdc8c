/*
 * Drives five area attacks from the key press to the blow and back to rest. A press makes the
 * attack active, raises its started event and plays its animator state; inside the state's blow
 * window one blast damages what lies within the radius, and the end of the state raises the
 * completed event. The AreaAttacks tests follow that path for each row of Members. The AreaBlasts
 * tests mostly call the attack's methods directly, to look at who is hit, at landing and at the
 * tutorial lock. Both fixtures run a few steps first, since an attack is refused while the hero is
 * in the air.
 */
#include "combat/specials/area/area_attacks.h"

#include "combat/specials/area/area_rig.h"
#include "core/events/event_manager.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/tutorial/tutorial.h"

namespace {

using namespace Zorvik;

// One attack as the tests expect it. The window is given in normalized state time, from 0 to 1.
// The name serves just as the test's suffix, while state has to match the animator state.
struct Member {
    const char* name;
    KeyCode key;
    bool held;
    const char* state;
    float radius;
    float damage;
    float windowStart, windowEnd;
    bool effectAtStart;
    Event<>* started;
    // A plain function pointer, so that attacks of different classes fit in one table; each row
    // fills it with Of for its own class.
    AreaAttackAbility& (*of)(Object& rig);
};

// The rig must carry a T, since the result of Get is dereferenced without a check.
template <class T>
AreaAttackAbility& Of(Object& rig) {
    return *rig.Get<T>();
}

const Member Members[] = {
    {"GroundSmash", "Q", true, "RodeSmash", 15, 3000, .5f, .7f, false, &EventManager::onRodeSmahStart,
     Of<RodeSmashAbility>},
    {"Thunder", "T", false, "Thunder", 20, 2000, .2f, .8f, true, &EventManager::thuderAttackStarted,
     Of<ThunderAttackAbility>},
    {"Shark", "K", false, "Shark", 20, 2000, .45f, .6f, true, &EventManager::sharkAttack,
     Of<SharkAttackAbility>},
    {"TornadoAttack", "Y", false, "Tornado", 20, 3000, .74f, .9f, true, &EventManager::tornadoAtack,
     Of<TornadoAttackAbility>},
    {"RunSmash", "U", false, "RunSmash", 20, 3000, .35f, .6f, false, &EventManager::runSmash,
     Of<RunAttckAbility>},
};

class AreaAttacks : public AreaRig, public testing::WithParamInterface<Member> {
protected:
    // The members below are built before this body runs, so these steps already include the hero
    // and let it settle on the ground.
    AreaAttacks() { Step(3); }

    // A held attack needs its key down across frames; the others start from a tap. Either way the
    // key is up again at the end, so Press can be called twice in a test.
    void Press(const Member& member) {
        if (member.held) {
            Hold(member.key);
            Step(2);
            Hold(member.key, false);
        } else {
            Tap(member.key);
            Step(2);
        }
    }

    // Frames until the state's clock reaches `t`, counted from its start.
    void WaitInState(float from, float to) {
        // From .45 to .65 of a one-second state is 0.2 of a second, or 0.2 * FramesPerSecond
        // steps, rounded to the nearest whole one. `to` must not lie before `from`, or the count
        // would be negative.
        Step(std::lround((to - from) * StateSeconds * FramesPerSecond));
    }

    const Hero hero = AddArmedHero();
    Heard& heard = AddObject("Ears").Add<Heard>();
};

TEST_P(AreaAttacks, ItsButtonPlaysItsStateAndOneBlowLandsInsideTheWindow) {
    const Member& member = GetParam();
    AreaAttackAbility& attack = member.of(hero.rig);
    // One metre inside the radius and two outside: for the ground smash, 14 and 17 against a
    // radius of 15. The gap leaves room for the dummies' own width.
    const Object& near = AddDummy("Near", {0, 1, member.radius - 1});
    const Object& far = AddDummy("Far", {0, 1, member.radius + 2});
    // Both events feed the same counter, so it reads 1 after the start and 2 after the end.
    member.started->Add(heard, &Heard::Hear);
    attack.OnAttackComplete.Add(heard, &Heard::Hear);
    Step();

    Press(member);
    EXPECT_TRUE(attack.attackActive);
    EXPECT_EQ(heard.count, 1) << "the started event";
    // Some attacks show their effect at once, while the ground smash and the run smash wait for
    // the blow.
    EXPECT_EQ(attack.attackParticle->IsShown(), member.effectAtStart);
    Step(2);
    EXPECT_TRUE(hero.animator.IsIn(member.state));

    // Stops just short of the window. For the thunder that is .15, so the steps before this must
    // not have taken the state past it.
    WaitInState(hero.animator.CurrentState().normalizedTime, member.windowStart - .05f);
    EXPECT_TRUE(BlowsOn(near).empty()) << "before the window";
    WaitInState(member.windowStart - .05f, member.windowEnd + .05f);
    // The window lasts several frames, and exactly one entry shows that the blast does not repeat
    // in each of them.
    EXPECT_THAT(BlowsOn(near), testing::ElementsAre(member.damage));
    EXPECT_TRUE(BlowsOn(far).empty());
    EXPECT_TRUE(attack.attackParticle->IsShown());
    EXPECT_EQ(hero.health.currentHealth, hero.health.maxHealth) << "never the hero";

    // The earliest windows close at .6 and are left at .65, so half a second more reaches 1.15,
    // past the end of the one-second state.
    Wait(0.5s);
    EXPECT_FALSE(hero.animator.IsIn(member.state));
    EXPECT_FALSE(attack.attackActive);
    EXPECT_FALSE(attack.attackParticle->IsShown());
    EXPECT_EQ(heard.count, 2) << "completed once";
    EXPECT_THAT(BlowsOn(near), testing::SizeIs(1));
}

TEST_P(AreaAttacks, APressWhileItRunsIsIgnored) {
    const Member& member = GetParam();
    member.started->Add(heard, &Heard::Hear);
    Press(member);
    Step(5);
    // The first attack is still running here, so a second start would raise the event again and
    // make the count 2.
    Press(member);
    EXPECT_EQ(heard.count, 1);
}

TEST_P(AreaAttacks, ACancelBeforeTheBlowLeavesItUncastAndIncomplete) {
    const Member& member = GetParam();
    AreaAttackAbility& attack = member.of(hero.rig);
    const Object& near = AddDummy("Near", {0, 1, 3});
    attack.OnAttackComplete.Add(heard, &Heard::Hear);
    Press(member);
    Step(2);
    // The cancel clears the attack but does not stop the animation, which still passes through its
    // blow window. The window alone must therefore not be enough to deal damage or to complete the
    // attack.
    GameManager::OnDisableAbility.Raise();
    EXPECT_FALSE(attack.attackActive);
    EXPECT_FALSE(attack.attackParticle->IsShown());
    Wait(1.2s);
    EXPECT_FALSE(hero.animator.IsIn(member.state)) << "it played on to its end";
    EXPECT_TRUE(BlowsOn(near).empty());
    EXPECT_EQ(heard.count, 0);
}

TEST_P(AreaAttacks, NotInTheAirNorWhileTheLaserEyeBurns) {
    const Member& member = GetParam();
    AreaAttackAbility& attack = member.of(hero.rig);
    hero.rig.SetPosition({0, 6, 0});
    // Keeps the hero up there, so that it can't land before the press.
    hero.body.SetGravity(false);
    Step();
    Press(member);
    EXPECT_FALSE(attack.attackActive) << "in the air";

    hero.rig.SetPosition({0, 0, 0});
    hero.body.SetGravity(true);
    // The hero has to count as grounded again first. Otherwise the next press would be refused for
    // the air and say nothing about the laser eye.
    Step(3);
    hero.hub.lazerEyeActive = true;
    Press(member);
    EXPECT_FALSE(attack.attackActive) << "laser eye";
}

// GoogleTest builds test names from these suffixes, so each name in Members must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Each, AreaAttacks, testing::ValuesIn(Members),
                         [](const auto& info) { return std::string(info.param.name); });

class AreaBlasts : public AreaRig {
protected:
    AreaBlasts() { Step(3); }

    const Hero hero = AddArmedHero();
};

// Blows are counted for each collider, not for each receiver: the twin has two colliders and takes
// 3000 twice. The shield, a child of the hero with a trigger collider, is hit like anyone else;
// just the hero's own health is spared.
TEST_F(AreaBlasts, EachColliderInTheSphereTakesItsOwnBlowButTheHerosOwnNone) {
    const Object& twin = AddDummy("Twin", {0, 1, 4}, 2);
    // A second receiver on the rig, which is not the hero's own.
    Object& shield = hero.rig.AddChild("Shield").SetLayer(layers::Characters);
    shield.Add<Dummy>();
    shield.Add<SphereCollider>(.3f).MakeTrigger();
    hero.rig.Add<BoxCollider>(Vec3(.2f)).Self();
    auto& smash = *hero.rig.Get<RodeSmashAbility>();
    Step();
    // Called directly, so neither the press nor the animation window plays a part.
    smash.CastDamage();
    EXPECT_THAT(BlowsOn(twin), testing::ElementsAre(3000, 3000));
    EXPECT_THAT(BlowsOn(shield), testing::ElementsAre(3000));
    EXPECT_EQ(hero.health.currentHealth, hero.health.maxHealth);
}

TEST_F(AreaBlasts, TheTornadoHitsTheNearestTenAndTheThunderEveryone) {
    std::vector<Ref<Object>> crowd;
    // The crowd stands at z 2 to 13, well inside both radii of 20, so what leaves someone out is
    // the limit of ten and not the distance.
    for (int i = 0; i < 12; ++i) crowd.push_back(AddDummy("Crowd", {0, 1, 2.f + static_cast<float>(i)}));
    Step();
    hero.rig.Get<TornadoAttackAbility>()->CastDamage();
    // The first ten stand at z 2 to 11; the two at 12 and 13 are left out.
    for (int i = 0; i < 12; ++i) EXPECT_THAT(BlowsOn(*crowd[i]), testing::SizeIs(i < 10 ? 1 : 0)) << i;
    hero.rig.Get<ThunderAttackAbility>()->CastDamage();
    // Contains, because the nearest ten still hold the tornado's 3000 from before.
    for (int i = 0; i < 12; ++i) EXPECT_THAT(BlowsOn(*crowd[i]), testing::Contains(2000)) << i;
}

TEST_F(AreaBlasts, HoldingTheSmashWhileLandingStartsItOnTheFirstGroundedStep) {
    auto& smash = *hero.rig.Get<RodeSmashAbility>();
    hero.rig.SetPosition({0, 3, 0});
    Step();
    Hold("Q");
    Step(2);
    EXPECT_FALSE(smash.hulksmashActive);
    // Leaves the loop on the very step in which the hero is grounded, so the smash must have
    // started within that same step. The limit of 120 frames keeps the test from hanging if the
    // hero does not land.
    for (int frame = 0; frame < 120 && !hero.hub.isGrounded; ++frame) Step();
    EXPECT_TRUE(smash.hulksmashActive) << "started as it landed";
    Hold("Q", false);
}

TEST(AreaAttackWindows, TheSmashOpensAtItsStartTheOthersJustAfter) {
    const RodeSmashAnimatioCallBack smash;
    const ThunderAttackCallBack thunder;
    // The smash counts its start as inside, from .5 up to but not including .7. The thunder leaves
    // out both ends, so .2 is still too early and .21 is in.
    EXPECT_TRUE(smash.InWindow(.5f));
    EXPECT_FALSE(smash.InWindow(.7f));
    EXPECT_FALSE(thunder.InWindow(.2f));
    EXPECT_TRUE(thunder.InWindow(.21f));
    EXPECT_FALSE(thunder.InWindow(.8f));
}

TEST_F(AreaBlasts, TheTutorialLocksTheButtonOnceUsed) {
    auto& shark = *hero.rig.Get<SharkAttackAbility>();
    auto& smash = *hero.rig.Get<RodeSmashAbility>();
    Object& sharkButton = *FindNamed("SharkAttack");
    Object& smashButton = *FindNamed("RodeSmash");
    // The rig's buttons carry a TouchButton already; the lock also acts on a Button, so one is
    // added to each.
    for (Object* button : {&sharkButton, &smashButton}) button->Add<Button>();
    shark.isTutorial = smash.istutorial = true;
    shark.ThunderAttack_Button = sharkButton;
    smash.RodeSmash_button = smashButton;
    // The lesson's box goes with the lock.
    Object& lessonBox = AddObject("LessonBox");
    AddObject("Lessons").Add<Tutorial>().TutorialBox = lessonBox;
    // The shark locks as it starts: its touch button is disabled, its Button stops being
    // interactable and the lesson's box is hidden.
    shark.StartSharpAttack();
    EXPECT_FALSE(sharkButton.Get<TouchButton>()->IsEnabled());
    EXPECT_FALSE(sharkButton.Get<Button>()->IsInteractable());
    EXPECT_FALSE(lessonBox.IsActive());
    // Shown again so that the smash's own lock can be seen to hide it.
    lessonBox.Show();
    smash.RodeSmashStart();
    EXPECT_TRUE(smashButton.Get<TouchButton>()->IsEnabled()) << "the smash locks at its blow";
    EXPECT_TRUE(lessonBox.IsActive());
    // The smash waits for its blow to lock, and it disables the Button itself, where the shark's
    // lock just made it not interactable.
    smash.CastDamage();
    EXPECT_FALSE(lessonBox.IsActive());
    EXPECT_FALSE(smashButton.Get<TouchButton>()->IsEnabled());
    EXPECT_FALSE(smashButton.Get<Button>()->IsEnabled());
}

}  // namespace
