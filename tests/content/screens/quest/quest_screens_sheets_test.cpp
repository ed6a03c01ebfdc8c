// The story's screens over the city, for the eye: each as its rules show it.
#include "gameplay/manager/game_manager.h"
#include "platform/render/png.h"
#include "platform/ui/text.h"
#include "support/game_test.h"
#include "support/sheets.h"

namespace {

// GoogleTest skips tests whose names start with DISABLED_, so these pictures are drawn only when
// disabled tests are asked for. They check nothing: a test puts the manager's windows and texts
// into a state by hand and saves what is drawn. A window stays as the last step left it unless it
// hides itself, so the order of Show and Hide decides what a picture holds.
class QuestScreenSheets : public GameTest {
protected:
    // Has to run first in a test: manager is null until the scene has had its second to start and
    // Instance is read here.
    void Open(IVec2 size = {1280, 720}) {
        Launch({.size = size, .scene = "GamePlayMain"});
        Wait(1s);
        manager = GameManager::Instance.Ptr();
        manager->MasterUserInterface->Show();
    }

    // The half second gives a change time to show, yet is short enough for windows that hide
    // themselves; QuestCompletedFightText, for one, goes after two seconds. The name alone makes
    // the file name, so it must differ between pictures.
    void Save(const std::string& name) {
        Wait(0.5s);
        SavePng(game->Draw().picture,
                SheetFolder("QUEST_SCREEN_SHEETS", "quest-screen-sheets") / (name + ".png"));
    }

    static void Set(const Ref<Text>& text, std::string_view words) { text->SetText(words); }

    GameManager* manager = nullptr;
};

TEST_F(QuestScreenSheets, DISABLED_TheCallAndTheObjective) {
    Open();
    manager->UserInterface->Hide();
    manager->MapCanvas->Hide();
    manager->CallScreen->Show();
    manager->FirstCallBox->Show();
    // Key caps appear on the buttons once a key has been pressed, so one press and release here
    // puts them into the pictures that follow.
    game->Key("Left Shift", true);
    game->Key("Left Shift", false);
    Save("call-incoming");
    // The incoming and the running call are picked by position, so this depends on the order of
    // the call screen's children.
    manager->CallScreen->Child(0)->Hide();
    manager->CallScreen->Child(1)->Show();
    Set(manager->CallManagerText,
        "The gang has taken the old harbour. Three of them guard the cranes. Clear them out before the night "
        "shift comes.");
    Save("call-in-progress");
    manager->CallScreen->Find("ContinueButton")->Show();
    Save("call-continue");
    manager->CallScreen->Hide();

    manager->UserInterface->Show();
    manager->MapCanvas->Show();
    manager->QuestInstructionBox->Show();
    Set(manager->QuestIncomingText, "New Quest Coming In");
    Set(manager->QuestIncomingTimeText, "42");
    Save("objective-incoming");
    Set(manager->QuestIncomingText, "");
    // Hides the parent and not just the text, so that what sits around the number goes with it.
    manager->QuestIncomingTimeText->Self().Parent()->Hide();
    manager->CallResumeButton->Show();
    Set(manager->QuestInstructionText, " Play Available Mission!");
    Save("objective-declined");
    manager->CallResumeButton->Hide();
    Set(manager->QuestInstructionText, "Defeat the gangsters at the harbour");
    Set(manager->MaximumQuestKillsText, "3");
    Set(manager->CurrentQuestKillsText, "1");
    manager->QuestKillBox->Show();
    Save("objective-kills");
    manager->QuestKillBox->Hide();
    Set(manager->QuestCollectibleItemBoxText, "Power core");
    manager->QuestCollectibleItemBox->Show();
    Set(manager->QuestInstructionText, "Take the power core back to the agent");
    Save("objective-carried");
    manager->QuestCompletedFightText->Show();
    Save("fight-won");

    manager->AllPlayerControls->Hide();
    Set(manager->CameraPaningText, "Three of them by the cranes. Watch the one with the rifle.");
    manager->CameraPaningPanal->Show();
    Save("pan-panel");
}

TEST_F(QuestScreenSheets, DISABLED_TheSkipOffersAndTheEnd) {
    Open();
    manager->AllPlayerControls->Hide();
    manager->UserInterface->Hide();
    Set(manager->TimerText, " 5  Seconds");
    manager->timerTextBg->Show();
    Save("skip-countdown");
    manager->timerTextBg->Hide();
    // The skip offers are put away one after the other, or the next picture would show two of them
    // at once.
    manager->Skip_btn->Show();
    Save("skip-button");
    manager->Skip_btn->Hide();
    manager->TapToSkip_btn->Show();
    Save("skip-tap");
    manager->TapToSkip_btn->Hide();
    manager->WatchVideoPanal->Show();
    manager->adNotAvaible->Show();
    Save("skip-watch-video");
    manager->WatchVideoPanal->Hide();

    manager->UserInterface->Show();
    Set(manager->PowerUpText, "Congratulation!  Mission Completed Successfully.");
    manager->PowerUpWindow->Show();
    Save("banner");
    manager->PowerUpWindow->Hide();
    manager->PassedScreen->Show();
    // With the half second in Save, the picture is taken three seconds after Show.
    Wait(2.5s);
    Save("passed");
    manager->PassedScreen->Hide();
    manager->RewardedVideoQuestionWindow->Show();
    Save("reward-question");
    manager->RewardedVideoQuestionWindow->Hide();
    manager->RewardBox->Show();
    manager->RewardedInterstialAdPanel->Show();
    Save("reward-box");
}

TEST_F(QuestScreenSheets, DISABLED_TheFirstVisit) {
    Open();
    manager->MasterUserInterface->Hide();
    manager->StartScreen->Show();
    Save("title");
    manager->InteractableTutorialPlaying = true;
    Set(manager->InteractableTutorialDialogText, "Cash machines give you coins. Stop by when you run short.");
    // StartScreen hides itself 2.4 seconds after Show. The title picture took 0.5 and this wait
    // adds 3, so the caption is drawn without the title over it.
    Wait(3s);
    Save("tour-caption");
    manager->InteractableTutorialPlaying = false;
    manager->ObjectivePanal->Show();
    Save("objective-banner");
    manager->ObjectivePanal->Hide();
    // Undoes the Hide from the start of the test, while UserInterface is put away so that the
    // agent's call stands alone.
    manager->MasterUserInterface->Show();
    manager->UserInterface->Hide();
    manager->CallScreen->Show();
    manager->CallScreenPanal_QPA->Show();
    Save("agent-call");
}

TEST_F(QuestScreenSheets, DISABLED_OnANarrowScreen) {
    // The height stays at 720 and the width loses 320 against the default, which is where long
    // texts and wide boxes run out of room first.
    Open({960, 720});
    manager->QuestInstructionBox->Show();
    Set(manager->QuestInstructionText, "Defeat the gangsters at the harbour");
    manager->QuestKillBox->Show();
    Save("narrow-objective");
    manager->UserInterface->Hide();
    manager->CallScreen->Show();
    Save("narrow-call");
}

}  // namespace
