#include "core/settings/keys.h"
#include "gameplay/quests/quest_fixture.h"
#include "gameplay/quests/quest_manager.h"
#include "gameplay/quests/quest_up_manager.h"
#include "platform/audio/audio_source.h"

namespace {

using QuestRecords = QuestTest;

TEST_F(QuestRecords, TheCityHushesForTheQuestsVoiceWhichFollowsThePopUpsChime) {
    QuestData& record = Record(1);
    AudioSource& street = AddObject("Street").Add<AudioSource>();
    AudioSource& chime = AddObject("Chime").Add<AudioSource>();
    AudioSource& voice = AddObject("Voice").Add<AudioSource>();
    Manager().PopUpSound = chime;
    record.QuestDialogsAudioSource = voice;
    record.DisableAllSounds();
    EXPECT_EQ(street.Volume, 0);
    EXPECT_EQ(chime.Volume, 1);
    EXPECT_EQ(voice.Volume, 0);
    Wait(0.6s);
    EXPECT_EQ(voice.Volume, 1);
    EXPECT_EQ(street.Volume, 0);
    record.EnableAllSoundsDuringTransformation();
    EXPECT_FLOAT_EQ(street.Volume, 0.07f);
}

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

TEST_F(QuestRecords, ThePickedCallPlaysTheAgentsSceneThenPutsTheMarkerOutAndGivesTheCityBack) {
    QuestData& record = Record(1);
    record.isShowAgentCutScene = true;
    record.cutSceneTime = 4;
    record.CutSceneContainer = {[](Object&) {}};
    AudioSource& street = AddObject("Street").Add<AudioSource>();
    street.Volume = 0;
    AddObject("Calls").Add<QuestManager>().PickCall();
    EXPECT_TRUE(Manager().isCutScenePlaying);
    EXPECT_TRUE(Manager().Temp_cutscen);
    EXPECT_FALSE(Shown(Manager().AllPlayerControls));
    EXPECT_THAT(events, testing::Contains("Quest1ALCS"));

    Wait(4.1s);
    EXPECT_FALSE(Manager().isCutScenePlaying);
    EXPECT_FALSE(Manager().Temp_cutscen);
    EXPECT_TRUE(Shown(Manager().AllPlayerControls));
    EXPECT_TRUE(Shown(Manager().QuestObject));
    EXPECT_EQ(Manager().QuestObject->Position(), Vec3(40, 0, 10));
    EXPECT_EQ(street.Volume, 0);

    Wait(11s);
    EXPECT_EQ(street.Volume, 1);
    EXPECT_TRUE(Shown(Manager().MiniMapSmallCanvas));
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
