/*
 * Answers a blow of whatever amount by switching off the bystander's parts and showing the doll
 * and explosion, with a delayed call that brings the parts back at the pose saved on enabling.
 */
#include "world/pedestrians/npc_health.h"

#include "core/audio/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

void NPCHealth::OnEnable() {
    StartPosition = Self().Position();
    StartRotation = Self().Rotation();
}

void NPCHealth::ApplyDamage(float /*amount*/, bool /*fire*/) {
    for (const Ref<Object>& mesh : BodyMeshes) {
        if (mesh) mesh->Hide();
    }
    if (NpcAnimator) NpcAnimator->Disable();
    if (NpcCollider) NpcCollider->Disable();
    if (DeathDoll) DeathDoll->Show();
    if (Explosion) Explosion->Show();
    if (SoundManager::Instance) {
        if (isMale) {
            SoundManager::Instance->PlayDieSound();
        } else {
            SoundManager::Instance->PlayFemaleDieSound();
        }
    }
    CallAfter(ActivateTime, &NPCHealth::ActivateNPC);
}

void NPCHealth::ActivateNPC() {
    // The pose is restored before the collider is enabled and the meshes are shown, so nothing
    // touches or sees the bystander where the blow left it.
    Self().SetWorldPose({StartPosition, StartRotation});
    if (NpcCollider) NpcCollider->Enable();
    if (NpcAnimator) NpcAnimator->Enable();
    for (const Ref<Object>& mesh : BodyMeshes) {
        if (mesh) mesh->Show();
    }
}
