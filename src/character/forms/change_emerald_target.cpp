/*
 * Aims the character at the active form's model, on enabling and again at each change event.
 */
#include "character/forms/change_emerald_target.h"

#include "character/forms/transformation_animation_manager.h"
#include "platform/kits/character_ai/character_ai.h"
#include "platform/scene/object.h"

void ChangeEmeraldTarget::OnEnable() {
    if (!characterAI) characterAI = Get<CharacterAI>();
    OnEemraldTargetChange.Add(*this, &ChangeEmeraldTarget::ChangeTarget);
    // Catches up with a change raised while this component was disabled and not listening.
    ChangeTarget();
}

void ChangeEmeraldTarget::OnDisable() {
    OnEemraldTargetChange.Remove(*this, &ChangeEmeraldTarget::ChangeTarget);
}

void ChangeEmeraldTarget::ChangeTarget() {
    // Active() dereferences the switcher, so its existence is checked first.
    if (!TransformationAnimationManager::Instance || !characterAI) return;
    characterAI->CurrentTarget = TransformationAnimationManager::Active().PlayerModel;
}
