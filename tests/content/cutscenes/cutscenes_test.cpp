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
    // A moment of it, and who speaks then and words of what they say.
    float moment;
    const char* speaker;
    const char* words;
};

const Scene Scenes[] = {
    {"briefing 0", cutscenes::AgentBriefing(0, {{20, 0, 0}, 90}), cutscenes::BriefingSeconds, 2, "Agent Nova",
     "shaking down the shops"},
    {"briefing 1", cutscenes::AgentBriefing(1, {{20, 0, 0}, 90}), cutscenes::BriefingSeconds, 6, "Agent Nova",
     "Take the core"},
    {"briefing 2", cutscenes::AgentBriefing(2, {{20, 0, 0}, 90}), cutscenes::BriefingSeconds, 2, "Agent Nova",
     "city robots"},
    {"villains", cutscenes::VillainsPlan({{0, 0, 0}, 0}), cutscenes::VillainsPlanSeconds, 30, "Murder Witch",
     "tear that robot apart"},
    {"gift", cutscenes::AgentGift({{-5, 0, 3}, 200}), cutscenes::AgentGiftSeconds, 8, "Agent Nova",
     "5000 coins"},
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
        EXPECT_THAT(Subtitles(), testing::HasSubstr(scene.speaker + std::string("   ")))
            << "named as they speak";
        EXPECT_THAT(Subtitles(), testing::HasSubstr(scene.words));
        EXPECT_GT(VoicesPlaying(), 0);

        Wait(std::chrono::duration<double>(scene.seconds - scene.moment + 1));
        EXPECT_EQ(Camera::Main(), player);
        EXPECT_FALSE(VirtualCamera::Live());
        EXPECT_EQ(VoicesPlaying(), 0);
    }
}

// A camera closer than this to the middle of the hero, whose shoulders and ears reach a metre out, looks
// through them.
constexpr float RoomRoundTheHero = 2.5f;

TEST_F(CutScenes, TheGiftsCamerasKeepClearOfTheHero) {
    Begin(Scenes[std::size(Scenes) - 1]);
    set->Show();
    const Ref<Object> hero = set->Find("Hero");
    ASSERT_TRUE(hero);
    for (float at = 0; at < cutscenes::AgentGiftSeconds - .1f; at += .25f) {
        Wait(.25s);
        // Between two shots the last one's picture holds.
        const Ref<VirtualCamera> live = VirtualCamera::Live();
        if (!live) continue;
        const Vec3 apart = live->Self().Position() - hero->Position();
        EXPECT_GE(glm::length(Vec2(apart.x, apart.z)), RoomRoundTheHero)
            << at << " s, " << live->Self().Name();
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
