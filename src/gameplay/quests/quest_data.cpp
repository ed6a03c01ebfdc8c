// Hushing the city around a quest's dialogue, and bringing it back.
#include "gameplay/quests/quest_data.h"

#include "core/audio/sound_manager.h"
#include "gameplay/manager/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "platform/scene/object.h"

namespace {

void SetEveryVolume(float volume) {
    for (const Ref<AudioSource>& source : FindAllComponents<AudioSource>()) source->Volume = volume;
}

Ref<AudioSource> SourceOf(const Ref<Object>& object) { return object ? object->Get<AudioSource>() : nullptr; }

}  // namespace

void QuestData::OnCreate() { Enemies_clone.assign(Enemies_prefab.size(), nullptr); }

// The pop-up's chime goes first; the quest's voice follows once the rest has gone quiet.
void QuestData::DisableAllSounds() {
    SetEveryVolume(0);
    if (GameManager::Instance && GameManager::Instance->PopUpSound) {
        GameManager::Instance->PopUpSound->Volume = 1;
        GameManager::Instance->PopUpSound->Play();
    }
    CallAfter(DialogueDelay, &QuestData::PlayQuestSound);
}

void QuestData::PlayQuestSound() {
    if (!QuestDialogsAudioSource) return;
    QuestDialogsAudioSource->Volume = 1;
    QuestDialogsAudioSource->Play();
}

void QuestData::EnableAllSounds() {
    SetEveryVolume(1);
    if (!SoundManager::Instance) return;
    if (Ref<AudioSource> music = SourceOf(SoundManager::Instance->BGM)) music->Volume = MusicVolume;
}

// The change of form talks over a hushed city through the prompt's own voices.
void QuestData::DisableAllSoundsDuringTransformation() {
    SetEveryVolume(0);
    if (!GameManager::Instance) return;
    for (const Ref<Object>& prompt :
         {GameManager::Instance->QuestTransformationCTR, GameManager::Instance->QuestTransformationFCTR}) {
        if (Ref<AudioSource> voice = SourceOf(prompt)) voice->Volume = 1;
    }
}

void QuestData::EnableAllSoundsDuringTransformation() { SetEveryVolume(MusicVolume); }
