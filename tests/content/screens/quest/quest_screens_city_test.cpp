// The story's screens in the real city, answered by keys as a player would.
#include "gameplay/manager/game_manager.h"
#include "gameplay/quests/quest_data.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace {

class QuestScreensInCity : public GameTest {
protected:
    void SetUp() override {
        Launch({.size = {1280, 720}, .scene = "GamePlayMain"});
        Wait(1s);
        manager = GameManager::Instance.Ptr();
        // Past the first visit, so that only the story's calls come.
        manager->CallTimerStop = false;
        manager->CallScreenFirstTimeActive = false;
        manager->MasterUserInterface->Show();
    }

    GameManager* manager = nullptr;
};

TEST_F(QuestScreensInCity, DecliningLeavesThePhoneThatCallsBackAndAcceptingStartsTheQuest) {
    ASSERT_TRUE(manager->QuestDataHolder);
    for (const Ref<QuestData>& record : manager->QuestDataHolder->QuestDataContainer)
        EXPECT_EQ(record->ContinueButton, manager->CallScreen->Find("ContinueButton")) << "every record's";

    manager->InitateCallScreen();
    Wait(0.2s);
    EXPECT_TRUE(Touchable("Accept"));
    Stroke("Backspace");
    EXPECT_FALSE(manager->CallScreen->IsShown());
    EXPECT_TRUE(Touchable("CallResumeButton")) << "in the objective's box";

    Stroke("P");
    EXPECT_TRUE(manager->CallScreen->IsShown());
    Stroke("Return");
    EXPECT_TRUE(manager->OnQuest);
    EXPECT_FALSE(manager->CallScreen->IsShown()) << "the quest takes over from the call";
    EXPECT_FALSE(Touchable("CallResumeButton"));
    EXPECT_EQ(manager->QuestInstructionText->GetText(), manager->CurrentQuestData->QuestStartText);
}

// Each word that passes over the play stays for its own time, every time, then goes by itself.
TEST_F(QuestScreensInCity, ThePassingWordsHideThemselvesAfterTheirOwnTime) {
    for (const auto& [passing, seconds] : {std::pair{manager->CameraPaningPanal, 10.f},
                                           {manager->PowerUpWindow, 4.f},
                                           {manager->QuestCompletedFightText, 2.f},
                                           {manager->StartScreen, 2.4f}}) {
        for (int showing = 0; showing < 2; ++showing) {
            passing->Show();
            Wait(Duration(seconds - 0.3));
            EXPECT_TRUE(passing->IsShown()) << passing->Name() << " showing " << showing;
            Wait(0.6s);
            EXPECT_FALSE(passing->IsShown()) << passing->Name() << " showing " << showing;
        }
    }
}

}  // namespace
