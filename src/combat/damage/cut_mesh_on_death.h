// The health of enemies that have no `EnemyHealth`: droids, robots and kit fighters. A simple enemy keeps a
// plain count; a kit fighter's hit points are its kit character's, which this only feeds and watches. At
// death the broken model is left behind, the wreck effect plays, a kit fighter counts for the quest, and the
// enemy goes back to its spawner.
//
//     if (Ref<CutMeshOnDeath> robot = other.Owner().Get<CutMeshOnDeath>()) robot->TakeDamage(40);
#pragma once

#include "character/health/hitable.h"
#include "combat/aim/aim_lockable.h"
#include "platform/kits/shooter/shot_receiver.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class CharacterAI;
class Image;

class CutMeshOnDeath : public Component, public Zorvik::IHitable, public IAimLockable, public ShotReceiver {
public:
    static constexpr float SimpleHealth = 100;
    static constexpr float BulletDamage = 50;
    static constexpr int DeathCoins = 75;
    // The death waits this long, so that the blow's own effects play first.
    static constexpr float DeathDelay = 0.001f;
    // A simple enemy's wreck is a copy of its broken model at this scale.
    static constexpr float WreckScale = 2;
    // A simple enemy comes back again and again: each wreck it leaves clears away after this long.
    static constexpr float WreckSeconds = 20;

    // The health, whatever its name.
    float maxHealth = SimpleHealth;
    // The broken model.
    Ref<Object> objectToCut;
    bool meshCutted = false;
    // A kit fighter's own character; taken from the same object.
    Ref<CharacterAI> characterAI;
    float startingHealth = 0;
    // A kit fighter's bar, if any: its canvas also decides whether its death pays.
    Ref<Image> HealthBar;
    Ref<Object> HealthCanvas;
    // Copied where a bullet hits.
    Template enemyEffectParticles;
    bool isSimpleEnemies = false;
    bool isBoss = false;
    // Its death does not count for the quest.
    bool isSecondaryEnemy = false;

    void ApplyDamage(float amount, bool fire) override;
    void TakeDamage(float damageAmount);
    // A shooter-kit bullet.
    void OnHit(const RaycastHit& hit) override;
    // Whole again and back with the spawner; also when a map mission is given up.
    void ResetOnDie();
    Routine CutAI();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SwitchKitParts(bool on);
    float KitFraction() const;

    // Blows that land on it between its death and its reset find it dead; only the first pays.
    bool paid = false;
};
