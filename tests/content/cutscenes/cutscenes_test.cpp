#include "content/cutscenes/cutscenes.h"

#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/sequence/virtual_camera.h"
#include "platform/ui/text.h"
#include "support/platform_test.h"

namespace {

struct Scene {
    const char* name;
    Template build;
    float seconds;
    // A moment of it, and words of the subtitle that shows then.
    float moment;
    const char* words;
};

const Scene Scenes[] = {
    {"briefing 0", cutscenes::AgentBriefing(0, {{20, 0, 0}, 90}), cutscenes::BriefingSeconds, 2,
     "shaking down the shops"},
    {"briefing 1", cutscenes::AgentBriefing(1, {{20, 0, 0}, 90}), cutscenes::BriefingSeconds, 6,
     "Take the core"},
    {"briefing 2", cutscenes::AgentBriefing(2, {{20, 0, 0}, 90}), cutscenes::BriefingSeconds, 2,
     "city robots"},
    {"villains", cutscenes::VillainsPlan({{0, 0, 0}, 0}), cutscenes::VillainsPlanSeconds, 30,
     "tear that robot apart"},
    {"gift", cutscenes::AgentGift({{-5, 0, 3}, 200}), cutscenes::AgentGiftSeconds, 8, "5000 coins"},
};

class CutScenes : public PlatformTest {
protected:
    void Begin(const Scene& scene) {
        Restart();
        player = AddObject("PlayerCamera").Add<Camera>();
        set = Spawn(scene.build);
        Step();
    }

    // The words that show over the picture, from every text of the set that is up and not see-through.
    std::string Subtitles() const {
        std::string seen;
        for (const Ref<Text>& text : set->GetAllInTree<Text>()) {
            if (text->GetColor().a > 0) seen += text->PlainText() + "\n";
        }
        return seen;
    }

    static int VoicesPlaying() {
        int playing = 0;
        for (const Ref<AudioSource>& source : FindAllComponents<AudioSource>())
            playing += source->IsPlaying();
        return playing;
    }

    Ref<Camera> player;
    Ref<Object> set;
};

TEST_F(CutScenes, EachWaitsToBeShownThenPlaysWithItsOwnCameraAndSubtitlesAndLetsGoWhenDone) {
    for (const Scene& scene : Scenes) {
        SCOPED_TRACE(scene.name);
        Begin(scene);
        Wait(1s);
        EXPECT_EQ(Camera::Main(), player) << "nothing plays before it is shown";

        set->Show();
        Wait(std::chrono::duration<double>(scene.moment));
        EXPECT_NE(Camera::Main(), player);
        EXPECT_TRUE(VirtualCamera::Live());
        EXPECT_THAT(Subtitles(), testing::HasSubstr(scene.words));
        EXPECT_GT(VoicesPlaying(), 0);

        Wait(std::chrono::duration<double>(scene.seconds - scene.moment + 1));
        EXPECT_EQ(Camera::Main(), player);
        EXPECT_FALSE(VirtualCamera::Live());
        EXPECT_EQ(VoicesPlaying(), 0);
    }
}

TEST_F(CutScenes, DestroyedMidwayLeavesNoCameraNoVoiceAndNothingStillToCome) {
    for (const Scene& scene : Scenes) {
        SCOPED_TRACE(scene.name);
        Begin(scene);
        set->Show();
        Wait(std::chrono::duration<double>(scene.moment));
        const int objects = ObjectCount();
        Destroy(*set);
        Step();
        EXPECT_EQ(Camera::Main(), player);
        EXPECT_FALSE(VirtualCamera::Live());
        EXPECT_EQ(VoicesPlaying(), 0);
        EXPECT_LT(ObjectCount(), objects);
        // The scripted scene's steps were due after this; with the set gone they must not run.
        Wait(std::chrono::duration<double>(scene.seconds));
        EXPECT_EQ(Camera::Main(), player);
    }
}

}  // namespace
