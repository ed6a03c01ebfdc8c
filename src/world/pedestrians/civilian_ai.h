// A passer-by who walks the navigation mesh instead of the way-points, as the mover of a navigator with
// `HumanNavigator` set. It halts while the player stands in its way; bumped, it goes down as its rag doll
// and gets up `WakeUpTime` seconds after the player has let go.
#pragma once

#include "platform/scene/component.h"

class Animator;
class CapsuleCollider;
class NavAgent;
class Rigidbody;
class SphereCollider;

class CivilianAI : public Component {
public:
    Ref<NavAgent> AIAgent;
    Vec3 Destination{0};
    bool ReachedDestination = false;
    Ref<Animator> AnimationController;
    float StopDistance = 1;
    bool HurdleAhead = false;
    Ref<Object> CharacterModel;
    // A twin of `CharacterModel` with the same bones, posed as it falls.
    Ref<Object> RagDoll;
    // The player is still touching it.
    bool StillCollision = false;
    // Knocked down.
    bool Hit = false;
    float WakeUpTime = 3;

    void SetDestination(float x, float y, float z);
    void GetUpFromHit();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void KnockDown();
    void CopyPoseToRagDoll();

    Ref<Rigidbody> body;
    Ref<SphereCollider> aheadSphere;
    Ref<CapsuleCollider> capsule;
};

// The root of a navigation-mesh walker: it freezes only on the first bump.
class HitDetectorCivilian : public Component {
public:
    bool ColliderMutex = false;
};

// On a body part of a navigation-mesh walker: the first bump freezes the walker where it stands for a moment.
class CivilianHitDetection : public Component {
public:
    static constexpr float FreezeSeconds = 2;

    Ref<HitDetectorCivilian> hitDetector;

    void RestoreFromHit();

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;
};
