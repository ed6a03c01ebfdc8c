#include "core/settings/keys.h"
#include "gameplay/quests/quest_fixture.h"
#include "gameplay/quests/quest_up_manager.h"
#include "platform/audio/audio_source.h"

namespace {

using QuestRecords = QuestTest;

TEST_F(QuestRecords, AGiverPutAwayWithoutItsCameraStillSendsItsPeopleOffAndBringsTheSoundBack) {
    QuestData& record = Record(1);
    AudioSource& street = AddObject("Street").Add<AudioSource>();
    record.DisableAllSounds();
    EXPECT_EQ(street.Volume, 0);

    Object& giver = AddHiddenObject("LoneGiver");
    QuestEnding& ending = giver.Add<QuestEnding>();
    ending.Characters = {giver.AddHiddenChild("Agent")};
    giver.Show();
    EXPECT_TRUE(Shown(ending.Characters[0]));
    ending.once = true;
    giver.Hide();
    EXPECT_FALSE(ending.Characters[0]->IsShown());
    EXPECT_FALSE(ending.once);
    EXPECT_EQ(street.Volume, 1);
}

class Tally : public QuestTest {
protected:
    Tally() {
        Settings::SetInt(keys::PanelTime, 200);
        Settings::SetInt(keys::PanelQuest, 200);
        Settings::SetInt(keys::PanelReward, 800);
        panel = AddHiddenObject("Tally");
        QuestUpManager& tally = panel->Add<QuestUpManager>();
        for (Ref<Text>* label : {&tally.Time_text, &tally.Quest_text, &tally.Rewards_text, &tally.total_text})
            *label = panel->AddChild("Label").Add<Text>();
    }

    std::vector<int> Values() const {
        const QuestUpManager& tally = *panel->Get<QuestUpManager>();
        return {tally.Time_reward, tally.Quest_reward, tally.Rewards_reward, tally.total_reward};
    }

    Ref<Object> panel;
};

TEST_F(Tally, TheFirstShowingCountsUpOverTwoSecondsAndALaterOneStandsAtTheTotals) {
    panel->Show();
    Wait(1s);
    const std::vector<int> halfway = Values();
    EXPECT_GT(halfway[3], 0);
    EXPECT_LT(halfway[3], 1200);
    Wait(1.1s);
    EXPECT_THAT(Values(), testing::ElementsAre(200, 200, 800, 1200));
    EXPECT_EQ(Label(panel->Get<QuestUpManager>()->total_text), "1200");
    EXPECT_EQ(Stored(keys::PanelReward), 1200);

    panel->Hide();
    EXPECT_FALSE(Settings::Has(keys::PanelReward));
    panel->Show();
    EXPECT_THAT(Values(), testing::ElementsAre(0, 0, 0, 0));
    Step();
    EXPECT_THAT(Values(), testing::ElementsAre(200, 200, 800, 1200));
}

}  // namespace
