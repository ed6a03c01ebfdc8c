#include "world/enemies/dragon_al.h"

#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/effects/particle_system.h"
#include "platform/scene/find.h"
#include "platform/ui/image.h"
#include "world/enemies/enemy_health.h"
#include "world/enemies/enemy_range_ai.h"

void DragonAl::OnCreate() {
    health = Get<EnemyHealth>();
    animator = Get<Animator>();
}

void DragonAl::OnUpdate() {
    // Of its own most health: a dragon has hundreds of hit points, and a bar full at a few would stand
    // still for most of the fight.
    currr = health->maxHealth > 0 ? Clamp01(health->Health / health->maxHealth) : 0;
    if (Dragon_Health) Dragon_Health->SetFillAmount(currr);
    Ref<Object> player = EnemyRangeAI::Player();
    if (!health->Dead && player) {
        Distance_from_Player = Distance(player->Position(), Position());
        Self().SetRotation(LookRotation(player->Position() - Position()));
    }
    if (animator) animator->SetBool("Attack", Distance_from_Player < Attack_Distance);
}

// The scene's first dragon breathes, whichever dragon's clip raised the event.
void DragonAl::FirePlay() {
    Ref<DragonAl> dragon = FindComponent<DragonAl>();
    if (!dragon || !dragon->Particles_Dragoen) return;
    Ref<ParticleSystem> breath = dragon->Particles_Dragoen->Get<ParticleSystem>();
    if (!breath) return;
    breath->Play();
    if (dragon->AttackSound) dragon->AttackSound->Play();
    if (GameManager::Instance) GameManager::Instance->PlayerDamage(BreathDamage);
}
