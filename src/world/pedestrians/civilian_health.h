// The hit points of a passer-by on the way-points. Damage comes through `IHitable`, the tag routing of
// "NPC", the shot message and the kick; a death pays the player once, a kick pays nothing and throws the
// body double instead. A zone's refill calls `Reset` to bring the same passer-by back.
//
//     walker.Get<CivilianHealth>()->DealDamage(50);
#pragma once

#include "character/health/hitable.h"
#include "combat/aim/aim_lockable.h"
#include "platform/kits/shooter/shot_receiver.h"
#include "platform/scene/component.h"

class Animator;
class CapsuleCollider;
class BoxCollider;
class SphereCollider;
class CharacterHitDetector;
class CharacterNavigationController;
class HumanAI;
class LifeParent;
class Model;
class Rigidbody;
class WayPointNavigator;

class CivilianHealth : public Component, public Zorvik::IHitable, public IAimLockable, public ShotReceiver {
public:
    // What one shot or thrown object takes off.
    static constexpr int ShotDamage = 50;
    static constexpr int KillReward = 75;
    // Newtons for one physics step: about 20 m/s on the double's body.
    static constexpr float KickForce = 75000;

    int Health = 100;
    int _Health = 0;
    Ref<Model> CharacterRenderer;
    Ref<Object> DeathDoll;
    // Its first child carries the body that a kick pushes.
    Ref<Object> BodyDouble;
    bool IsDead = false;
    bool IsFemale = false;
    bool IsRobot = false;
    Ref<HumanAI> Intelligence;
    // Losses in the tutorial's yard are nobody's to refill.
    bool isTutorialObject = false;

    void ApplyDamage(float amount, bool fire) override;
    void DealDamage(int Damage);
    void OnHit();
    void OnHit(const RaycastHit& hit) override;
    void DieFromExternalForce(Vec3 DirectionOfForce, float ForceMagnitude);
    void Reset();

private:
    void OnCreate() override;
    void Die();
    void PlayDeathCry(bool robotClip);
    void CalmIntelligence();
    void ReportLoss();
    // The walker stops moving, animating and feeling touches.
    void StillTheBody();
    void SpillBlood();

    Ref<CharacterNavigationController> mover;
    Ref<WayPointNavigator> navigator;
    Ref<CharacterHitDetector> hitDetector;
    Ref<Animator> animator;
    Ref<Rigidbody> body;
    Ref<CapsuleCollider> capsule;
    Ref<BoxCollider> contactBox;
    Ref<SphereCollider> rangeSphere;
    bool bodyWasKinematic = false;
};
