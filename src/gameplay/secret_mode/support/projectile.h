// A thrown thing that flies straight along the street and hurts the enemies that it meets: the hero's special
// weapon, say. It is built to fly towards +x (Left) and turned about for Right.
#pragma once

#include "gameplay/secret_mode/fighters/damage_object.h"
#include "gameplay/secret_mode/fighters/unit_state.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace secret_mode {

class Projectile : public Component {
public:
    float speed = 10;
    DIRECTION direction = DIRECTION::Right;
    bool destroyOnHit = false;
    // Made where it starts: a flash, a whoosh.
    Template EffectOnSpawn;
    DamageObject damage;

    void SetDamage(const DamageObject& d) { damage = d; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    bool spent = false;
};

}  // namespace secret_mode
