/*
 * Takes a passer-by through damage, death and revival, with IsDead keeping one death from running
 * twice. Shots and other hits end in DealDamage, which calls Die once health is used up; a kick
 * ignores the health count and goes through DieFromExternalForce. Both deaths calm a hostile
 * walker, switch off its moving parts and hide its renderer. Reset undoes this on the same object,
 * relying on the health and kinematic state that OnCreate recorded.
 */
#include "world/pedestrians/civilian_health.h"

#include "core/audio/sound_manager.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemies/hit_flash.h"
#include "world/pedestrians/character_hit_detector.h"
#include "world/pedestrians/human_ai.h"
#include "world/spawning/life_spawner.h"
#include "world/waypoints/character_navigation_controller.h"
#include "world/waypoints/way_point_navigator.h"

namespace {

// Every trigger that a death or a reset could leave set.
constexpr const char* WalkerTriggers[] = {"Idle",           "Walk",      "Kicked",
                                          "AggressiveMode", "FallFront", "FallBack"};

}  // namespace

void CivilianHealth::OnCreate() {
    _Health = Health;
    mover = Get<CharacterNavigationController>();
    navigator = Get<WayPointNavigator>();
    hitDetector = Get<CharacterHitDetector>();
    animator = Get<Animator>();
    body = Get<Rigidbody>();
    if (body) bodyWasKinematic = body->IsKinematic();
    capsule = Get<CapsuleCollider>();
    contactBox = Get<BoxCollider>();
    rangeSphere = Get<SphereCollider>();
}

// The cast drops the fraction, so 49.9 takes off 49 and anything below 1 takes off nothing.
void CivilianHealth::ApplyDamage(float amount, bool /*fire*/) { DealDamage(static_cast<int>(amount)); }

void CivilianHealth::OnHit() { DealDamage(ShotDamage); }

void CivilianHealth::OnHit(const RaycastHit& /*hit*/) { OnHit(); }

// Only the blow that kills pays: the corpse can be shot on, but it is worth nothing more.
void CivilianHealth::DealDamage(int Damage) {
    if (IsDead) return;
    Health -= Damage;
    // With the default 100 health, a first shot of 50 leaves 50 and flashes; a second leaves 0,
    // which already counts as dead.
    if (Health > 0) return hit_flash::Show(Self());
    Die();
    if (GameManager::Instance) GameManager::Instance->addcoins(KillReward);
}

void CivilianHealth::Die() {
    if (IsDead) return;
    // Set before anything else, so damage that arrives while the death is being played out is
    // turned away.
    IsDead = true;
    PlayDeathCry(true);
    CalmIntelligence();
    if (GameManager::Instance) {
        GameManager::Instance->EnableParticlesOnKillingTrafficCars(Self());
    } else if (TutorialManager::Instance) {
        TutorialManager::Instance->EnableParticlesOnKillingTrafficCars(Self());
    }
    if (!isTutorialObject) ReportLoss();
    StillTheBody();
    if (GameManager::Instance) {
        SpillBlood();
        GameManager::Instance->ActivateHealthPickUp(Self());
    }
    if (CharacterRenderer) CharacterRenderer->Disable();
    if (DeathDoll) DeathDoll->Show();
}

// The magnitude is ignored, but the direction is not normalised here: a vector of length 1 pushes
// with KickForce, one of length 2 with twice that.
void CivilianHealth::DieFromExternalForce(Vec3 DirectionOfForce, float /*ForceMagnitude*/) {
    if (IsDead) return;
    IsDead = true;
    // A kicked robot cries with the male or female clip, since false rules out the robot one.
    PlayDeathCry(false);
    CalmIntelligence();
    ReportLoss();
    StillTheBody();
    if (GameManager::Instance) SpillBlood();
    if (CharacterRenderer) CharacterRenderer->Disable();
    if (!BodyDouble) return;
    BodyDouble->Show();
    if (Ref<Object> limp = BodyDouble->Child(0)) {
        if (Ref<Rigidbody> thrown = limp->Get<Rigidbody>()) thrown->AddForce(DirectionOfForce * KickForce);
    }
}

void CivilianHealth::PlayDeathCry(bool robotClip) {
    if (!SoundManager::Instance) return;
    if (robotClip && IsRobot) {
        SoundManager::Instance->PlayDieRobotSound();
    } else if (IsFemale) {
        SoundManager::Instance->PlayFemaleDieSound();
    } else {
        SoundManager::Instance->PlayDieSound();
    }
}

void CivilianHealth::CalmIntelligence() {
    // OnVengence stays set after this, because Reset reads it to learn that the walker died
    // hostile.
    if (Intelligence && Intelligence->OnVengence) Intelligence->DeactivateAI();
}

void CivilianHealth::ReportLoss() {
    Ref<LifeParent> member = Get<LifeParent>();
    // Only a walker that belongs to a zone is reported; one without a parent zone is lost
    // silently.
    if (!member || !member->MyParent) return;
    if (Ref<LifeSpawner> zone = member->MyParent->Get<LifeSpawner>()) zone->RegisterTrafficLoss(Self());
}

// Whatever is switched off here must be switched on again in Reset, or a revived walker comes back
// without it.
void CivilianHealth::StillTheBody() {
    if (body) body->MakeKinematic();
    if (mover) mover->Disable();
    if (hitDetector) hitDetector->Disable();
    if (animator) animator->Disable();
    if (navigator) navigator->Disable();
    if (capsule) capsule->Disable();
}

void CivilianHealth::SpillBlood() {
    // GameManager::Instance is used unchecked, so callers must test it first, as both deaths do.
    Ref<Object> blood = GameManager::Instance->BloodSpatter;
    if (!blood) return;
    blood->SetPosition(Position());
    blood->Show();
}

void CivilianHealth::Reset() {
    Health = _Health;
    // Back as it was made: a walker that its mover carries must not come back under physics and fall.
    if (body) body->SetKinematic(bodyWasKinematic);
    if (mover) mover->Enable();
    // DeactivateAI put away the agent, shooter, gun and crosshair at death. What is left to undo
    // from TurnHostile is the contact box and the two flags; with IsNowHostile still set,
    // ToggleHit would ignore the next touch.
    if (Intelligence && Intelligence->OnVengence) {
        if (rangeSphere) rangeSphere->Disable();
        if (contactBox) contactBox->Enable();
        Intelligence->OnVengence = false;
        Intelligence->IsNowHostile = false;
    }
    if (hitDetector) {
        hitDetector->Enable();
        if (hitDetector->AI) hitDetector->AI->Self().Show();
    }
    if (Intelligence) Intelligence->Enable();
    if (animator) {
        // Walk is itself in the list, so the clearing has to come before the trigger is set.
        for (const char* trigger : WalkerTriggers) animator->ResetTrigger(trigger);
        animator->SetTrigger("Walk");
        animator->SetBool("Shooting", false);
        animator->Enable();
    }
    if (navigator) navigator->Enable();
    if (CharacterRenderer) CharacterRenderer->Enable();
    if (capsule) capsule->Enable();
    // The corpse and the thrown double go with the death that showed them.
    if (DeathDoll) DeathDoll->Hide();
    if (BodyDouble) BodyDouble->Hide();
    IsDead = false;
}
