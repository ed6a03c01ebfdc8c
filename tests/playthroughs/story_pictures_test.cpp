// The story as a returning player meets it, kept at the moments that show each of its screens: run by name,
// with STORY_PICTURES naming the folder.
#include "character/camera/robot_camera_controller.h"
#include "character/forms/transformation_animation_manager.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/navigation/map_path_creator.h"
#include "support/game_test.h"
#include "support/sheets.h"

namespace {

class StoryPictures : public GameTest {
protected:
    static constexpr const char* Variable = "STORY_PICTURES";

    void SetUp() override {
        ringing = true;
        Launch({.size = {1280, 720}, .scene = "GamePlayMain"});
        Wait(1s);
        manager = GameManager::Instance.Ptr();
        manager->CallScreenFirstTimeActive = false;
        manager->MasterUserInterface->Show();
    }

    void Keep(const std::string& name) { KeepIfAsked(game->Draw().picture, Variable, name); }

    static bool Shown(const Ref<Object>& object) { return object && object->IsShown(); }

    // The robot at the route's first corner, clear of the cars parked where it stood, and the chase camera
    // turned along the route from there.
    void LookAlongTheRoute() {
        const PlayersData& hero = TransformationAnimationManager::Active();
        Wait(1s);
        hero.PlayerModel->SetPosition(Route().at(1));
        Wait(0.5s);
        const std::vector<Vec3> route = Route();
        ASSERT_GE(route.size(), 2u);
        const Vec3 ahead = route[1] - route[0];
        auto& chase = *hero.PlayerCamera->Get<Zorvik::RobotCameraController>();
        chase.mouseX = Degrees(std::atan2(ahead.x, ahead.z));
        chase.mouseY = 12;
        Wait(1.5s);
    }

    static std::vector<Vec3> Route() { return MapPathCreator::Instance->wayPoint; }

    GameManager* manager = nullptr;
};

TEST_F(StoryPictures, DISABLED_FromTheBoardThroughTheFirstQuestToItsEnd) {
    SheetFolder(Variable, "story-pictures");
    // A player who has had the board's guide, so that a mission may be started from it.
    Settings::SetInt(keys::MapQuestsOpened, 1);
    Settings::SetInt(keys::MapGuideDone, 1);
    Stroke("N");
    ASSERT_TRUE(WaitUntil([&] { return Touchable("Mission1").has_value(); }, 2s));
    Tap("Mission1");
    Wait(1s);
    Keep("board");
    Tap("ShowBigMap");
    Wait(0.5s);

    manager->InitateCallScreen();
    Wait(1s);
    Keep("call");
    Stroke("Return");
    if (WaitUntil([&] { return manager->isCutScenePlaying; }, 20s)) {
        Wait(3s);
        Keep("cut-scene");
    }
    ASSERT_TRUE(WaitUntil([&] { return Shown(manager->FocalCamera); }, 60s));
    ASSERT_TRUE(WaitUntil([&] { return Shown(manager->AllPlayerControls); }, 20s));
    LookAlongTheRoute();
    Keep("route");

    manager->CompleteQuest();
    const auto passedOrOffer = [&] {
        return Shown(manager->PassedScreen) || Touchable("WatchAdBoxBackBtn").has_value();
    };
    ASSERT_TRUE(WaitUntil(passedOrOffer, 20s));
    if (!Shown(manager->PassedScreen)) {
        Wait(1s);
        Keep("skin-offer");
        Tap("WatchAdBoxBackBtn");
    }
    ASSERT_TRUE(WaitUntil([&] { return Shown(manager->PassedScreen); }, 5s));
    Wait(2s);
    Keep("passed");
}

}  // namespace
