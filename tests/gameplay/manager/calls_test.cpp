/*
 * Drives the manager's incoming calls by the clock and by the buttons. BeginRinging sets both
 * countdowns and starts the city; a test then lets a count run out with Wait or calls
 * InitateCallScreen directly, and answers with DeclineCall, NextCallScreen or callResumeMathod.
 * The outcome is read from screens, labels, stored settings and the collected events. Several
 * deadlines are bracketed by one wait that ends just short of them and one just past, so changing
 * a delay in the manager shows up here.
 */
#include "core/settings/keys.h"
#include "gameplay/manager/story_fixture.h"

namespace {

using testing::Contains;
using testing::Not;

class Calls : public StoryTest {
protected:
    static constexpr int FirstCall = 5, LaterCall = 30;

    // Overwrites both call times in whatever options it is given; the other options pass through
    // to Begin.
    void BeginRinging(Options options = {}) {
        options.firstCall = FirstCall;
        options.secondCall = LaterCall;
        Begin(options);
    }

    // Free roam with the first call behind: only the later countdown can ring.
    void BeginAfterFirstCall() {
        BeginRinging();
        Manager().CallScreenFirstTimeActive = false;
    }

    static std::string Label(const Ref<Text>& text) { return text->GetText(); }
};

// The agent's call ends the first visit, and stores it, two seconds in; the story's first call counts from
// there.
TEST_F(Calls, TheFirstCallWaitsForTheFirstVisitAndRingsAtTheEndOfItsCount) {
    BeginRinging({.tourDone = false});
    Wait(1.5s);
    EXPECT_EQ(Manager().CallScreenTimeFirstTime, FirstCall);
    EXPECT_EQ(Settings::GetInt(keys::GamePlayFirstRun), 0);

    Wait(0.6s);
    EXPECT_EQ(Settings::GetInt(keys::GamePlayFirstRun), 1);
    // 2 s of visit plus 5 s of count put the ring at 7 s. This wait ends at 1.5 + 0.6 + 4.7 = 6.8
    // s, the next one at 7.2 s.
    Wait(4.7s);
    EXPECT_FALSE(Ringing());
    EXPECT_EQ(Label(Manager().QuestIncomingText), "New Quest Coming In");
    EXPECT_EQ(Label(Manager().QuestIncomingTimeText), "0");
    EXPECT_THAT(events, Not(Contains("Quest1CallStart")));

    Wait(0.4s);
    EXPECT_TRUE(Ringing());
    EXPECT_TRUE(Shown(Manager().FirstCallBox));
    EXPECT_FALSE(Shown(Manager().UserInterface));
    EXPECT_FALSE(Manager().CallScreenFirstTimeActive);
    EXPECT_THAT(events, Contains("Quest1CallStart"));
}

TEST_F(Calls, ADeclinedCallRingsAgainAfterAMinuteAndTheResumeButtonCallsBackAtOnce) {
    BeginAfterFirstCall();
    Manager().InitateCallScreen();
    Manager().DeclineCall();
    EXPECT_FALSE(Ringing());
    EXPECT_TRUE(Shown(Manager().CallResumeButton));
    EXPECT_TRUE(Shown(Manager().UserInterface));
    EXPECT_TRUE(Shown(Manager().QuestInstructionBox));
    EXPECT_EQ(Label(Manager().QuestInstructionText), " Play Available Mission!");
    EXPECT_EQ(Label(Manager().InteractableTutorialText), "Use The Cell Phone Button To Play Mission!");
    EXPECT_THAT(events, Contains("Quest1CancelCall"));

    // Looks at 59.8 s and then at 60.2 s after the decline. The later countdown of 30 s is not
    // what rings: it still reads its full value afterwards.
    Wait(59.8s);
    EXPECT_FALSE(Ringing());
    EXPECT_TRUE(Shown(Manager().CallResumeButton));
    Wait(0.4s);
    EXPECT_TRUE(Ringing());
    EXPECT_EQ(Manager().CallScreenTime, LaterCall);

    Manager().DeclineCall();
    Wait(10s);
    Manager().callResumeMathod();
    EXPECT_TRUE(Ringing());
    EXPECT_FALSE(Shown(Manager().CallResumeButton));
    EXPECT_FALSE(Manager().isCallDecline);
    // The call that was called back does not ring a second time when the minute would have run out.
    Manager().DeclineCall();
    Manager().callResumeMathod();
    // Hidden by hand, so that a leftover ring would have to bring the screen up again; 61 s is
    // past the declined call's minute.
    Manager().CallScreen->Hide();
    Wait(61s);
    EXPECT_FALSE(Ringing());

    // The resume button outlives the hero, but calls back no more.
    Manager().DeclineCall();
    Manager().PlayerDamage(FullHealth);
    Manager().callResumeMathod();
    EXPECT_FALSE(Ringing());
}

TEST_F(Calls, EitherHoldFreezesTheCountsButOnlyTheStopOfCallsLeavesTheFirstLabelAlone) {
    struct Case {
        void (*hold)(GameManager&);
        const char* label;
    };
    // TimerSet stops the count but its label is still written, so the 5 replaces the placeholder.
    // QuestTimeStop_fun stops the writing as well, and the placeholder survives.
    for (const auto& [hold, label] : {Case{[](GameManager& m) { m.TimerSet(true); }, "5"},
                                      Case{[](GameManager& m) { m.QuestTimeStop_fun(); }, "untouched"}}) {
        BeginRinging();
        hold(Manager());
        const float left = Manager().CallScreenTimeFirstTime;
        Manager().QuestIncomingTimeText->SetText("untouched");
        Wait(10s);
        EXPECT_EQ(Manager().CallScreenTimeFirstTime, left) << label;
        EXPECT_EQ(Label(Manager().QuestIncomingTimeText), label);
        EXPECT_FALSE(Ringing()) << label;

        Manager().CallScreenFirstTimeActive = false;
        Manager().CallScreenTimeActive = true;
        // Only 10 of this count's 30 s: the unmoved value is what shows the hold, since the phone
        // would be silent by now either way.
        Wait(10s);
        EXPECT_EQ(Manager().CallScreenTime, LaterCall) << label;
        EXPECT_FALSE(Ringing()) << label;
    }
}

TEST_F(Calls, AcceptingPutsTheCallerOnAndStartsTheQuest) {
    BeginAfterFirstCall();
    Manager().CurrentQuest = 2;
    // The index and the record are separate fields, so both are set. Index 2 appears as quest 3 in
    // the event name.
    Manager().CurrentQuestData = Manager().QuestDataHolder->QuestDataContainer[2];
    Manager().InitateCallScreen();
    Manager().NextCallScreen();
    EXPECT_TRUE(Manager().OnQuest);
    EXPECT_EQ(Label(Manager().CallManagerText), "Job 3");
    EXPECT_THAT(events, Contains("Quest3CallEnd"));

    const Ref<Object>& next = Manager().CurrentQuestData->ContinueButton;
    Wait(1.9s);
    EXPECT_FALSE(Shown(next));
    Wait(0.2s);
    EXPECT_TRUE(Shown(next));
}

TEST_F(Calls, OnlyTheSeventhQuestTurnsAPantherBackIntoTheRobot) {
    // Indices count from zero: 6 is the seventh quest, and 5 shows that the one before it leaves
    // the panther alone.
    for (const auto& [quest, form] : {std::pair{6, Players::Robot}, {5, Players::Panther}}) {
        BeginAfterFirstCall();
        TransformationAnimationManager::Instance->CurrentAcivePlayer = Players::Panther;
        Manager().CurrentQuest = quest;
        Manager().InitateCallScreen();
        Manager().NextCallScreen();
        Wait(3s);
        EXPECT_EQ(Form(), static_cast<int>(form)) << quest;
    }
}

// The list is put right from the stored index at creation, or from the tester's.
TEST_F(Calls, TheStoryStartsAtTheStoredQuestOrAgainAtTheFirstPastTheEnd) {
    struct Case {
        int stored;
        int quest;
    };
    // The last valid index, QuestCount - 1, is kept; QuestCount itself is already past the end and
    // falls back to 0.
    for (const auto& [stored, quest] :
         {Case{3, 3}, {QuestCount - 1, QuestCount - 1}, {QuestCount, 0}, {40, 0}}) {
        BeginRinging({.storedQuest = stored});
        EXPECT_EQ(Manager().CurrentQuest, quest) << stored;
        EXPECT_EQ(Manager().CurrentQuestData, Manager().QuestDataHolder->QuestDataContainer[quest]);
        EXPECT_EQ(Manager().TotalNumberOfQuests, QuestCount);
    }
    // The tester's fields are filled in while the city is being built; set after Begin, they would
    // miss the manager's creation, when they are read. The tester's 4 wins over the stored 1.
    BeginRinging({.storedQuest = 1, .furnish = [](Object& city, GameManager& manager) {
                      Furnish(city, manager);
                      manager.testQuest = true;
                      manager.testCurrentLevel = 4;
                  }});
    EXPECT_EQ(Manager().CurrentQuest, 4);
}

}  // namespace
