/*
 * Turns the speed of an impact into damage: at the default 12, a hit at 10 m/s deals 120.
 */
#include "character/vehicles/car/car_ram.h"

#include "character/health/hitable.h"
#include "platform/physics/collision.h"

void CarRam::OnCollisionEnter(const Collision& collision) {
    const float impact = Length(collision.relativeVelocity);
    if (impact < slowest || collision.other.Owner().IsWithin(Self())) return;
    Object& struck = collision.other.Owner();
    // The collider's owner is asked first, and its own object only when the owner takes no damage.
    Ref<Zorvik::IHitable> target = struck.Get<Zorvik::IHitable>();
    if (!target) target = collision.other.Self().Get<Zorvik::IHitable>();
    if (target) target->ApplyDamage(impact * damagePerSpeed, false);
}
