#include "world/pedestrians/character_hit_detector.h"

#include "core/audio/sound_manager.h"
#include "core/tags.h"
#include "platform/physics/collider.h"
#include "world/pedestrians/human_ai.h"

// Triggers reach a switched-off detector too, as on a passer-by turned shooter: it must not hear them.
void CharacterHitDetector::OnTriggerEnter(Collider& other) {
    if (!IsEnabled() || Once || !other.HasTag(tags::Player)) return;
    if (AI) AI->ToggleHit(true);
    Once = true;
    if (SoundManager::Instance) {
        if (AI ? AI->Male : isMale) {
            SoundManager::Instance->PlayMaleDialog();
        } else {
            SoundManager::Instance->PlayFemaleDialog();
        }
    }
    AnimationFrameCounter = TouchFrames;
}

void CharacterHitDetector::OnUpdate() {
    if (!Once || --AnimationFrameCounter > 0) return;
    if (AI) AI->ToggleHit(false);
    Once = false;
}
