/*
 * Steers a walker by handing its destination to a navigation agent, and runs the cycle of being
 * knocked down and getting up. Physics callbacks halt the walker or swap its model for the rag
 * doll and set flags; OnUpdate reads those flags and books the wake-up. The walker rises only when
 * Hit is set and StillCollision is not. A separate path freezes a walker from its body parts,
 * which share one ColliderMutex on the root.
 */
#include "world/pedestrians/civilian_ai.h"

#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

void CivilianAI::OnCreate() {
    AIAgent = Get<NavAgent>();
    body = Get<Rigidbody>();
    aheadSphere = Get<SphereCollider>();
    capsule = Get<CapsuleCollider>();
}

void CivilianAI::SetDestination(float x, float y, float z) {
    Destination = {x, y, z};
    ReachedDestination = false;
}

void CivilianAI::OnUpdate() {
    if (Position() != Destination && !HurdleAhead) {
        const Vec3 offset = Destination - Position();
        // Height is left out of the distance: from the origin, a target at (3, 9, 4) counts as 5
        // away, and one straight overhead counts as reached.
        if (Length(Vec2(offset.x, offset.z)) >= StopDistance) {
            ReachedDestination = false;
            if (AIAgent && AIAgent->IsEnabled()) AIAgent->SetDestination(Destination);
        } else {
            ReachedDestination = true;
        }
    }
    // One wake-up at a time: it comes `WakeUpTime` after the player let go.
    if (Hit && !StillCollision && !IsCallPending(&CivilianAI::GetUpFromHit)) {
        CallAfter(WakeUpTime, &CivilianAI::GetUpFromHit);
    }
}

void CivilianAI::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(tags::Player)) return;
    HurdleAhead = true;
    if (AnimationController) AnimationController->SetTrigger("Idle");
    if (AIAgent) AIAgent->Disable();
}

void CivilianAI::OnTriggerExit(Collider& other) {
    if (!other.HasTag(tags::Player)) return;
    HurdleAhead = false;
    if (AnimationController) AnimationController->SetTrigger("Walk");
    if (AIAgent) AIAgent->Enable();
}

void CivilianAI::OnCollisionEnter(const Collision& collision) {
    Log::Debug("COLLISION DETECTED");
    if (!collision.other.HasTag(tags::Player)) return;
    StillCollision = true;
    // A bump against a walker already down only renews the contact. Knocking it down again would
    // copy the hidden model's pose over the fallen doll.
    if (!Hit) KnockDown();
}

void CivilianAI::OnCollisionStay(const Collision& collision) {
    if (collision.other.HasTag(tags::Player)) StillCollision = true;
}

// The ground goes on touching a fallen walker, so only the player's leaving ends the contact.
void CivilianAI::OnCollisionExit(const Collision& collision) {
    if (collision.other.HasTag(tags::Player)) StillCollision = false;
}

void CivilianAI::KnockDown() {
    // The pose is copied before the swap, so the doll appears in the stance the model had.
    CopyPoseToRagDoll();
    if (aheadSphere) aheadSphere->Disable();
    if (body) body->SetKinematic(false);
    if (AIAgent) AIAgent->Disable();
    if (CharacterModel) CharacterModel->Hide();
    if (RagDoll) RagDoll->Show();
    Hit = true;
}

void CivilianAI::CopyPoseToRagDoll() {
    if (!CharacterModel || !RagDoll) return;
    // Direct children are matched by index, so both must list their bones in the same order. When
    // the counts differ nothing is copied, and KnockDown still shows the doll in the pose it
    // already had.
    if (CharacterModel->ChildCount() != RagDoll->ChildCount()) {
        Log::Warning("-RAGDOLL AND CHARACTER BONES NUMBER MISMATCH-");
        return;
    }
    for (int i = 0; i < CharacterModel->ChildCount(); ++i) {
        const Object& bone = *CharacterModel->Children()[i];
        RagDoll->Children()[i]->SetWorldPose(bone.WorldPose());
    }
}

void CivilianAI::GetUpFromHit() {
    // The player may have touched the walker again since this call was booked. Then nothing
    // happens here, and OnUpdate books another once the contact ends.
    if (StillCollision || !Hit) return;
    if (RagDoll) {
        RagDoll->Hide();
        Self().SetPosition(RagDoll->Position());
    }
    if (aheadSphere) aheadSphere->Enable();
    if (capsule) capsule->Enable();
    if (AIAgent) AIAgent->Enable();
    if (CharacterModel) CharacterModel->Show();
    if (body) body->MakeKinematic();
    if (AnimationController) AnimationController->Enable();
    Hit = false;
}

void CivilianHitDetection::OnCreate() {
    if (!hitDetector) hitDetector = Self().GetInParents<HitDetectorCivilian>();
}

void CivilianHitDetection::OnCollisionEnter(const Collision& collision) {
    // The mutex sits on the root, so when several body parts touch the player only the first gets
    // through.
    if (!hitDetector || hitDetector->ColliderMutex || !collision.other.HasTag(tags::Player)) return;
    hitDetector->ColliderMutex = true;
    Object& root = hitDetector->Self();
    if (Ref<Animator> animator = root.Get<Animator>()) animator->Disable();
    if (Ref<CivilianAI> walker = root.Get<CivilianAI>()) walker->Disable();
    if (Ref<NavAgent> agent = root.Get<NavAgent>()) agent->Disable();
    CallAfter(FreezeSeconds, &CivilianHitDetection::RestoreFromHit);
}

void CivilianHitDetection::RestoreFromHit() {
    if (!hitDetector) return;
    if (Ref<Animator> animator = hitDetector->Self().Get<Animator>()) animator->Enable();
}
