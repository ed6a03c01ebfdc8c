// The city of the play manager with the phone's screens, a chain of quest records and the first visit's
// panels, for the story's calls and the tour.
#pragma once

#include "character/forms/transformation_animation_manager.h"
#include "gameplay/manager/city_fixture.h"
#include "gameplay/quests/quest_data.h"

// Puts the phone, the quest records and the first visit's panels into the shared city. A test
// class builds on it by calling Begin, and the static helpers then read the state through the
// manager.
class StoryTest : public CityTest {
protected:
    static constexpr int QuestCount = 7;
    static constexpr float VoiceSeconds = 2;

    // Calls come from the first countdown on, unless the options say otherwise.
    void Begin(Options options = {}) {
        // Fills in the furnishing only when the caller gave none. A caller with its own function
        // replaces this one, so that function has to call Furnish itself to get the phone and the
        // quests, as the tour's two do.
        if (!options.furnish) options.furnish = Furnish;
        CityTest::Begin(options);
    }

    static void Furnish(Object& city, GameManager& manager) {
        Object& phone = city.AddHiddenChild("Phone");
        phone.AddChild("Incoming");
        phone.AddHiddenChild("Talking");
        manager.CallScreen = phone;
        GiveObjects(manager, city, false,
                    {{&GameManager::FirstCallBox, "CallBox"},
                     {&GameManager::CallResumeButton, "CallBack"},
                     {&GameManager::CallRecjectButton, "HangUp"},
                     {&GameManager::QuestInstructionBox, "Objective"},
                     {&GameManager::QuestStarterObject, "Giver"},
                     {&GameManager::CallScreenPanal_QPA, "AgentCall"},
                     {&GameManager::ObjectivePanal, "Banner"},
                     {&GameManager::StartScreen, "Intro"},
                     {&GameManager::InteractableTutorialObject, "Tour"}});
        manager.MasterUserInterface = city.AddChild("Play");
        // The table pairs a pointer to a manager field with an object name, so one loop can create
        // each text and store it in its field.
        for (auto [field, name] : std::initializer_list<std::pair<Ref<Text> GameManager::*, const char*>>{
                 {&GameManager::CallManagerText, "Caller"},
                 {&GameManager::QuestIncomingText, "Coming"},
                 {&GameManager::QuestIncomingTimeText, "Count"},
                 {&GameManager::QuestInstructionText, "ObjectiveText"},
                 {&GameManager::InteractableTutorialDialogText, "Caption"}}) {
            manager.*field = city.AddChild(name).Add<Text>();
        }
        auto& list = city.AddChild("Quests").Add<QuestContainer>();
        // Records are named from 1 but stored from 0: index 0 holds "Quest1" with the description
        // "Job 1", and index 6 holds "Quest7".
        for (int i = 0; i < QuestCount; ++i) {
            Object& record = city.AddChild("Quest" + std::to_string(i + 1));
            auto& quest = record.Add<QuestData>();
            quest.QuestDescriptionText = "Job " + std::to_string(i + 1);
            quest.ContinueButton = record.AddHiddenChild("Continue");
            quest.AudioClipTime = VoiceSeconds;
            list.QuestDataContainer.push_back(quest);
        }
        manager.QuestDataHolder = list;
        // Form() reads this component through its static Instance, so it has to exist before a
        // test asks for the form.
        city.AddChild("Forms").Add<TransformationAnimationManager>();
        manager.UseQuest = true;
        manager.CallScreenFirstTimeActive = true;
    }

    // Furnish adds the phone hidden, so this stays false until something shows the call screen.
    static bool Ringing() { return Shown(Manager().CallScreen); }
    static int Form() {
        return static_cast<int>(TransformationAnimationManager::Instance->CurrentAcivePlayer);
    }
};
