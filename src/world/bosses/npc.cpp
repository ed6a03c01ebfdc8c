/*
 * Listens to the kit character's damage event and rewrites its behaviour by attackType. Each
 * answer raises a flag that makes DamageTaken ignore later wounds, and nothing here lowers these
 * flags again.
 */
#include "world/bosses/npc.h"

#include "platform/kits/character_ai/character_ai.h"
#include "platform/scene/object.h"

void NPC::OnStart() {
    characterAI = Get<CharacterAI>();
    // Handed over once, so a later change to waitBeforeNextAttack does not reach the kit.
    characterAI->WaitBeforeNextAttack = waitBeforeNextAttack;
    characterAI->OnDamage.Add(*this, &NPC::DamageTaken);
    characterAI->OnDeath.Add(*this, &NPC::Dead);
}

// Only the first wound changes its mind.
void NPC::DamageTaken() {
    switch (attackType) {
        case ATTACKTYPE::NONE: SetAIToFlee(); break;
        case ATTACKTYPE::SHOOT:
            if (isShooting) break;
            SetAIToAggresive();
            isShooting = true;
            break;
        case ATTACKTYPE::MELEE:
            if (isAttacking) break;
            SetAIToAggresive();
            isAttacking = true;
            break;
    }
}

// Has no guard of its own: a direct call retargets the character even after it has fled. An empty
// newPlayer falls back to player.
void NPC::SetAIToAggresive(Ref<Object> newPlayer) {
    characterAI->behaviour = CharacterAI::Behaviour::Aggressive;
    characterAI->CurrentTarget = newPlayer ? newPlayer : player;
    characterAI->wanderMode = CharacterAI::WanderMode::Destination;
    characterAI->confidence = CharacterAI::Confidence::Brave;
}

void NPC::SetAIToFlee() {
    if (fleed) return;
    characterAI->behaviour = CharacterAI::Behaviour::Cautious;
    characterAI->confidence = CharacterAI::Confidence::Coward;
    characterAI->wanderAnimation = CharacterAI::WanderAnimation::Run;
    fleed = true;
}
