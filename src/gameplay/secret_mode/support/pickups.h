// What lies on the street to be picked up. Health is taken the moment a hero walks over it; a weapon tells
// the hero that it is in reach, and the punch button picks it up.
#pragma once

#include <string>
#include <vector>

#include "gameplay/secret_mode/fighters/unit_messages.h"
#include "gameplay/secret_mode/fighters/weapon.h"
#include "platform/scene/component.h"

namespace secret_mode {

class HealthPickup : public Component {
public:
    int RestoreHP = 1;
    std::string pickupSFX;
    // Moved to the pickup and shown as it is taken.
    Ref<Object> pickupEffect;
    float pickUpRange = 1;
    // The objects tagged "Player", found at start.
    std::vector<Ref<Object>> Players;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void Take(Object& player);
};

class WeaponPickup : public Component, public Pickable {
public:
    Weapon weapon;
    std::string SFX;
    Ref<Object> pickupEffect;
    float pickUpRange = 1;
    std::vector<Ref<Object>> Players;
    // The hero that it has told it is in reach, until it leaves.
    Ref<Object> playerinRange;

    void OnPickup() override;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;
};

// The nearest of `players` that is within `range` of `position`, or none.
Ref<Object> NearestPlayerInRange(const std::vector<Ref<Object>>& players, Vec3 position, float range);

}  // namespace secret_mode
