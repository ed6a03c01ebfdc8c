// What the quest's start and its fight both reach for: the remote switches, the music's level, the quest's
// reports, and the hero's form.
#pragma once

#include <string>

#include "character/forms/transformation_animation_manager.h"
#include "core/analytics/fb_analytics.h"
#include "core/audio/sound_manager.h"
#include "core/helpers/object_list.h"
#include "core/remote/morvane_data_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"

namespace quest_scene {

// A scene built without the lasting services (a test, a tool) plays on the record's defaults.
inline ServerGameData Remote() { return MorvaneDataManager::Instance ? RemoteData() : ServerGameData{}; }

inline void SetMusicVolume(float volume) {
    if (!SoundManager::Instance || !SoundManager::Instance->BGM) return;
    if (Ref<AudioSource> music = SoundManager::Instance->BGM->Get<AudioSource>()) music->Volume = volume;
}

// "Quest" + the quest's number counted from 1 + what happened.
inline void Report(int quest, const std::string& what) {
    FbAnalytics::Instance().LogEvent("Quest" + std::to_string(quest + 1) + what);
}

inline void HideAll(const ObjectList& objects) { SetAllActive(objects, false); }
inline void ShowAll(const ObjectList& objects) { SetAllActive(objects, true); }

inline Players Form() {
    return TransformationAnimationManager::Instance
               ? TransformationAnimationManager::Instance->CurrentAcivePlayer
               : Players::Robot;
}

inline bool Flying() { return Form() == Players::Eagel || Form() == Players::Dragon; }

// The active form's model; none without a form switcher.
inline Ref<Object> HeroModel() {
    return TransformationAnimationManager::Instance ? TransformationAnimationManager::Active().PlayerModel
                                                    : nullptr;
}

}  // namespace quest_scene
