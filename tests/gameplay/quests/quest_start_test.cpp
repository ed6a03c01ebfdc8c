#include "core/settings/keys.h"
#include "gameplay/quests/quest_fixture.h"
#include "platform/input/input.h"
#include "platform/ui/widgets.h"

namespace {

class QuestStart : public QuestTest {
protected:
    // The first quest, with the agent's cut scene behind its switch and a skip offer of `skipMode`.
    QuestData& AgentQuest(int skipMode, int quest = 0) {
        ServerGameData& remote = MorvaneDataManager::Instance->_ServerGameData;
        remote.Q1CSOnOff = remote.Q2CSOnOff = remote.Q3CSOnOff = 1;
        remote.QCSRewardAdOnOff = skipMode;
        remote.QCSSkipTime = 3;
        remote.QCSPorB = 1;
        QuestData& record = Record(2);
        record.isShowAgentCutScene = true;
        record.cutSceneTime = 6;
        record.CutSceneContainer = {[](Object& scene) { scene.SetName("AgentScene"); }};
        Manager().CurrentQuest = quest;
        return record;
    }

    static bool Spawned(const QuestData& record) {
        return !record.Enemies_clone.empty() && record.Enemies_clone[0] &&
               record.Enemies_clone[0]->IsActive();
    }

    // As the next acceptance of the same quest would find the street: no band, no scene.
    static void ClearStreet(QuestData& record) {
        for (Ref<Object>& enemy : record.Enemies_clone) {
            if (enemy) Destroy(*enemy);
            enemy = nullptr;
        }
    }
};

TEST_F(QuestStart, TheAgentsSceneOfAQuestPlaysOnceThenLaterAcceptancesGoStraightToTheBand) {
    QuestData& record = AgentQuest(0);
    Manager().ActivateQuest();
    EXPECT_TRUE(Manager().isCutScenePlaying);
    ASSERT_TRUE(Manager().Temp_cutscen);
    EXPECT_FALSE(Spawned(record));
    EXPECT_EQ(RouteEnd(), Manager().QuestObject);
    EXPECT_EQ(Manager().QuestObject->Position(), Vec3(40, 0, 10));
    EXPECT_EQ(Label(Manager().QuestInstructionText), "Reach the docks");

    Wait(6.1s);
    EXPECT_FALSE(Manager().isCutScenePlaying);
    EXPECT_FALSE(Manager().Temp_cutscen);
    EXPECT_TRUE(Spawned(record));
    EXPECT_EQ(Stored(keys::AgentCutSceneSeen(0)), 1);

    ClearStreet(record);
    Wait(12s);
    Manager().ActivateQuest();
    EXPECT_FALSE(Manager().isCutScenePlaying);
    EXPECT_FALSE(Manager().Temp_cutscen);
    EXPECT_TRUE(Spawned(record));
}

TEST_F(QuestStart, FromTheFourthQuestOnNoAgentSceneEverPlays) {
    QuestData& record = AgentQuest(0, 3);
    Manager().ActivateQuest();
    EXPECT_FALSE(Manager().isCutScenePlaying);
    EXPECT_FALSE(Manager().Temp_cutscen);
    EXPECT_TRUE(Spawned(record));
    EXPECT_EQ(Stored(keys::AgentCutSceneSeen(3)), 0);
}

TEST_F(QuestStart, TheFreeSkipNeedsNoAdvertStoresTheSceneAsSeenAndSpawnsOneBand) {
    QuestData& record = AgentQuest(2);
    Manager().ActivateQuest();
    EXPECT_TRUE(Shown(Manager().SkipWithout_Ad));
    Wait(1s);
    Manager().OnSkipButtonClick();
    EXPECT_FALSE(Shown(Manager().WatchVideoPanal));
    EXPECT_FALSE(Manager().isCutScenePlaying);
    EXPECT_TRUE(Spawned(record));
    EXPECT_EQ(Stored(keys::AgentCutSceneSeen(0)), 1);
    EXPECT_EQ(Time::Scale(), 1);

    // The scene's own end would have come now, and brought a second band.
    const Ref<Object> first = record.Enemies_clone[0];
    Wait(6s);
    EXPECT_EQ(record.Enemies_clone[0], first);
    EXPECT_FALSE(Shown(AdManager::Instance->RewardBox1));
}

TEST_F(QuestStart, TheSkipButtonComesAfterItsCountdownAndWithNoAdvertNoSuccessIsClaimed) {
    AgentQuest(1);
    Manager().ActivateQuest();
    EXPECT_TRUE(Shown(Manager().timerTextBg));
    EXPECT_FALSE(Shown(Manager().Skip_btn));
    Wait(1.5s);
    EXPECT_EQ(Label(Manager().TimerText), " 2  Seconds");
    Wait(1.6s);
    EXPECT_FALSE(Shown(Manager().timerTextBg));
    EXPECT_TRUE(Shown(Manager().Skip_btn));
    EXPECT_TRUE(Manager().Skip_btn->Get<Button>()->IsInteractable());

    Manager().OnSkipButtonClick();
    EXPECT_TRUE(Shown(Manager().WatchVideoPanal));
    EXPECT_EQ(Time::Scale(), 0);
    Manager().SkipButtonLogic();
    EXPECT_TRUE(Shown(Manager().adNotAvaible));
    EXPECT_FALSE(Shown(AdManager::Instance->RewardBox1));
    EXPECT_TRUE(Manager().isCutScenePlaying);

    Manager().BackToCutscen();
    EXPECT_FALSE(Shown(Manager().adNotAvaible));
    EXPECT_FALSE(Shown(Manager().WatchVideoPanal));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Manager().isCutScenePlaying);
}

TEST_F(QuestStart, OnlyAWatchedAdvertSkipsTheSceneAndSaysSo) {
    Open({.adverts = AdvertProvider::House});
    QuestData& record = AgentQuest(1);
    Manager().ActivateQuest();
    Wait(3.1s);
    Manager().OnSkipButtonClick();
    Manager().SkipButtonLogic();
    const Ref<Object> box = AdManager::Instance->RewardBox1;
    EXPECT_FALSE(Shown(box));
    EXPECT_TRUE(Manager().isCutScenePlaying);

    // The house card pays once it has been watched and closed.
    Wait(3s);
    for (const ListedWidget& widget : Widgets::List()) {
        if (!widget.path.ends_with("/CloseAdvert")) continue;
        input_queue::AddTouch(0, TouchPhase::Down, widget.screenRect.Center());
        input_queue::AddTouch(0, TouchPhase::Up, widget.screenRect.Center());
    }
    Step(2);
    EXPECT_TRUE(Shown(box));
    EXPECT_EQ(Label(AdManager::Instance->RewardText1), "You have Succesfully Skip the CutScene.");
    EXPECT_FALSE(Manager().isCutScenePlaying);
    EXPECT_FALSE(Shown(Manager().adNotAvaible));
    EXPECT_TRUE(Spawned(record));
    EXPECT_EQ(Time::Scale(), 1);
    Wait(2.1s);
    EXPECT_FALSE(Shown(box));
}

TEST_F(QuestStart, ThePanOverTheBandEndsWithControlAndTheRouteBackOnTheMarker) {
    Record(2);
    Manager().ActivateQuest();
    EXPECT_FALSE(Shown(Manager().AllPlayerControls));
    Wait(12.1s);
    for (const Ref<Object>& canvas : {Manager().AllPlayerControls, Manager().HudCanvas, Manager().MapCanvas,
                                      Manager().MiniMapSmallCanvas, Manager().UserInterface})
        EXPECT_TRUE(Shown(canvas));
    EXPECT_TRUE(Manager().isDogsOn);
    EXPECT_EQ(RouteEnd(), Manager().QuestObject);
    EXPECT_THAT(events, testing::Contains("Quest1AgentLoction"));
}

}  // namespace
