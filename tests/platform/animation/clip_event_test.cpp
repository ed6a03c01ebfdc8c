/*
 * Plays clips that raise named events and checks which of them arrive, in what order and how
 * often. A test builds a controller, adds a puppet, binds its listeners and only then runs frames,
 * as an event neither bound nor ignored is an error. Recorded events go into the fixture's diary,
 * which Read hands over and empties, so a later check sees only what came since.
 */
#include "animator_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClipEvents : public AnimatorFixture {
protected:
    static Clip Gait(float seconds) { return Clip::Loop(seconds).Raise(0.5f, "left").Raise(0, "right"); }
};

TEST_F(ClipEvents, EachComesOnceALapHoweverTheFramesFall) {
    // Five laps and a bit: in small frames, in frames that end on the events, and in a single one.
    for (int frames : {82, 41, 7, 1}) {
        Restart();
        Animator& animator = AddPuppet(Playing(Gait(1).Raise(1, "end")));
        Record(animator, {"left", "right", "end"});
        // The speed makes each choice of frames cover 5.125 laps: 82 frames advance a sixteenth of
        // a lap each, a single one takes all the laps at once.
        animator.Speed = 5.125f * 64 / frames;
        for (int i = 0; i < frames; ++i) runtime->RunFrame(1.0 / 64);

        // The start gives the first right, then each full lap adds left, end and the next lap's
        // right, with end first though both fall on one instant. The last 0.125 lap reaches no
        // event.
        Diary expected{"right"};
        for (int lap = 0; lap < 5; ++lap) expected.insert(expected.end(), {"left", "end", "right"});
        EXPECT_EQ(Read(), expected) << frames;
    }
}

TEST_F(ClipEvents, AClipThatPlaysOnceRaisesBothItsEndsOnceAndCanBePlayedBack) {
    const Clip door = Clip::Once(0.5f).Raise(0, "shut").Raise(0.5f, "ajar").Raise(1, "open");
    Animator& animator =
        AddPuppet(ControllerBuilder().Float("way", 1).State("Swing", door).SpeedFrom("way").Build());
    Record(animator, {"shut", "ajar", "open"});
    Time::SetScale(0);
    Step(3);
    Time::SetScale(1);
    Wait(3s);
    EXPECT_THAT(Read(), ElementsAre("shut", "ajar", "open"));

    // One frame at -100 covers more than the half second back to the start. The clip already
    // stands on its end, so open is not raised again, and the frames spent at the start do not
    // repeat shut.
    animator.SetFloat("way", -100);
    Step(5);
    EXPECT_THAT(Read(), ElementsAre("ajar", "shut"));
}

TEST_F(ClipEvents, ABlendHasOnePairOfFeet) {
    const Motion move = Blend1D("pace", {{0, Gait(1)}, {1, Gait(0.5f)}});
    Animator& animator = AddPuppet(ControllerBuilder().Float("pace").State("Move", move).Build());
    Record(animator, {"left", "right"});
    for (int frame = 0; frame < 55; ++frame) {
        // The heavier gait changes on every frame, but both share one phase. 55 frames make more
        // than one lap and less than one and a half.
        animator.SetFloat("pace", frame % 2 ? 0.4f : 0.6f);
        Step();
    }
    EXPECT_THAT(Read(), ElementsAre("right", "left", "right"));
}

TEST_F(ClipEvents, AFadingBlowFinishesButAFadingGaitFallsSilent) {
    ControllerBuilder builder;
    builder.State("Walk", Gait(0.2f)).State("Rest");
    // The move to Rest begins at 0.8, so fist in at 0.9 falls inside the fade and must still come.
    builder.State("Punch", Clip::Once(1).Raise(0.4f, "fist out").Raise(0.9f, "fist in"))
        .To("Rest")
        .After(0.8f);
    Animator& animator = AddPuppet(builder.Build());
    Record(animator, {"left", "right", "fist out", "fist in"});
    Step();
    animator.CrossFade("Punch", 0.5f);
    Wait(2s);
    EXPECT_THAT(Read(), ElementsAre("right", "fist out", "fist in"));
}

TEST_F(ClipEvents, AListenerTakesTheArgumentAsItLikes) {
    struct Unit : Component {
        void Sound(const std::string& name) { heard += name; }
        void Push(float force) { heard += fmt::format(" {}", force); }
        void Phase(int phase) { heard += fmt::format(" {}", phase); }
        std::string heard;
    };
    const Clip clip = Clip::Once(1).Raise(0, "sound", "thud").Raise(0, "push", 2.5f).Raise(0, "phase", 0);
    Animator& animator = AddPuppet(Playing(Clip(clip).Raise(0, "push", "hard")));
    Unit& unit = animator.Self().Add<Unit>();
    animator.On("sound").Bind(unit, &Unit::Sound);
    animator.On("push").Bind(unit, &Unit::Push);
    animator.On("phase").Bind(unit, &Unit::Phase);
    Step();
    EXPECT_EQ(unit.heard, "thud 2.5 0");
    ExpectOneError("no number");
}

TEST_F(ClipEvents, AnEventThatNobodyThoughtOfIsAnErrorBeforeItEverPlays) {
    const auto controller = ControllerBuilder().State("Rest").State("Walk", Gait(1)).Build();
    AddPuppet(controller).Ignore("left");
    AddPuppet(controller).IgnoreUnboundEvents();
    // Walk is never entered here; its events are checked all the same.
    Step(2);
    ExpectOneError("'right' is neither bound nor ignored");
}

}  // namespace
