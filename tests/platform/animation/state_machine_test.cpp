/*
 * Drives the state machine through triggers, conditions and direct requests, and checks the order
 * in which states are entered and left. Fighter builds the usual controller, whose states carry a
 * Witness that writes into the diary. Started adds the puppet, runs the frame that enters Idle and
 * empties the diary, so a test sees only its own changes. Requests are carried out when a frame
 * runs, so most checks follow a Step or a Wait.
 */
#include "animator_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AnimatorStates : public AnimatorFixture {
protected:
    // An idle loop, and a punch and a kick of half a second that return to it.
    ControllerBuilder Fighter(const Witness::Action& onPunch = {}) {
        ControllerBuilder fighter;
        fighter.State("Idle", Clip::Loop(1)).EnteredBy("idle").Attach<Witness>(&diary);
        // With neither a condition nor an exit time, the way back to Idle is taken when the clip
        // ends.
        fighter.State("Punch", Clip::Once(0.5f))
            .EnteredBy("punch")
            .Attach<Witness>(&diary, onPunch)
            .To("Idle");
        fighter.State("Kick", Clip::Once(0.5f)).EnteredBy("kick").Attach<Witness>(&diary).To("Idle");
        return fighter;
    }

    Animator& Started(const ControllerBuilder& builder) {
        Animator& animator = AddPuppet(builder.Build());
        Step();
        Read();
        return animator;
    }
};

TEST_F(AnimatorStates, AStateExitsBeforeTheNextEntersAndReturnsWhenItsClipEnds) {
    Animator& animator = Started(Fighter());
    animator.SetTrigger("punch");
    Step();
    EXPECT_THAT(Read(), ElementsAre("exit Idle", "enter Punch"));
    // The exit and enter are written as the fade begins, but Idle stays the current state until it
    // ends. IsIn already answers for the state being entered.
    EXPECT_EQ(animator.CurrentState().name, "Idle");
    EXPECT_EQ(animator.NextState()->name, "Punch");
    EXPECT_TRUE(animator.IsIn("Punch"));

    Step(23);
    EXPECT_FALSE(animator.IsInTransition());
    // The frame that entered Punch counts too: 24 frames are 0.4 s of a 0.5 s clip.
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.8f, 1e-3f);
    Wait(2s);
    EXPECT_THAT(Read(), ElementsAre("exit Punch", "enter Idle"));
}

TEST_F(AnimatorStates, ATransitionWaitsForAllItsConditionsAndItsExitTime) {
    ControllerBuilder builder;
    builder.Float("speed").Int("weapon").Bool("tired", true).Trigger("go").State("Wait", Clip::Loop(1));
    builder.To("Go").IfAbove("speed", 1).IfEqual("weapon", 2).IfNot("tired").If("go").After(0.5f).State("Go");
    const std::vector<Witness::Action> needs{
        [](Animator& a) { a.SetFloat("speed", 1.1f); }, [](Animator& a) { a.SetInt("weapon", 2); },
        [](Animator& a) { a.SetBool("tired", false); }, [](Animator& a) { a.SetTrigger("go"); }};

    // Each round leaves out one need, and the last, where missing equals the size, leaves out
    // none. The trigger is set at the start and must still be waiting when the exit time comes at
    // 0.5 s.
    for (size_t missing = 0; missing <= needs.size(); ++missing) {
        Animator& animator = AddPuppet(builder.Build());
        for (size_t i = 0; i < needs.size(); ++i) {
            if (i != missing) needs[i](animator);
        }
        Wait(0.45s);
        EXPECT_FALSE(animator.IsIn("Go"));
        Wait(0.1s);
        EXPECT_EQ(animator.IsIn("Go"), missing == needs.size()) << missing;
    }
}

TEST_F(AnimatorStates, AskingForThePresentStateRestartsItOnlyWhereThatIsMeant) {
    Animator& animator = Started(Fighter().State("Bow", Clip::Once(0.1f)).Attach<Witness>(&diary));
    // Idle is already playing, so this neither restarts it nor stays pending; otherwise it would
    // end the punch that follows.
    animator.SetTrigger("idle");
    Step();
    animator.SetTrigger("punch");
    Step(5);
    animator.Play("Punch");
    Step();
    EXPECT_THAT(Read(), ElementsAre("exit Idle", "enter Punch")) << "the idle trigger must not linger";

    // Unlike Play, the trigger restarts a punch in progress.
    animator.SetTrigger("punch");
    Step();
    EXPECT_THAT(Read(), ElementsAre("exit Punch", "enter Punch"));

    animator.Play("Bow");
    Wait(1s);
    Read();
    // Bow has run out and has no way on, so Play starts it again. PlayFrom restarts it even while
    // it runs: 0.5 plus one frame of a 0.1 s clip, 0.167, gives 0.667.
    animator.Play("Bow");
    Step();
    animator.PlayFrom("Bow", 0.5f);
    Step();
    EXPECT_THAT(Read(), ElementsAre("exit Bow", "enter Bow", "exit Bow", "enter Bow"));
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.667f, 1e-3f);
}

TEST_F(AnimatorStates, TransitionsFromAnyStateDoNotFightOrRaiseTheDead) {
    ControllerBuilder builder = Fighter();
    builder.Bool("stunned").Bool("shooting");
    builder.State("Stun").Attach<Witness>(&diary).FromAnyTo("Stun").If("stunned");
    builder.State("Shoot").Attach<Witness>(&diary).FromAnyTo("Shoot").If("shooting");
    builder.State("Dead").Uninterruptible();
    Animator& animator = Started(builder);
    // Both conditions hold for all five frames. Stun is entered once and Shoot not at all, where a
    // fight would fill the diary with exits and enters.
    animator.SetBool("stunned", true);
    animator.SetBool("shooting", true);
    Step(5);
    EXPECT_THAT(Read(), ElementsAre("exit Idle", "enter Stun"));

    // The conditions are still true, but neither may lead out of Dead.
    animator.Play("Dead");
    Step(5);
    EXPECT_TRUE(animator.IsIn("Dead"));
}

TEST_F(AnimatorStates, EveryRequestIsEnteredAndOneFromACallBackWaitsAFrame) {
    Animator& animator = Started(Fighter([](Animator& own) { own.Play("Idle"); }));
    // Two requests before one frame are both carried out in order, so Kick is entered and left at
    // once. Punch's own request for Idle, made as it is entered, waits for the next frame.
    animator.CrossFade("Kick", 0.1f);
    animator.CrossFade("Punch", 0.1f);
    Step();
    EXPECT_THAT(Read(), ElementsAre("exit Idle", "enter Kick", "exit Kick", "enter Punch"));
    Step();
    EXPECT_THAT(Read(), ElementsAre("exit Punch", "enter Idle"));
}

TEST_F(AnimatorStates, DisablingFreezesAndHidingStartsOver) {
    Animator& animator = Started(Fighter().Int("combo", 1).Bool("armed"));
    animator.Play("Kick");
    animator.SetInt("combo", 3);
    Step(6);
    animator.Disable();
    Wait(2s);
    animator.Enable();
    Step(6);
    // Six frames before and six after make 0.2 s of 0.5 s; the two seconds disabled do not count.
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.4f, 1e-3f);
    EXPECT_THAT(Read(), ElementsAre("exit Idle", "enter Kick"));

    animator.Disable();
    animator.Hide();
    EXPECT_THAT(Read(), ElementsAre("exit Kick"));
    // Hiding is what resets the parameters, so combo is back at 1, while a value set on the hidden
    // puppet is kept.
    animator.SetBool("armed", true);
    animator.Show();
    animator.Enable();
    Step();
    EXPECT_THAT(Read(), ElementsAre("enter Idle"));
    EXPECT_EQ(animator.GetInt("combo"), 1);
    EXPECT_TRUE(animator.GetBool("armed"));
}

TEST_F(AnimatorStates, EntersAndExitsPairUpWhateverACallBackDoes) {
    // Each action runs as Punch is entered, with the request for Kick still to come. Hiding or
    // restarting the object drops that request; destroying or disabling it still lets Kick be
    // entered.
    const std::vector<std::pair<Witness::Action, Diary>> cases{
        {[](Animator& own) { own.Hide(); }, {"exit Punch"}},
        {[](Animator& own) { own.Self().Restart(); }, {"exit Punch", "enter Idle", "exit Idle"}},
        {[](Animator& own) { Destroy(own.Self()); }, {"exit Punch", "enter Kick", "exit Kick"}},
        {[](Animator& own) { own.Disable(); }, {"exit Punch", "enter Kick", "exit Kick"}}};
    for (auto [action, rest] : cases) {
        Animator& animator = Started(Fighter(action));
        animator.Play("Punch");
        animator.Play("Kick");
        Step(2);
        // Ending the run makes a state that is still open write its exit, as with the Kick of the
        // disabled puppet.
        Restart();
        rest.insert(rest.begin(), {"exit Idle", "enter Punch"});
        EXPECT_EQ(Read(), rest);
    }
}

TEST_F(AnimatorStates, EachAttachmentIsItsOwnInstanceAndSeesItsWindow) {
    struct Window : StateCallBack {
        explicit Window(Diary* diary) : diary(diary) {}
        void OnStateUpdate(Animator&, const StateInfo& state) override {
            // At double speed a frame advances the clip by 1/30, so the fifteenth stands at 0.5
            // and the next at 0.533. The limit of 0.51 keeps rounding from changing the count.
            updates += state.normalizedTime < 0.51f;
        }
        void OnStateMove(Animator& animator, const StateInfo&) override {
            moved += animator.DeltaPosition().z;
        }
        void OnStateExit(Animator&, const StateInfo&) override {
            diary->push_back(fmt::format("{} updates, {:.1f} m", updates, moved));
        }
        Diary* diary;
        int updates = 0;
        float moved = 0;
    };
    ControllerBuilder builder;
    builder.State("Lunge", Clip::Once(1).Travel({0, 0, 2})).Speed(2).To("Rest");
    const auto controller = builder.Attach<Window>(&diary).Attach<Window>(&diary).State("Rest").Build();
    AddPuppet(controller);
    AddPuppet(controller);
    Wait(1s);
    // Two puppets with two attachments each give four equal lines; a shared instance would add up
    // the counts of several.
    EXPECT_EQ(Read(), Diary(4, "15 updates, 2.0 m"));
}

TEST_F(AnimatorStates, ADampedFloatGlidesAndRealTimeRunsThroughAPause) {
    const auto controller = Fighter().Float("pace").Build();
    Animator& paused = AddPuppet(controller);
    Animator& real = AddPuppet(controller);
    real.Clock = Time::Base::Real;
    real.Speed = 2;
    paused.SetFloat("pace", 1, 0.1f);
    real.SetFloat("pace", 1, 0.1f);
    Time::SetScale(0);
    Wait(0.1s);
    EXPECT_EQ(paused.GetFloat("pace"), 0);
    EXPECT_EQ(paused.CurrentState().normalizedTime, 0);
    // Damping closes the gap exponentially, 1 - 1/e = 0.632 after its 0.1 s. Speed does not hasten
    // it, but does double the clip's progress to 0.2.
    EXPECT_NEAR(real.GetFloat("pace"), 0.632f, 1e-3f);
    EXPECT_NEAR(real.CurrentState().normalizedTime, 0.2f, 1e-3f);
    Wait(1s);
    // An exact comparison: the value must land on its target, not just come near.
    EXPECT_EQ(real.GetFloat("pace"), 1);
}

TEST_F(AnimatorStates, UnknownNamesAreErrorsAndChangeNothing) {
    Animator& animator = Started(Fighter());
    animator.Play("Pnch");
    animator.SetTrigger("pnch");
    // The name exists, but as a trigger, so asking for it as a bool is an error too.
    animator.SetBool("punch", true);
    animator.On("Step");
    animator.Drive("Alpha");
    Step();
    EXPECT_THAT(Errors(),
                ElementsAre(HasSubstr("state 'Pnch'"), HasSubstr("trigger 'pnch'"), HasSubstr("bool 'punch'"),
                            HasSubstr("event 'Step'"), HasSubstr("value 'Alpha'")));
    EXPECT_THAT(Read(), IsEmpty());
}

TEST_F(AnimatorStates, AFaultyControllerIsReportedAndStillPlays) {
    // A repeated name is reported as it is declared, before anything is built.
    Fighter().State("Idle");
    ExpectOneError("two states");

    const Clip clip = Clip::Loop(1);
    const std::vector<std::pair<ControllerBuilder, std::string>> cases{
        {Fighter().To("Nowhere"), "'Nowhere', which is no state"},
        {Fighter().Layer("Arms", {}).State("Wave").To("Idle"), "no state of layer 'Arms'"},
        {Fighter().To("Idle").If("typo"), "does not declare"},
        {Fighter().To("Idle").IfAbove("punch", 1), "wrong type"},
        {Fighter().Float("x").State("Mix", Blend1D("x", {{1, clip}, {1, clip}})), "one point"},
        {Fighter().State("Nod", Holding("Haed", 10)), "no bone 'Haed'"},
        {Fighter().State("Fade", Clip(clip).Drive("Alpha", {{0, 1}})), "nothing is bound"}};
    for (const auto& [builder, words] : cases) {
        // A bare To or If in the list adds to Kick, the last state that Fighter declares, so
        // playing Kick puts those entries to use. Play comes before the first frame, so Idle is
        // not entered first, and Kick must still return to it after its half second.
        AddPuppet(builder.Build()).Play("Kick");
        Wait(1.5s);
        ExpectOneError(words);
        EXPECT_THAT(Read(), ElementsAre("enter Kick", "exit Kick", "enter Idle"));
    }
}

}  // namespace
