// Crates and barrels that break under a blow, leaving their broken pieces and now and then an item, and the
// call that drops an item where a fighter falls.
#pragma once

#include <string>

#include "gameplay/secret_mode/fighters/damage_object.h"
#include "gameplay/secret_mode/fighters/unit_messages.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace secret_mode {

// On the layer `street_layers::DestroyableObject`, where the fighters' blows look for it.
class BreakableObject : public Component, public IDamagable {
public:
    std::string hitSFX;
    // The broken version, left in its place.
    Template destroyedGO;
    // Turns the broken version to face the side that the blow came from.
    bool orientToImpactDir = false;
    Template spawnItem;
    // Percent.
    float spawnChance = 100;
    bool destroyOnHit = false;

    void Hit(const DamageObject& damage) override;

private:
    bool broken = false;
};

// Drops an item, tossed upwards, where its fighter dies.
class SpawnItemOnDestroy : public Component, public DeathListener {
public:
    Template itemToSpawn;
    Vec3 SpawnOffset;
    float spawnUpForce = 0;

    void Death() override;

private:
    Routine Toss(Ref<Object> item);
};

}  // namespace secret_mode
