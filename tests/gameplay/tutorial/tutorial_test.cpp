// The yard's lessons: how an answer moves them on, what counts as an answer, the forms put away at the ends
// of their lessons, the end of the list, the progress stars, and the hero's abilities heard on the event bus.
#include "character/drone/drone_movement.h"
#include "combat/specials/beams/attraction_attack.h"
#include "combat/specials/elements/run_mizzile_attack.h"
#include "combat/specials/elements/weather_change_effect.h"
#include "core/events/event_manager.h"
#include "gameplay/tutorial/yard_fixture.h"
#include "platform/scene/spawn.h"

namespace {

using Zorvik::EventManager;

// Plays the lesson list by giving answers and reading Counter, the index of the current lesson. An
// answer can come from a direct call, the music button, a key or an event; it closes the lesson's
// box at once, and after the step time and the fade Counter goes up by one and the next lesson's
// objects appear. Answers that arrive in between are dropped, so the tests wait for the whole
// advance before they give another one that should count. Some tests set Counter by hand to start
// late in the list.
class Lessons : public YardTest {};

TEST_F(Lessons, TheFirstLessonIsShownAtTheStart) {
    Build();
    EXPECT_TRUE(Shown(tutorial->TutorialBox));
    EXPECT_EQ(tutorial->TutorialHeadingText->GetText(), "Lesson 0");
    EXPECT_TRUE(Shown(StepAt(0).TutorialStepObjects[0]));
    // The fixture gives every lesson its own spot, so the position also tells which lesson moved
    // the robot.
    EXPECT_EQ(Model(Players::Robot)->Position(), StepAt(0).PlayerPositions->Position());
    EXPECT_TRUE(Sent("TutorialStart_LirraRobot"));
}

TEST_F(Lessons, AnAnswerMovesOnOnceAndASecondForTheSameLessonIsDropped) {
    Build();
    const Ref<Object> control = StepAt(0).TutorialStepObjects[0];
    const Ref<Object> pointer = StepAt(0).TutorialStepObjects[1];
    // The pointer is switched on by hand so that finding it hidden below is the work of the
    // answer.
    pointer->Show();
    tutorial->NextStepDelay();
    EXPECT_FALSE(Shown(tutorial->TutorialBox));
    EXPECT_FALSE(Shown(pointer));
    // The button is only disabled for now; it is hidden when the next lesson comes.
    EXPECT_FALSE(control->Get<Button>()->IsInteractable());
    Wait(0.3s);
    tutorial->NextStepDelay();
    // This ends 0.3 + 1.55 = 1.85 seconds after the first answer. Had the second one been taken,
    // its own advance would have been due at 0.3 + 1.5 = 1.8 seconds, so a wrong count would
    // already show.
    WaitForTheNextStep();
    EXPECT_EQ(tutorial->Counter, 1);
    EXPECT_TRUE(Shown(tutorial->FadeImage));
    EXPECT_TRUE(Shown(tutorial->TutorialBox));
    EXPECT_EQ(tutorial->TutorialText->GetText(), "Do thing 1");
    EXPECT_FALSE(Shown(control));
    EXPECT_TRUE(Shown(StepAt(1).TutorialStepObjects[0]));
    EXPECT_TRUE(StepAt(1).TutorialStepObjects[0]->Get<Button>()->IsInteractable());
    EXPECT_EQ(Model(Players::Robot)->Position(), StepAt(1).PlayerPositions->Position());
    EXPECT_TRUE(Sent("LirraRobot_TutorialStep_1"));
    EXPECT_FALSE(Sent("LirraRobot_TutorialStep_2"));

    // Once the advance is over the next lesson listens again.
    tutorial->NextStepDelay();
    WaitForTheNextStep();
    EXPECT_EQ(tutorial->Counter, 2);
}

TEST_F(Lessons, TheMusicButtonAnswersOnlyOnceInALesson) {
    Build();
    tutorial->ChangeMusicButtonClicked();
    WaitForTheNextStep();
    tutorial->ChangeMusicButtonClicked();
    tutorial->ChangeMusicButtonClicked();
    WaitForTheNextStep();
    // The extra time gives a late second advance, from the doubled click, the chance to show
    // itself.
    Wait(2s);
    EXPECT_EQ(tutorial->Counter, 2);
}

// Only a look right or up answers the look lesson, and the first shot answers the fire lesson. Once the
// weapon has been fired neither is watched any more.
TEST_F(Lessons, LookingRightOrUpAndTheFirstShotAnswerWhereLookingLeftOrDownDoesNot) {
    struct Case {
        std::vector<const char*> keys;
        int steps;
    };
    const Case cases[] = {
        {{"J", "K"}, 0}, {{"L"}, 1},           {{"I"}, 1},      {{"L", "I"}, 1},
        {{"F"}, 1},      {{"F", "L", "F"}, 1}, {{"L", "F"}, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(std::vector<std::string>(each.keys.begin(), each.keys.end())));
        Restart();
        Build();
        for (const char* key : each.keys) {
            Press(key);
            // Every key gets a full advance to itself. Without this wait a second key could be
            // dropped merely for coming too early, and the count would say nothing about what is
            // being watched.
            WaitForTheNextStep();
        }
        EXPECT_EQ(tutorial->Counter, each.steps);
    }
}

TEST_F(Lessons, AfterTheFirstShotEveryAdvanceHandsTheHeroTheGunAgain) {
    Build();
    EXPECT_EQ(manager->CurrentGun, 0);
    Press("F");
    WaitForTheNextStep();
    EXPECT_EQ(manager->CurrentGun, 5);
    // The gun is taken away so that finding 5 again can only come from the advance that follows.
    manager->ActivateGun(0);
    tutorial->NextStepDelay();
    WaitForTheNextStep();
    EXPECT_EQ(manager->CurrentGun, 5);
}

// Whatever the hero was changed into meanwhile, it is the robot again after the form's lesson.
TEST_F(Lessons, TheEndOfAFormsLessonPutsTheHeroBackInTheRobot) {
    struct Case {
        int lessonEnd;
        Players lessonForm, heroForm;
    };
    // In the first four cases the hero wears the form of the lesson; in the last he is the
    // crocodile when Lirra's lesson ends, so both forms have to be found put away.
    const Case cases[] = {
        {Tutorial::LirraLessonEnd, Players::Lirra, Players::Lirra},
        {Tutorial::CarLessonEnd, Players::Car, Players::Car},
        {Tutorial::EagleLessonEnd, Players::Eagel, Players::Eagel},
        {Tutorial::FlyingRobotLessonEnd, Players::FlyingRobot, Players::FlyingRobot},
        {Tutorial::LirraLessonEnd, Players::Lirra, Players::Crocodile},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.lessonEnd);
        Restart();
        Build({.steps = 30});
        // Setting Counter jumps to the lesson without playing those before it.
        tutorial->Counter = each.lessonEnd;
        manager->Tramsformation_fun(static_cast<int>(each.heroForm));
        Wait(3.1s);
        // Stops the test if the change did not arrive, since a hero who never left the robot would
        // pass the checks below.
        ASSERT_EQ(manager->CurrentAcivePlayer, each.heroForm);
        ASSERT_TRUE(Shown(Model(each.heroForm)));
        tutorial->NextStepDelay();
        WaitForTheNextStep();
        EXPECT_EQ(tutorial->Counter, each.lessonEnd + 1);
        EXPECT_EQ(manager->CurrentAcivePlayer, Players::Robot);
        EXPECT_EQ(manager->temp, Players::Robot);
        for (Players form : {each.lessonForm, each.heroForm}) {
            EXPECT_FALSE(Shown(Model(form)));
            EXPECT_FALSE(Shown(Record(form).PlayerCamera));
            EXPECT_FALSE(Shown(Record(form).PlayerControles));
        }
        EXPECT_TRUE(Shown(Model(Players::Robot)));
        EXPECT_TRUE(Shown(Record(Players::Robot).PlayerCamera));
        EXPECT_TRUE(Shown(Record(Players::Robot).PlayerControles));
    }
}

TEST_F(Lessons, AChangeThatIsStillPlayingAtTheLessonsEndDoesNotBringItsFormBack) {
    Build();
    tutorial->Counter = Tutorial::CarLessonEnd;
    tutorial->NextStepDelay();
    // The change starts with the answer and would arrive after three seconds, but the lesson ends
    // after 1.5. The waits run to 4.55 seconds, past the moment at which the car would have
    // appeared.
    manager->Tramsformation_fun(static_cast<int>(Players::Car));
    WaitForTheNextStep();
    Wait(3s);
    EXPECT_EQ(manager->CurrentAcivePlayer, Players::Robot);
    EXPECT_FALSE(Shown(Model(Players::Car)));
    EXPECT_TRUE(Shown(Model(Players::Robot)));
}

TEST_F(Lessons, TheLastLessonEndsTheListOrOpensTheTourThatEndsIt) {
    for (const int tour : {0, 1}) {
        SCOPED_TRACE(tour);
        Restart();
        Build({.tour = tour});
        // The last index of the default 28 lessons. Counter stays on it at the end, although the
        // event sent without a tour carries the number 28.
        tutorial->Counter = 27;
        tutorial->NextStepDelay();
        WaitForTheNextStep();
        EXPECT_EQ(tutorial->Counter, 27);
        EXPECT_EQ(Sent("LirraRobot_TutorialStep_28"), tour == 0);
        EXPECT_EQ(Sent("TutorialEnd_LirraRobot"), tour == 0);
        EXPECT_EQ(Shown(manager->TutorialEndWindow), tour == 0);
        EXPECT_EQ(Shown(manager->UserControlsTutorial), tour == 1);
        EXPECT_EQ(manager->InteractableTutorialPlaying, tour == 1);
        // Outlasts the tour's 1 + 2 seconds; without a tour the end window is open already and
        // must stay so.
        Wait(3.1s);
        EXPECT_TRUE(Shown(manager->TutorialEndWindow));
        EXPECT_FALSE(Sent("TutorialEnd_LirraRobot") && tour == 1);

        // Nothing moves the list on once it is done: a tornado in the end window changes nothing.
        events.clear();
        EventManager::DoFireTornadoAttackStarted();
        // With the wait below this makes 3.55 seconds, more than the 2 + 1.5 that a tornado's
        // answer would need to move the list on.
        Wait(2s);
        WaitForTheNextStep();
        EXPECT_EQ(tutorial->Counter, 27);
        // The message is built only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(events.empty()) << events.front();
    }
}

// The stars go by the percentage that the label shows, each band open at both ends.
TEST_F(Lessons, TheProgressShowsThePercentageAndLightsTheStarOfItsBand) {
    struct Case {
        int steps, step;
        const char* label;
        int star;  // −1: none
    };
    // The percentage is step / (steps - 1), rounded: step 6 of 28 is 6 / 27, or 22%, and lights
    // star 0. Step 8 of 28 is 29.6%, but its label says 30%, which is an edge, so no star lights:
    // the rounded number decides.
    const Case cases[] = {
        {11, 0, "0%", -1},   {11, 1, "10%", -1}, {11, 2, "20%", -1}, {11, 3, "30%", -1}, {11, 4, "40%", 1},
        {11, 5, "50%", -1},  {11, 6, "60%", 2},  {11, 7, "70%", -1}, {11, 8, "80%", 3},  {11, 9, "90%", -1},
        {11, 10, "100%", 4}, {28, 6, "22%", 0},  {28, 8, "30%", -1}, {28, 9, "33%", 1},  {28, 26, "96%", 4},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.steps << " steps, step " << each.step);
        Restart();
        Build({.steps = each.steps});
        tutorial->SliderUpdate_fun(each.step);
        // The slider takes the exact fraction, not the rounded percentage of the label.
        EXPECT_FLOAT_EQ(tutorial->TrainingCompleteSlider->Value(),
                        static_cast<float>(each.step) / static_cast<float>(each.steps - 1));
        EXPECT_EQ(tutorial->TrainingComplete_->GetText(), each.label);
        for (int star = 0; star < 5; ++star)
            EXPECT_EQ(Shown(tutorial->Star[star]), star == each.star) << star;
    }
}

TEST_F(Lessons, StarsStayLit) {
    Build({.steps = 11});
    // Of 11 steps, step 4 is 40% and lights star 1; step 6 is 60% and lights star 2 without
    // putting out the first.
    tutorial->SliderUpdate_fun(4);
    tutorial->SliderUpdate_fun(6);
    EXPECT_TRUE(Shown(tutorial->Star[1]));
    EXPECT_TRUE(Shown(tutorial->Star[2]));
}

// Each ability answers one lesson, two real seconds after it starts, and listens no more; the tornado
// answers every time. Two within two seconds in one lesson answer it once.
TEST_F(Lessons, AbilitiesAnswerTwoSecondsLaterAndOnlyTheTornadoMoreThanOnce) {
    Build();
    EventManager::DoFireSharkAttack();
    Wait(1s);
    // The shark's answer comes at 2 seconds and its advance ends at 3.5. The thunder's answer
    // comes at 3, inside that advance, and is dropped, so the two together move the list by one.
    EventManager::DoFireThunderAttackStarted();
    Wait(0.9s);
    EXPECT_TRUE(Shown(tutorial->TutorialBox));
    Wait(0.2s);
    EXPECT_FALSE(Shown(tutorial->TutorialBox));
    Wait(2s);
    WaitForTheNextStep();
    EXPECT_EQ(tutorial->Counter, 1);

    EventManager::DoFireSharkAttack();
    // A laser update with false is no answer and does not use up the laser's one turn: the update
    // with true at the end still counts.
    EventManager::DoFireOnLazerAttackUpdated(false);
    Wait(2.1s);
    WaitForTheNextStep();
    EXPECT_EQ(tutorial->Counter, 1);

    for (int lesson = 2; lesson <= 3; ++lesson) {
        EventManager::DoFireTornadoAttackStarted();
        Wait(2.1s);
        WaitForTheNextStep();
        EXPECT_EQ(tutorial->Counter, lesson);
    }
    EventManager::DoFireOnLazerAttackUpdated(true);
    Wait(2.1s);
    WaitForTheNextStep();
    EXPECT_EQ(tutorial->Counter, 4);
}

TEST_F(Lessons, AnAbilitysAnswerComesInRealTimeWhileTheGameIsPaused) {
    Build();
    EventManager::DoFireSuperKickStarted();
    Time::SetScale(0);
    Wait(2.1s);
    EXPECT_FALSE(Shown(tutorial->TutorialBox));
    EXPECT_TRUE(tutorial->istutorial_btn_pressed);
    // The two seconds of the ability pass in real time, but the step time and fade that follow
    // need a running game clock, so Counter moves only after the scale is back at 1.
    EXPECT_EQ(tutorial->Counter, 0) << "the lesson itself waits in game time";
    Time::SetScale(1);
    WaitForTheNextStep();
    EXPECT_EQ(tutorial->Counter, 1);
}

TEST_F(Lessons, TheAttacksAndTheDroneAnswerThroughTheirOwnEvents) {
    Build();
    for (Event<>* lessonEvent :
         {&MobileDroneMovement::delayEvent, &Zorvik::WeatherChangeEffect::WeatherTutoriualEvent,
          &Zorvik::RunMizzileAttack::RunMizzileAttackEvent, &AttractionAttack::AttractionAttacksEvent}) {
        const int before = tutorial->Counter;
        // These events are raised directly and answer at once, without the abilities' two seconds;
        // the 1.55 second wait would be too short otherwise.
        lessonEvent->Raise();
        WaitForTheNextStep();
        EXPECT_EQ(tutorial->Counter, before + 1);
    }
}

// The bus and the attacks' events outlive the yard; its listeners do not.
TEST_F(Lessons, NothingOfTheYardListensOnceItIsGone) {
    Build();
    // This object carries both the lesson list and the callback handler, so the listeners of both
    // must go with it.
    Destroy(*lessonsObject);
    Step();
    for (const Event<>* busEvent :
         {&EventManager::tornadoAtack, &EventManager::onRodeSmahStart, &EventManager::throwFireBallStarted,
          &EventManager::superKickStarted, &EventManager::sharkAttack, &EventManager::thuderAttackStarted,
          &EventManager::runSmash, &EventManager::clothChangeStartedEvent, &MobileDroneMovement::delayEvent,
          &Zorvik::WeatherChangeEffect::WeatherTutoriualEvent,
          &Zorvik::RunMizzileAttack::RunMizzileAttackEvent, &AttractionAttack::AttractionAttacksEvent})
        EXPECT_FALSE(busEvent->HasListeners());
    // Checked apart from the list because this event carries a bool and does not fit a pointer to
    // Event<>.
    EXPECT_FALSE(EventManager::onLazerAttackUpdated.HasListeners());
    EventManager::DoFireTornadoAttackStarted();
    // Longer than the two seconds of an ability's answer, so a leftover one would come due here,
    // with the lessons already destroyed.
    Wait(2.1s);
}

}  // namespace
