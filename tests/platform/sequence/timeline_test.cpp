/*
 * Checks that TimelineDirector plays a script of spans, cues, moves, shots and clips by time. The
 * fixture puts the director on "Scene", with a hidden child "Prop" to act on, while Stagehand
 * notes what it is told. Tests fill the script first and then let frames pass; the director begins
 * without a call to Play. Spans take effect both when played and when sought, whereas cues depend
 * on time running over them.
 */
#include "platform/sequence/timeline/timeline_director.h"
#include "support/platform_test.h"
#include "support/probe.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

struct Stagehand : Component {
    Diary diary;
    std::vector<float> weights;

    void Note(const char* what) { diary.push_back(what); }
    void Begin() { Note("begin"); }
    void End() { Note("end"); }
    // Receives all clips of the track, silent ones included, so the weights keep the clips' order.
    // Clearing leaves just the latest call's values.
    void Mix(const TimelineClips<std::string>& lines) {
        weights.clear();
        for (const auto& line : lines) weights.push_back(line.weight);
    }
};

class CutScene : public PlatformTest {
protected:
    // Announces each stop in the diary, so the tests can tell a stop from a mere end of spans.
    CutScene() { director.OnStopped.Add(hand, &Stagehand::Note, "stopped"); }

    Diary Read() { return std::exchange(hand.diary, {}); }

    Stagehand& hand = AddObject("Hand").Add<Stagehand>();
    Object& scene = AddObject("Scene");
    Object& prop = scene.AddHiddenChild("Prop");
    TimelineDirector& director = scene.Add<TimelineDirector>();
    Timeline& script = director.Script;
};

TEST_F(CutScene, PlaysItsSpansAndCuesInOrderAndAgainWhenShownAgain) {
    // The last cue is scripted first, so the order played must come from the times. The second
    // Show has no end and lasts until the script stops.
    script.At(3, hand, &Stagehand::Note, "last").Show(prop, 0, 1).Show(prop, 2);
    // Due at the moment the prop's span opens; spans must be applied before cues of the same time.
    script.At(2, hand, [&] { hand.Note(prop.IsActive() ? "prop is up" : "too early"); });
    script.At(0, hand, &Stagehand::Note, "first");
    for (int showing = 0; showing < 2; ++showing) {
        Step();
        EXPECT_TRUE(prop.IsActive());
        Wait(1s);
        EXPECT_FALSE(prop.IsActive());
        Wait(2s);
        EXPECT_THAT(Read(), ElementsAre("first", "prop is up", "last", "stopped"));
        EXPECT_FALSE(prop.IsActive());
        scene.Restart();
    }
}

TEST_F(CutScene, SeekingSetsTheSceneButPassesOverCues) {
    script.Show(prop, 4, 6).Move(prop, {{0, {0, 0, 0}}, {10, {10, 0, 0}}});
    script.During(1, 2, hand, &Stagehand::Begin, &Stagehand::End).At(3, hand, &Stagehand::Note, "passed");
    script.At(5, hand, &Stagehand::Note, "landed on");
    Wait(1.5s);
    // Leaves the open span, which ends it, and skips the cue at 3. The prop is set at once, while
    // the cue at 5 waits for the next frame.
    director.Seek(5);
    EXPECT_TRUE(prop.IsActive());
    EXPECT_THAT(prop.Position(), IsNear(Vec3(5, 0, 0)));
    Step();
    EXPECT_THAT(Read(), ElementsAre("begin", "end", "landed on"));

    // Going back to 2.5 lands outside the spans and before the cue at 3, which now plays in the
    // ordinary way.
    director.Seek(2.5f);
    Wait(1s);
    EXPECT_THAT(Read(), ElementsAre("passed"));
    EXPECT_FALSE(prop.IsActive());
}

TEST_F(CutScene, CuttingItShortUndoesWhatIsOpenAndOnlyAStopIsAnnounced) {
    script.Show(prop, 0, 9).During(0, 9, hand, &Stagehand::Begin, &Stagehand::End);
    // The stop takes hold at once, so the cue scripted after it for the same time is not reached.
    script.At(1, director, &TimelineDirector::Stop).At(1, hand, &Stagehand::Note, "after the stop");
    Wait(2s);
    EXPECT_THAT(Read(), ElementsAre("begin", "end", "stopped"));
    EXPECT_FALSE(prop.IsShown());

    director.Play();
    Destroy(scene);
    Wait(2s);
    // Destroying the scene closes the open span but does not announce a stop.
    EXPECT_THAT(Read(), ElementsAre("begin", "end"));
}

TEST_F(CutScene, FollowsItsClockAndItsEnding) {
    script.Show(prop, 0, 1).At(0.5f, hand, &Stagehand::Note, "half");
    director.AtEnd = TimelineDirector::Ending::Loop;
    Time::SetScale(0);
    Wait(1s);
    director.Clock = Time::Base::Real;
    director.Pause();
    Wait(1s);
    EXPECT_THAT(Read(), IsEmpty());

    director.Speed = 2;
    director.Play();
    // At double speed 1.1 s cover 2.2 s of a script that is 1 s long: two cues at the half, with
    // the third still ahead.
    Wait(1.1s);
    EXPECT_THAT(Read(), ElementsAre("half", "half"));

    director.AtEnd = TimelineDirector::Ending::Hold;
    Wait(2s);
    EXPECT_THAT(Read(), ElementsAre("half"));
    // Holding keeps the last moment in force, so the prop stays up although its span has run out.
    EXPECT_TRUE(prop.IsActive());
}

TEST_F(CutScene, OneCameraCutsFromShotToShotInItsParentsSpace) {
    scene.SetPosition({100, 0, 0});
    // A key gives a time, a place and a point to look at, the last two in the parent's space. At 1
    // s the place is midway at z = -4, and the parent adds 100 to x.
    script.Shot(prop, {{0, {0, 0, -5}, {}}, {2, {0, 0, -3}, {}}})
        .Shot(prop, {{2, {4, 0, 0}, {}}, {3, {4, 0, 0}, {}}});
    Wait(1s);
    EXPECT_THAT(prop.Position(), IsNear(Vec3(100, 0, -4)));
    Wait(1s);
    EXPECT_THAT(prop.Position(), IsNear(Vec3(104, 0, 0)));
    // From x = 4 the camera looks back at the parent's origin.
    EXPECT_THAT(prop.Forward(), IsNear(-axis::Right));
    EXPECT_TRUE(prop.IsActive());

    script.Move(prop, {{2, {}}, {1, {}}});
    ExpectOneError("out of order");
}

TEST_F(CutScene, ClipsFadeAndCrossFadeAndAreSilencedByAStop) {
    script.Clips<std::string>(hand, &Stagehand::Mix, {{1, 4, "one"}, {2, 6, "two"}});
    const struct {
        // The clips overlap from 2 to 4 s, so at 3.5 three quarters of the cross-fade are done:
        // 0.25 against 0.75.
        float time, one, two;
    } moments[] = {{0.5f, 0, 0}, {1.125f, 0.5f, 0}, {1.5f, 1, 0}, {3.5f, 0.25f, 0.75f}, {5, 0, 1}};
    for (const auto& [time, one, two] : moments) {
        director.Seek(time);
        EXPECT_THAT(hand.weights, ElementsAre(FloatNear(one, 0.01f), FloatNear(two, 0.01f))) << time;
    }
    director.Stop();
    // A stop mixes once more with zero weights, so nothing is left sounding.
    EXPECT_THAT(hand.weights, ElementsAre(0, 0));
}

}  // namespace
