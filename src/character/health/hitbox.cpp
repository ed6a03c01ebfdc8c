/*
 * Contacts of the trigger are filtered, thrown back, damaged and then recorded in `ihitables`.
 * Opening and closing the window both empty that list, so the next attack can hit the same
 * receiver again.
 */
#include "character/health/hitbox.h"

#include <algorithm>

#include "character/hub/robot_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace Zorvik {

namespace {

constexpr float Lift = 20;
constexpr float SpinShare = 2;

}  // namespace

void Hitbox::OnStart() {
    ownHitable = Self().GetInParents<IHitable>();
    heroc = Self().GetInParents<RobotController>();
}

void Hitbox::EnableHitbox(bool val) {
    if (!val) return DisableHitbox();
    ihitables.clear();
    if (collider) collider->Enable();
}

void Hitbox::DisableHitbox() {
    if (collider) collider->Disable();
    ihitables.clear();
}

void Hitbox::OnTriggerEnter(Collider& other) {
    const Ref<IHitable> receiver = other.Self().Get<IHitable>();
    if (!receiver || receiver == ownHitable || !isSuperKick) return;
    if (std::ranges::find(ihitables, receiver) != ihitables.end()) return;
    KnockBack(other.Self());
    receiver->ApplyDamage(damage, isFire);
    ihitables.push_back(receiver);
}

void Hitbox::KnockBack(Object& target) const {
    const Object& origin = heroc && heroc->mTransform ? *heroc->mTransform : Self();
    const Vec3 away = Normalized(target.Position() - origin.Position());
    const Ref<Rigidbody> body = target.Get<Rigidbody>();
    if (!body) return;
    if (const Ref<IKickHelper> helper = target.Get<IKickHelper>()) {
        helper->PauseForAWhile();
        // A kinematic body does not answer to forces, so it is made dynamic before the push.
        body->SetKinematic(false);
    }
    body->SetVelocity(Vec3(0));
    body->SetAngularVelocity(Vec3(0));
    body->SetVelocity(away * force);
    // The lift is added before the scaling: with `away` (1, 0, 0), force 2 and mass 60 the push is
    // (120, 2400, 0), and the torque is twice that.
    const Vec3 up(away.x, away.y + Lift, away.z);
    body->AddForce(up * force * body->Mass());
    body->AddTorque(up * SpinShare * force * body->Mass());
}

}  // namespace Zorvik
