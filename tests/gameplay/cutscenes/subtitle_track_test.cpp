/*
 * Checks what a subtitle track writes into its text widget as a timeline plays: the line, its
 * colour and its opacity. The fixture builds a scene with three clips and starts it, and each test
 * moves time forward frame by frame before reading the text.
 */
#include "gameplay/cutscenes/subtitle_track.h"

#include "platform/scene/object.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "platform/ui/text.h"
#include "support/platform_test.h"

namespace {

class Subtitles : public PlatformTest {
protected:
    Subtitles() {
        Object& scene = AddObject("Scene");
        // Kept inactive until the text is bound and the clips are in place, so that the track
        // starts fully wired.
        scene.SetActive(false);
        text = &scene.Add<Text>("left over");
        auto& track = scene.Add<SubtitleTrack>();
        track.Binding = text;
        // The first two cross-fade from 2.5 to 3.5 s; a gap follows the second.
        track.CreateTrackMixer(scene.Add<TimelineDirector>().Script,
                               {{1, 3.5f, "They are here."}, {2.5f, 5, "Then we go."}, {7, 9, "Now."}});
        scene.Show();
        Step();
    }

    void StepTo(float seconds) {
        // Time only goes forward, so a test has to ask for rising times. The count begins at one
        // frame because the constructor has already stepped once.
        while (elapsed < seconds) {
            Step();
            elapsed += 1.f / FramesPerSecond;
        }
    }

    Ref<Text> text;
    float elapsed = 1.f / FramesPerSecond;
};

TEST_F(Subtitles, BetweenClipsTheTextIsEmptyAndTransparent) {
    // Before the first clip, between the second and third, and after the last.
    for (float gap : {0.5f, 6.f, 9.5f}) {
        StepTo(gap);
        EXPECT_EQ(text->GetText(), "") << "at " << gap;
        EXPECT_EQ(text->GetColor().a, 0) << "at " << gap;
    }
}

TEST_F(Subtitles, ALineShowsInWhiteAndTheLaterClipWinsACrossFadeAtItsOwnWeight) {
    StepTo(2);
    EXPECT_EQ(text->GetText(), "They are here.");
    EXPECT_EQ(text->GetColor(), Color(1, 1, 1, 1));
    StepTo(2.75f);
    EXPECT_EQ(text->GetText(), "Then we go.");
    // A quarter of the way through the one-second fade: 2.75 - 2.5 = 0.25.
    EXPECT_NEAR(text->GetColor().a, 0.25f, 0.03f);
    StepTo(3.25f);
    EXPECT_EQ(text->GetText(), "Then we go.");
    EXPECT_NEAR(text->GetColor().a, 0.75f, 0.03f);
}

}  // namespace
