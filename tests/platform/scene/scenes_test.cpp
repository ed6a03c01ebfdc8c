/*
 * Checks that changing scenes removes the old objects, spares the kept ones and refuses unknown
 * scenes. The fixture restarts the runtime with two scenes and loads the first, so tests begin
 * with "Title" and the kept "Shop".
 */
#include "support/platform_test.h"
#include "support/probe.h"

namespace {

class SceneChanges : public PlatformTest {
protected:
    SceneChanges() {
        Restart({.scenes = {{{"Menu"}, [] { AddObject("Title"), KeepAcrossScenes(AddObject("Shop")); }},
                            {{"City", "Town"}, [] { AddObject("Hero"); }}}});
        Scenes::Load(0);
        Step();
    }
};

TEST_F(SceneChanges, AnAsynchronousLoadTakesTenFramesEvenInAPauseAndSparesWhatIsKept) {
    const Ref<Object> title = FindNamed("Title");
    // An object born while its scene is torn down must go too: the final count of 2 is "Hero" and
    // "Shop".
    title->Add<Probe>().onDestroy = [] { AddObject("Last gasp"); };
    Time::SetScale(0);
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_TRUE(title);
        // Asking again in each frame must not begin the ten-frame wait afresh.
        Scenes::LoadAsync("Town");
        Step();
    }
    EXPECT_EQ(Scenes::CurrentName(), "City");
    EXPECT_FALSE(title);
    EXPECT_TRUE(FindNamed("Hero"));
    EXPECT_TRUE(FindNamed("Shop"));
    EXPECT_EQ(ObjectCount(), 2);
}

TEST_F(SceneChanges, AnUnknownSceneIsAnErrorAndChangesNothing) {
    Scenes::Load("BossFight");
    ExpectOneError("BossFight");
    // The scenes are numbered 0 and 1, so 2 is the first number out of range.
    Scenes::LoadAsync(2);
    ExpectOneError("number 2");
    Step(20);
    EXPECT_TRUE(FindNamed("Title"));
}

}  // namespace
