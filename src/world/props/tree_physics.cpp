#include "world/props/tree_physics.h"

#include "character/forms/transformation_animation_manager.h"
#include "core/audio/sound_manager.h"
#include "core/tags.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/drawable.h"

// Held still until the player bumps it, and stepped only while it is down: the city has hundreds of these,
// and a held body costs the physics nothing, where even a sleeping one is looked at every step.
void TreePhysics::OnCreate() {
    RBody = Get<Rigidbody>();
    box = Get<BoxCollider>();
    look = Self().GetInTree<Drawable>(Search::All);
    if (RBody) RBody->MakeKinematic();
}

void TreePhysics::OnStart() {
    OriginalPosition = Self().Position();
    OriginalRotation = Self().Rotation();
    Disable();
}

// Contacts reach a disabled component too.
void TreePhysics::OnCollisionEnter(const Collision& collision) {
    if (Once) return;
    if (!collision.other.Self().HasTag(tags::Player) && !collision.other.Owner().HasTag(tags::Player)) return;
    Once = true;
    if (RBody) {
        RBody->SetKinematic(false);
        RBody->WakeUp();
    }
    if (SoundManager::Instance) SoundManager::Instance->PlayMetalHitSound();
    CallAfter(TakeDownDelay, &TreePhysics::InactiveTree);
}

// With its collider off the body would sink through the street, so it is held where it lies.
void TreePhysics::InactiveTree() {
    if (box) box->Disable();
    if (look && !isStall) look->Disable();
    if (RBody) RBody->MakeKinematic();
    Hit = true;
    Enable();
}

void TreePhysics::OnUpdate() {
    if (!Once || !Hit) return;
    if (RBody) RBody->WakeUp();
    if (!TransformationAnimationManager::Instance) return;
    const Ref<Object>& player = TransformationAnimationManager::Active().PlayerModel;
    if (player && Distance(player->Position(), OriginalPosition) > CullDistance) Restore();
}

void TreePhysics::Restore() {
    Self().SetWorldPose({OriginalPosition, OriginalRotation});
    if (box) box->Enable();
    if (look && !isStall) look->Enable();
    if (RBody) RBody->MakeKinematic();
    Once = false;
    Hit = false;
    Disable();
}
