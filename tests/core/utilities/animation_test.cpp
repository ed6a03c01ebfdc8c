/*
 * Plays short lists of animation entries and compares the log of their actions, each with the
 * state playing and the time, against an expected timetable. The fixture gives the figure three
 * looping ten-second clips, and AddEntry binds an action that writes to the log. The timings show
 * that the first switch comes at 3 s.
 */
#include "core/utilities/animation_manager.h"
#include "core/utilities/clip_event_sinks.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "support/platform_test.h"

namespace {

using testing::ElementsAre;

class AnimationSequence : public PlatformTest {
protected:
    AnimationSequence() {
        manager.animator = manager.Self().Add<Animator>(ControllerBuilder()
                                                            .State("Idle", Clip::Loop(10))
                                                            .State("Wave", Clip::Loop(10))
                                                            .State("Bow", Clip::Loop(10))
                                                            .Build());
    }

    void AddEntry(std::string state, float time, float eventTime) {
        Animationdata& entry = manager.AnimationdataContainer.emplace_back(state, time, eventTime);
        // Bound at once, because adding the next entry may move the container's elements and leave
        // this reference dangling. The state is captured by value, as the parameter ends with the
        // call.
        entry.Action.Bind(manager, [this, state] {
            actions.push_back(fmt::format("{} in {} at {:.1f}", state, Playing(), Time::Now()));
        });
    }
    std::string Playing() const { return std::string(manager.animator->CurrentState().name); }

    AnimationManager& manager = AddObject("Figure").Add<AnimationManager>();
    std::vector<std::string> actions;
};

TEST_F(AnimationSequence, EachEntryLastsAsLongAsTheOneBeforeSays) {
    AddEntry("Wave", 1, 0.2f);
    AddEntry("Bow", 2, 0.5f);
    Wait(2.9s);
    EXPECT_EQ(Playing(), "Wave");
    Wait(4s);
    // Bow starts at 3.0 and lasts the 1 s given by Wave, Wave starts at 4.0 and lasts the 2 s
    // given by Bow, and Bow is back at 6.0. Adding each event time gives 3.5, 4.2 and 6.5.
    EXPECT_THAT(actions, ElementsAre("Bow in Bow at 3.5", "Wave in Wave at 4.2", "Bow in Bow at 6.5"));
}

TEST_F(AnimationSequence, ASingleEntryStartsOverAndALateActionIsNotLost) {
    AddEntry("Wave", 1, 1.5f);
    Wait(5.6s);
    // The last start was at 5.0, so 0.6 s of the ten-second clip have played. Without the restart
    // the figure would be far higher.
    EXPECT_NEAR(manager.animator->CurrentState().normalizedTime, 0.06f, 0.005f);
    // An event time of 1.5 outlasts the entry's 1 s: the action of the start at 3.0 comes at 4.5,
    // after the restart at 4.0.
    EXPECT_THAT(actions, ElementsAre("Wave in Wave at 4.5", "Wave in Wave at 5.5"));
}

TEST_F(AnimationSequence, HidingItSwitchesItsObjectsAndDropsThePendingAction) {
    AddEntry("Wave", 1, 0.5f);
    Object& controls = AddHiddenObject("Controls");
    Object& bars = AddObject("Bars");
    manager.ObjectsToEnable = {controls};
    manager.ObjectsToDisable = {nullptr, bars};
    Wait(3.2s);
    // Hidden at 3.2, before the action due at 3.5. The null in the list above must be skipped.
    manager.Hide();
    Wait(1s);
    EXPECT_TRUE(controls.IsShown());
    EXPECT_FALSE(bars.IsShown());
    EXPECT_THAT(actions, testing::IsEmpty());
}

using ClipEventSinks = PlatformTest;

TEST_F(ClipEventSinks, TakeTheirOwnEventsAndNoOthers) {
    AddObject("Extra", [](Object& extra) {
        extra.Add<DummyFunctions>();
        extra.Add<Animator>(Playing(Clip::Loop(1).Raise(0.2f, "PlaySFX", "Punch").Raise(0.5f, "Explode")));
    });
    // One pass of the clip, so each event is raised once and the error can come only once.
    Wait(1s);
    ExpectOneError("'Explode' is neither bound nor ignored");
}

}  // namespace
