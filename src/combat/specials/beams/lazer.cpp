/*
 * Draws the beam to the aimed point and damages the first thing its cast meets; an obstacle
 * without an `IHitable` shields what lies behind it.
 */
#include "combat/specials/beams/lazer.h"

#include "character/health/hitable.h"
#include "platform/physics/physics.h"
#include "platform/render/effects/line_renderer.h"

void Lazer::Play(Vec3 origin, Vec3 destination) {
    if (line) line->Points = {origin, destination};
    const Vec3 along = destination - origin;
    const float length = Length(along);
    if (const auto hit =
            Physics::Raycast({origin, Normalized(along)}, length + ReachMargin, {.mask = BeamLayers})) {
        if (const Ref<Zorvik::IHitable> hitable = hit->collider->Self().Get<Zorvik::IHitable>())
            hitable->ApplyDamage(lazerDamage, fireWeapon);
    }
    if (endParticel) {
        endParticel->SetPosition(destination);
        // A beam of no length has no direction, so the glow keeps its last rotation.
        if (length > 0) endParticel->SetRotation(LookRotation(-along));
    }
}
