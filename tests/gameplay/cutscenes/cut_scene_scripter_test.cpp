/*
 * Runs the villains' cutscene on a set of empty named objects and checks which camera and which
 * line are on at given times. Enabling the scripter starts a timed chain of cuts and dialogue, and
 * disabling it puts the set back to its first state. A chain that has started is not stopped by
 * the disable, so after a second enable two chains act on the same objects. The times in the tests
 * are counted from the enable, by stepping frame by frame.
 */
#include "gameplay/cutscenes/cut_scene_scripter.h"

#include "platform/scene/object.h"
#include "platform/ui/text.h"
#include "support/platform_test.h"

namespace {

class VillainsScene : public PlatformTest {
protected:
    VillainsScene() {
        Object& set = AddObject("Set");
        // Built switched off, so that the test decides when it starts.
        set.SetActive(false);
        scripter = &set.Add<CutSceneScripter>();
        auto object = [&](const char* name) { return Ref<Object>(set.AddChild(name)); };
        scripter->EnemyCars = object("Cars");
        scripter->EnemyRobots = object("Robots");
        scripter->Scene1Characters = object("Scene1");
        scripter->Scene2Characters = object("Scene2");
        scripter->EnemyCarsCamera = object("CarsCam");
        scripter->EnemyBossCamera = object("BossCam");
        scripter->EnemyRobotACam = object("RobotACam");
        scripter->EnemyRobotBCam = object("RobotBCam");
        scripter->EnemyHenchmanCamera = object("HenchmanCam");
        scripter->EnemyHenchmanCameraB = object("HenchmanCamB");
        scripter->EnemyHenchmanCameraC = object("HenchmanCamC");
        scripter->CellPhone = object("Phone");
        scripter->HenchmanCellphone = object("HenchmanPhone");
        scripter->DialogBox = object("DialogBox");
        scripter->DialogText = scripter->DialogBox->Add<Text>();
        // Each line has a text of its own, so the text on show tells which step of the chain wrote
        // it.
        for (int line = 0; line < CutSceneScripter::LineCount; ++line)
            scripter->Dialogues.push_back("line " + std::to_string(line));
        gangster = object("Gangster");
        scripter->ResetterTransforms.push_back(object("GangsterStart"));
        // Entry 0 is the starting place for entry 0 of Gangsters. That list is left empty here,
        // and the test of the reset fills it.
        scripter->ResetterTransforms[0]->SetPosition({3, 0, 4});
        cameras = {scripter->EnemyCarsCamera,     scripter->EnemyBossCamera,
                   scripter->EnemyRobotACam,      scripter->EnemyRobotBCam,
                   scripter->EnemyHenchmanCamera, scripter->EnemyHenchmanCameraB,
                   scripter->EnemyHenchmanCameraC};
        // Brings the set to its first state before any enable, since the objects were all added
        // without regard to which should be shown.
        scripter->ResetScene();
    }

    // Collects every camera that is on and not just the first, so a cut that forgets to switch off
    // the old camera fails the test.
    std::vector<std::string> CamerasShown() const {
        std::vector<std::string> shown;
        for (const Ref<Object>& camera : cameras) {
            if (camera->IsShown()) shown.push_back(camera->Name());
        }
        return shown;
    }

    std::string Line() const { return scripter->DialogBox->IsShown() ? scripter->DialogText->GetText() : ""; }

    // Steps to just after `seconds` from the enable.
    void StepTo(float seconds) {
        // The extra 0.05 seconds lets a step that is due exactly at the given time happen first.
        // The count carries on between calls: StepTo(7) after StepTo(1) runs about six more
        // seconds, not seven.
        while (elapsed < seconds + 0.05f) {
            Step();
            elapsed += 1.f / FramesPerSecond;
        }
    }

    Ref<CutSceneScripter> scripter;
    Ref<Object> gangster;
    std::vector<Ref<Object>> cameras;
    float elapsed = 0;
};

TEST_F(VillainsScene, TheChainCutsAndTalksOnItsTimetable) {
    struct Moment {
        float time;
        const char* camera;
        const char* line;
    };
    const Moment moments[] = {
        {1, "CarsCam", ""},
        {7, "BossCam", "line 0"},
        {14, "RobotACam", "line 1"},
        {21, "BossCam", "line 2"},
        {28, "RobotBCam", "line 3"},
        {35, "BossCam", "line 4"},
        {42, "HenchmanCam", "line 5"},
        {49, "HenchmanCamB", "line 6"},
        {52, "HenchmanCamC", "line 6"},
    };
    scripter->Self().Show();
    for (const Moment& moment : moments) {
        StepTo(moment.time);
        EXPECT_THAT(CamerasShown(), testing::ElementsAre(moment.camera)) << "at " << moment.time;
        EXPECT_EQ(Line(), moment.line) << "at " << moment.time;
    }
    EXPECT_FALSE(scripter->EnemyCars->IsShown());
    EXPECT_TRUE(scripter->EnemyRobots->IsShown());
    EXPECT_TRUE(scripter->Scene2Characters->IsShown());
    EXPECT_FALSE(scripter->Scene1Characters->IsShown());
    EXPECT_FALSE(scripter->HenchmanCellphone->IsShown());
    EXPECT_TRUE(scripter->CellPhone->IsShown());
    EXPECT_TRUE(scripter->Mutex);
}

TEST_F(VillainsScene, ADisableResetsTheSetAndTheNextEnableStartsANewChain) {
    scripter->Gangsters.push_back(gangster);
    scripter->Self().Show();
    StepTo(30);
    // Moved away from its start, so that the position checked below can come only from the reset.
    gangster->SetPosition({9, 9, 9});

    scripter->Disable();
    EXPECT_THAT(CamerasShown(), testing::ElementsAre("CarsCam"));
    EXPECT_EQ(Line(), "");
    EXPECT_TRUE(scripter->EnemyCars->IsShown());
    EXPECT_FALSE(scripter->EnemyRobots->IsShown());
    EXPECT_TRUE(scripter->Scene1Characters->IsShown());
    EXPECT_THAT(gangster->Position(), IsNear(Vec3(3, 0, 4)));

    // Enabling again resets nothing: the first chain goes on at its own times, and a new one starts.
    scripter->Enable();
    // Times now count from the second enable. The first chain had reached about 30, so 5 on this
    // clock is 35 on its own.
    elapsed = 0;
    StepTo(4);
    EXPECT_FALSE(scripter->EnemyRobots->IsShown());
    StepTo(5);
    EXPECT_TRUE(scripter->EnemyRobots->IsShown());
    EXPECT_TRUE(scripter->CellPhone->IsShown()) << "the first chain's phone call is still due";
    StepTo(7);
    EXPECT_EQ(Line(), "line 0");
    EXPECT_THAT(CamerasShown(), testing::ElementsAre("BossCam"));
}

}  // namespace
