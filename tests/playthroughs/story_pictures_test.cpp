// The story as a returning player meets it, kept at the moments that show each of its screens: run by name,
// with STORY_PICTURES naming the folder.
#include "gameplay/manager/game_manager.h"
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

    void Press(KeyCode key) {
        game->Key(key, true);
        Wait(0.05s);
        game->Key(key, false);
        Wait(0.1s);
    }

    void Keep(const std::string& name) { KeepIfAsked(game->Draw().picture, Variable, name); }

    static bool Shown(const Ref<Object>& object) { return object && object->IsShown(); }

    GameManager* manager = nullptr;
};

TEST_F(StoryPictures, DISABLED_FromTheBoardThroughTheFirstQuestToItsEnd) {
    SheetFolder(Variable, "story-pictures");
    Press("N");
    ASSERT_TRUE(WaitUntil([&] { return Touchable("Mission1").has_value(); }, 2s));
    Tap("Mission1");
    Wait(1s);
    Keep("board");
    Tap("ShowBigMap");
    Wait(0.5s);

    manager->InitateCallScreen();
    Wait(1s);
    Keep("call");
    Press("Return");
    if (WaitUntil([&] { return manager->isCutScenePlaying; }, 20s)) {
        Wait(3s);
        Keep("cut-scene");
    }
    ASSERT_TRUE(WaitUntil([&] { return Shown(manager->FocalCamera); }, 60s));
    ASSERT_TRUE(WaitUntil([&] { return Shown(manager->AllPlayerControls); }, 20s));
    game->Key("W", true);
    Wait(2s);
    game->Key("W", false);
    Wait(0.5s);
    Keep("route");

    manager->CompleteQuest();
    const auto passedOrOffer = [&] {
        return Shown(manager->PassedScreen) || Touchable("WatchAdBoxBackBtn").has_value();
    };
    ASSERT_TRUE(WaitUntil(passedOrOffer, 20s));
    if (!Shown(manager->PassedScreen)) Tap("WatchAdBoxBackBtn");
    ASSERT_TRUE(WaitUntil([&] { return Shown(manager->PassedScreen); }, 5s));
    Wait(2s);
    Keep("passed");
}

}  // namespace
