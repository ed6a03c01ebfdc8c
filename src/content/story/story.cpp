/*
 * Gathers the story's objects under one "Story" object and hands the gameplay manager references
 * to them. The quest records are filled first, each on a child object of its own. The shared
 * marker, givers, celebration, cameras and dogs start hidden, and the tour is added last.
 */
#include "content/story/story.h"

#include "content/population/foes_foot.h"
#include "content/story/story_book.h"
#include "content/story/story_parts.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/quests/quest_data.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/spawn.h"

namespace story {
namespace {

// The pan over a quest's enemies: a wide look from high up, then a closer pass; each hides itself as the
// flow hands control back.
constexpr float FocalRise = 14, FocalBack = 20, FocalSeconds = 9;
// Both cameras aim 1 m above the enemy they are centred on, so the first looks down at about 33
// degrees (13 over 20) and the second at about 24 (4 over 9).
constexpr float MovingRise = 5, MovingBack = 9, MovingSeconds = 4;

void AddRecords(GameManager& manager, Object& story) {
    auto& container = story.Add<QuestContainer>();
    for (int quest = 0; quest < QuestCount; ++quest) {
        Object& place = story.AddChild(Page(quest).name);
        auto& record = place.Add<QuestData>();
        record.QuestDialogsAudioSource = place.Add<AudioSource>();
        FillRecord(record, quest);
        // Pushed in page order, so a record's index is its quest number: entry 3 belongs to
        // Page(3).
        container.QuestDataContainer.push_back(record);
    }
    manager.QuestDataHolder = container;
    manager.UseQuest = true;
    manager.CallScreenFirstTimeActive = true;
}

}  // namespace

void AddStory(GameManager& manager) {
    Object& story = AddObject("Story");
    AddRecords(manager, story);
    manager.QuestObject = AddMarker(story);
    manager.QuestStarterObject = AddStarter(story);
    manager.QuestDeliveryObject = AddDeliveryGiver(story);
    manager.QuestUp_Celebration = AddCelebration(story);
    manager.FocalCamera = AddEnemiesCamera(story, "FocalCamera", FocalRise, FocalBack, FocalSeconds);
    manager.Camera_moving = AddEnemiesCamera(story, "CameraMoving", MovingRise, MovingBack, MovingSeconds);
    Object& dogs = story.AddHiddenChild("QuestDogs");
    dogs.AddChild("Dog", foes::AttackDog());
    dogs.AddChild("Dog", foes::AttackDog());
    manager.NewQuest_Dogs = dogs;
    AddTour(manager, story);
}

}  // namespace story
