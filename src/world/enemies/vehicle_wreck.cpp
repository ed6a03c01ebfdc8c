/*
 * Blasts a wrecked vehicle's rigid body from the vehicle's own position and swaps its material,
 * doing nothing when a needed part is null.
 */
#include "world/enemies/vehicle_wreck.h"

#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"

namespace vehicle_wreck {

void Blast(Object& vehicle) {
    if (Ref<Rigidbody> body = vehicle.Get<Rigidbody>())
        body->AddExplosionForce(BlastForce, vehicle.Position(), BlastRadius);
}

void Paint(const Ref<Model>& body, const MaterialPtr& material) {
    if (body && material) body->SetMaterial(material);
}

}  // namespace vehicle_wreck
