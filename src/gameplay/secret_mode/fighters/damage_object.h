// One attack of a fighter of the secret mode: its animation, its strength and reach, and what it does to
// whatever it hits. Content writes one per move; the attacker stamps itself as the inflictor when it swings.
#pragma once

#include <string>

#include "platform/animation/clip.h"
#include "platform/base/ref.h"

class Object;

namespace secret_mode {

struct DamageObject {
    DamageObject() = default;
    DamageObject(int damage, Ref<Object> inflictor) : damage(damage), inflictor(std::move(inflictor)) {}

    // The animator trigger that plays the move.
    std::string animTrigger;
    int damage = 0;
    // How long the attack state lasts, in seconds.
    float duration = 1;
    // After the attack has ended, how long the next press still continues the combo.
    float comboResetTime = .5f;
    // A push ahead as the move starts.
    float forwardForce = 0;
    float knockBackForce = 0;
    std::string hitSFX;
    bool knockDown = false;
    bool slowMotionEffect = false;
    // The target cannot defend against it.
    bool DefenceOverride = false;
    // Reaches fighters that lie on the ground.
    bool isGroundAttack = false;
    ClipPtr animationClip;
    float animationSpeed = 1;
    // The hit box: `CollSize` wide and high, `collDistance` ahead and `collHeight` up.
    float CollSize = 0;
    float collDistance = 0;
    float collHeight = 0;
    float hitTime = 0;
    Ref<Object> inflictor;
};

// What can be hit by an attack: the fighters and the props that break.
class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual void Hit(const DamageObject& damage) = 0;
};

}  // namespace secret_mode
