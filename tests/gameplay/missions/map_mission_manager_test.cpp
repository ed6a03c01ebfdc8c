/*
 * Tests the mission board: which buttons it shows, what starting or giving up a mission does to
 * the story, and how its guide advances. The fixture wires a bare manager and a board of eight
 * missions without the full city. Tests set the stored guide settings and the manager's quest
 * fields first, then call the board as its buttons would. The two share state both ways: the board
 * reads the running quest from the manager and stops or releases the manager's call timer.
 */
#include "gameplay/missions/map_mission_manager.h"

#include "core/settings/keys.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/quests/quest_data.h"
#include "platform/physics/collider.h"
#include "platform/services/analytics.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/platform_test.h"

namespace {

class Board : public PlatformTest {
protected:
    Board() {
        Object& city = AddObject("City");
        // Added before the board, so a manager is already in the scene when the board is created.
        manager = city.Add<GameManager>();
        for (Ref<Object> GameManager::*field :
             {&GameManager::BigMap, &GameManager::AllControls, &GameManager::AllPlayerControls,
              &GameManager::MapCanvas, &GameManager::ShopBtn, &GameManager::MasterUserInterface}) {
            // All of these share one name, so tests have to reach them through the manager's
            // fields and not by a search.
            manager.Ptr()->*field = city.AddChild("Part");
        }
        board = AddObject("Board", [](Object& root) {
                    auto& board = root.Add<MapMissionManager>();
                    for (int i = 0; i < 8; ++i) {
                        Object& icon = root.AddChild("Mission");
                        icon.Add<Image>();
                        icon.Add<BoxCollider>();
                        // The number equals the index in mapMissions, so a tap on icon 3 should
                        // show "Quest 3". Eight entries make 7, the secret mode's number, the last
                        // valid one.
                        icon.Add<MapQuestSelect>().QuestNo = i;
                        board.mapMissions.push_back({.MissionName = "Quest " + std::to_string(i),
                                                     .MissionDescription = "Words",
                                                     .QuestIcon = {},
                                                     .MissonBtn = icon,
                                                     .SelectQuestAnimation = icon.AddHiddenChild("Lit")});
                    }
                    board.mapMissionUI.SelectMissionPanal = root.AddHiddenChild("Box");
                    board.QuestHeading = root.AddChild("Heading").Add<Text>();
                    board.QuestDescrption = root.AddChild("Text").Add<Text>();
                    board.StartMissionButton = root.AddChild("Start");
                    board.AbortMissionButton = root.AddChild("Abort");
                    board.LockedButton = root.AddChild("Locked");
                    // Three steps, numbered 0 to 2, so step 3 is one past the end and finishes the
                    // guide.
                    for (int i = 0; i < 3; ++i)
                        board.MapQuestTutSteps.push_back({.MapQuest_Steps = root.AddHiddenChild("Step")});
                }).Get<MapMissionManager>();
        Step();
    }

    // Icons shown, start, abort, locked.
    std::array<bool, 4> Seen() const {
        // Icon 0 stands in for the whole row of icons.
        return {board->mapMissions[0].MissonBtn->IsActive(), board->StartMissionButton->IsActive(),
                board->AbortMissionButton->IsActive(), board->LockedButton->IsActive()};
    }

    Ref<GameManager> manager;
    Ref<MapMissionManager> board;
};

TEST_F(Board, ShowsItsButtonsByTheGuideTheLockAndWhatRuns) {
    struct Row {
        int guideDone, opened;
        bool running;
        std::array<bool, 4> seen;
    };
    // A running quest leaves only the abort button. With nothing running, a finished guide gives
    // icons and start, an opened but unfinished one gives start alone, and an unopened one gives
    // icons and the lock.
    for (const Row& row :
         {Row{1, 1, true, {false, false, true, false}}, Row{1, 1, false, {true, true, false, false}},
          Row{0, 1, false, {false, true, false, false}}, Row{0, 0, false, {true, false, false, true}}}) {
        Settings::SetInt(keys::MapGuideDone, row.guideDone);
        Settings::SetInt(keys::MapQuestsOpened, row.opened);
        manager->OnQuest = row.running;
        board->MapIconSys();
        // The three inputs are printed side by side on failure, so 110 means guide done, quests
        // opened, nothing running.
        EXPECT_EQ(Seen(), row.seen) << row.guideDone << row.opened << row.running;
    }
    // Free to pick: the icons stand, but unlit until the map is opened.
    EXPECT_FALSE(board->mapMissions[0].MissonBtn->Get<Image>()->IsEnabled());
}

TEST_F(Board, BeforeTheGuideAMissionShowsOnlyTheLock) {
    // Neither setting is written in this test, so both read 0 and the board is in its locked
    // state.
    board->MapIconSys();
    board->mapMissions[3].MissonBtn->Get<MapQuestSelect>()->OnTap();
    EXPECT_TRUE(board->mapMissionUI.SelectMissionPanal->IsActive());
    EXPECT_EQ(board->QuestHeading->GetText(), "Quest 3");
    EXPECT_TRUE(board->mapMissions[3].SelectQuestAnimation->IsActive());
    EXPECT_TRUE(board->LockedButton->IsActive());
    EXPECT_FALSE(board->StartMissionButton->IsActive());
}

TEST_F(Board, OpenedDuringAStoryQuestItShowsThatQuestWithAbortAndLeavesTheCallsAlone) {
    Settings::SetInt(keys::MapGuideDone, 1);
    Settings::SetInt(keys::MapQuestsOpened, 1);
    manager->OnQuest = true;
    manager->CurrentQuest = 4;
    board->BigMap_Open_fun();
    // The heading comes from the manager's current quest, not from a tap: 4 picks the entry at
    // index 4.
    EXPECT_EQ(board->QuestHeading->GetText(), "Quest 4");
    EXPECT_TRUE(board->AbortMissionButton->IsActive());
    EXPECT_FALSE(board->StartMissionButton->IsActive());
    EXPECT_FALSE(board->mapMissions[0].MissonBtn->IsActive());
    EXPECT_FALSE(manager->CallTimerStop);

    // With nothing running the calls wait while the board is open, and go on when it is closed.
    manager->OnQuest = false;
    board->BigMap_Open_fun();
    EXPECT_TRUE(manager->CallTimerStop);
    // Opening the board notes the story's quest number, 4, apart from the one picked on the map.
    EXPECT_EQ(board->CurrentNormalQuestNo, 4);
    board->BigMapBack_fun();
    EXPECT_FALSE(manager->CallTimerStop);
}

TEST_F(Board, MissionSevenOpensTheLockedSecretModeInsteadOfAQuest) {
    std::vector<std::string> events;
    Analytics::OnSent().Add(*manager, [&](const std::string& name) { events.push_back(name); });
    // A value other than 7, so it shows whether the start replaced the story's quest. While the
    // secret mode is locked it must stay 3.
    manager->CurrentQuest = 3;
    board->CurrentMapQuest = 7;
    board->Start_Mission_fun();
    EXPECT_THAT(events, testing::Contains("SecretModPlayAtMapQuest"));
    EXPECT_EQ(manager->CurrentQuest, 3);
    // Although no quest was set, the board counts the mission as active and offers to abort it.
    EXPECT_TRUE(board->MapQuestActive);
    EXPECT_TRUE(board->AbortMissionButton->IsActive());

    // Emptied so the event from the first start cannot answer for the second. With the mode
    // unlocked, 7 is started like an ordinary quest and becomes the current one.
    events.clear();
    Settings::SetInt(keys::SecretModeUnlock, 1);
    board->Start_Mission_fun();
    EXPECT_THAT(events, testing::Not(testing::Contains("SecretModPlayAtMapQuest")));
    EXPECT_EQ(manager->CurrentQuest, 7);
}

TEST_F(Board, GivingUpABossQuestRemovesEveryEnemyAndKeepsTheStoryWhereItWas) {
    auto& quest = AddObject("Quest").Add<QuestData>();
    quest.SpecialBossQuest = true;
    for (const char* name : {"Boss", "Guard", "Guard"}) quest.Enemies_clone.push_back(AddObject(name));
    // A copy, so the enemies can still be checked whatever the abort does to the quest's own list.
    // Each reference tests false once its object is gone.
    const std::vector<Ref<Object>> enemies = quest.Enemies_clone;
    manager->CurrentQuestData = quest;
    manager->CurrentQuest = 5;
    manager->OnQuest = true;
    Step();
    board->Abort_Mission_fun();
    // One frame for the removal to take effect before the references are tested.
    Step();
    for (const Ref<Object>& enemy : enemies) EXPECT_FALSE(enemy);
    EXPECT_EQ(manager->CurrentQuest, 5);
    // The way back to free roam has already ended the abort.
    EXPECT_FALSE(board->isAbortQuest);
    EXPECT_FALSE(manager->AllPlayerControls->IsActive());
    // The controls are away straight after the abort and must be back, with the map, once five
    // seconds have passed.
    Wait(5.1s);
    EXPECT_TRUE(manager->AllPlayerControls->IsActive());
    EXPECT_TRUE(manager->MapCanvas->IsActive());
}

TEST_F(Board, TheGuideGoesOnWhileTheBigMapHasStoppedTime) {
    // Game time stands still from here on, so the guard between two taps has to run on unscaled
    // time or the second step would never come.
    Time::SetScale(0);
    board->NextStep(0);
    EXPECT_TRUE(board->MapQuestTutSteps[0].MapQuest_Steps->IsActive());
    // A second tap at once waits for the guard to come down, and is taken then: the guide never sticks.
    board->NextStep(1);
    EXPECT_FALSE(board->MapQuestTutSteps[1].MapQuest_Steps->IsActive());
    Wait(0.6s);
    EXPECT_TRUE(board->MapQuestTutSteps[1].MapQuest_Steps->IsActive());
    EXPECT_FALSE(board->MapQuestTutSteps[0].MapQuest_Steps->IsActive());
    // Lets the guard of step 1 come down, so the call below acts at once and can be checked
    // without a further wait.
    Wait(0.6s);
    // Raised by hand so that the last check shows the guide's end lowering it; it would otherwise
    // pass on a flag that was never set.
    manager->CallTimerStop = true;
    board->NextStep(3);
    EXPECT_EQ(Settings::GetInt(keys::MapGuideDone), 1);
    EXPECT_FALSE(manager->CallTimerStop);
}

}  // namespace
