#include <algorithm>

#include "gameplay/quests/quest_fixture.h"

namespace {

class QuestFight : public QuestTest {
protected:
    // Accepted, panned over and walked to: the fight starts at the marker.
    QuestData& ArriveAt(QuestData& record) {
        Manager().ActivateQuest();
        Wait(12.1s);
        Manager().QuestObject->Get<QuestPlayer>()->OnTriggerEnter(HeroBody());
        return record;
    }

    static void KillAll(const QuestData& record) {
        for (const Ref<Object>& enemy : record.Enemies_clone)
            enemy->Get<EnemyHealth>()->ApplyDamage(1, false);
    }

    int Reports(const std::string& name) const { return static_cast<int>(std::ranges::count(events, name)); }
};

TEST_F(QuestFight, AllFiveOfABandWakeAndDieAndTheSixthKillEndsNothingAgain) {
    QuestData& record = ArriveAt(Record(5, QuestData::FightThenDeliver));
    ASSERT_EQ(record.Enemies_clone.size(), 5u);
    EXPECT_TRUE(Manager().QuestSpawning);
    EXPECT_TRUE(Shown(Manager().QuestKillBox));
    EXPECT_EQ(Label(Manager().MaximumQuestKillsText), "5");
    EXPECT_FALSE(Awake(*record.Enemies_clone[4]));
    Wait(2.1s);
    for (const Ref<Object>& enemy : record.Enemies_clone) EXPECT_TRUE(Awake(*enemy));

    KillAll(record);
    EXPECT_EQ(Manager().QuestKillCount, 5);
    EXPECT_FALSE(Manager().QuestSpawning);
    EXPECT_EQ(itemsMade, 1);

    Manager().RegisterQuestEnemyKill(*hero);
    EXPECT_EQ(Manager().QuestKillCount, 6);
    EXPECT_EQ(Label(Manager().CurrentQuestKillsText), "6");
    EXPECT_EQ(itemsMade, 1);
}

TEST_F(QuestFight, TheLastKillEndsTheFightByTheQuestsType) {
    struct Case {
        int type;
        bool won, item;
    };
    for (const Case& c : {Case{QuestData::Fight, true, false}, Case{QuestData::FightThenDeliver, false, true},
                          Case{3, false, false}}) {
        SCOPED_TRACE(c.type);
        Open();
        QuestData& record = ArriveAt(Record(1, c.type));
        Wait(2.1s);
        KillAll(record);
        EXPECT_EQ(Shown(Manager().QuestCompletedFightText), c.won);
        EXPECT_EQ(Shown(Manager().AllPlayerControls), !c.won);
        EXPECT_EQ(Manager().IsCallPending(&GameManager::CompleteQuest), c.won);
        EXPECT_EQ(itemsMade, c.item ? 1 : 0);
    }
}

TEST_F(QuestFight, EnteringTheMarkerTwiceStartsTheFightOnce) {
    QuestData& record = ArriveAt(Record(2));
    EXPECT_FALSE(Shown(Manager().QuestObject));
    Manager().QuestObject->Show();
    Manager().QuestObject->Get<QuestPlayer>()->OnTriggerEnter(HeroBody());
    Manager().PlayQuest();
    Wait(2.1s);
    EXPECT_EQ(Reports("Quest1GangsterLoaction"), 1);
    EXPECT_EQ(Label(Manager().QuestInstructionText), "Beat the gang");
    for (const Ref<Object>& enemy : record.Enemies_clone) EXPECT_TRUE(Awake(*enemy));
}

TEST_F(QuestFight, TheGangstersSceneHoldsTheFightForItsLengthAndALandingCountsOnlyWhenPrompted) {
    QuestData& record = Record(1);
    record.isShowGansterCutScene = true;
    record.GanstersCutSceneContainer = {[](Object&) {}};
    record.GanstersCutSceneTime = 5;
    record.CutSceneContainer = {[](Object&) {}};
    ArriveAt(record);
    EXPECT_TRUE(Manager().isCutScenePlaying);
    EXPECT_TRUE(Manager().Temp_cutscen);
    EXPECT_FALSE(Manager().QuestSpawning);
    Wait(5.1s);
    EXPECT_FALSE(Manager().Temp_cutscen);
    EXPECT_TRUE(Manager().QuestSpawning);
    EXPECT_EQ(Reports("Quest1GangsterLoaction"), 1);

    // A flying form's landing counts only once the prompt has been answered.
    Manager().QuestTransformationCTR = AddObject("LandPrompt");
    Manager().isButtonPressedFun();
    EXPECT_FALSE(Manager().IsCallPending(&GameManager::QuestStartDelay));
    Manager().checkButtonPressed(true);
    EXPECT_FALSE(Shown(Manager().QuestTransformationCTR));
    Manager().isButtonPressedFun();
    EXPECT_FALSE(Manager().isButtonPressed);
    EXPECT_TRUE(Manager().IsCallPending(&GameManager::QuestStartDelay));
}

TEST_F(QuestFight, ABossQuestSpawnsOnlyItsBossHidesTheKillBoxAndLeadsTheRouteToIt) {
    QuestData& record = Record(3);
    record.SpecialBossQuest = true;
    record.NumberOfEnemies = 1;
    ArriveAt(record);
    ASSERT_TRUE(record.Enemies_clone[0]);
    EXPECT_FALSE(record.Enemies_clone[1]);
    EXPECT_FALSE(record.Enemies_clone[2]);
    EXPECT_FALSE(Shown(Manager().QuestKillBox));
    EXPECT_EQ(RouteEnd(), record.Enemies_clone[0]);
    Wait(2.1s);
    EXPECT_TRUE(Awake(*record.Enemies_clone[0]));
}

TEST_F(QuestFight, ADeliveredItemDropsBesideThePointAndLeadsToTheGiverWhoseWordsPlayOnce) {
    QuestData& record = ArriveAt(Record(1, QuestData::FightThenDeliver));
    Wait(2.1s);
    KillAll(record);
    const Ref<Object> item = Manager().CollectibleItem;
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Position(), Vec3(14, 1, 30));
    EXPECT_EQ(RouteEnd(), item);
    EXPECT_FALSE(Shown(Manager().QuestKillBox));
    EXPECT_EQ(Label(Manager().QuestInstructionText), "Pick up the case");

    item->Get<CollectibleQuestItem>()->OnTriggerEnter(HeroBody());
    EXPECT_FALSE(Shown(item));
    EXPECT_TRUE(Shown(Manager().QuestCollectibleItemBox));
    EXPECT_EQ(Label(Manager().QuestCollectibleItemBoxText), "Case");
    EXPECT_EQ(Label(Manager().PopUpScreenText), "Take the case back");
    Wait(2.1s);
    const Ref<Object> giver = Manager().QuestDeliveryObject;
    QuestEnding& ending = *giver->Get<QuestEnding>();
    EXPECT_TRUE(Shown(giver));
    EXPECT_EQ(giver->Position(), Vec3(-20, 0, 5));
    EXPECT_TRUE(Shown(ending.Characters[1]));
    EXPECT_FALSE(Shown(ending.Characters[0]));
    EXPECT_EQ(RouteEnd(), giver);
    EXPECT_EQ(Label(Manager().QuestInstructionText), "Take the case back");

    ending.OnTriggerEnter(HeroBody());
    EXPECT_TRUE(Manager().PlayerInvincible);
    EXPECT_TRUE(Shown(ending.Cam));
    EXPECT_EQ(Label(ending.FinalDialogueText), "Well done, robot.");
    ending.Cam->Hide();
    ending.OnTriggerEnter(HeroBody());
    EXPECT_FALSE(Shown(ending.Cam));

    ending.EndQuest();
    EXPECT_FALSE(Shown(giver));
    EXPECT_FALSE(Manager().PlayerInvincible);
    EXPECT_FALSE(ending.once);
    EXPECT_FALSE(Shown(ending.Characters[1]));
}

}  // namespace
