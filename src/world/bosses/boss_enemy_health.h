// A boss's hit points. Every kind of attack takes its own amount, set per boss, whatever the attacker says;
// the kit character beside it fights and reels. At 0 the boss is cut: its broken piece is left where it
// stood, the wreck effect plays, the quest counts the kill, and the boss is switched off for good until its
// owner brings it back with its components switched on again.
//
//     if (Ref<BossEnemyHealth> boss = hit.Owner().Get<BossEnemyHealth>()) boss->FireBallDemage();
#pragma once

#include "character/health/hitable.h"
#include "combat/aim/aim_lockable.h"
#include "platform/kits/shooter/shot_receiver.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class CharacterAI;
class Image;

enum class BossDamageType { Bullet = 0, Rope = 1, Fireball = 2, MagnaticEffect = 3 };

class BossEnemyHealth : public Component, public Zorvik::IHitable, public IAimLockable, public ShotReceiver {
public:
    // A rope hit lets the boss tumble this long before it fights again.
    static constexpr float RopeRecovery = 3;

    // The one on the same object when left empty.
    Ref<CharacterAI> characterAI;
    // Optional: without it the boss cannot be cut, however low its health.
    Ref<Object> meshToCut;
    Ref<Image> healthFill;
    float BulletDamage = 0, RopeDamage = 0, FireballDamage = 0, MagnaticEffectDamage = 0;
    float maxHealth = 0, currentHealth = 0;
    // Copied where a bullet hits.
    Template BloodParticle;
    // Its death does not count for the quest.
    bool isSecondaryEnemy = false;

    // A shooter-kit bullet.
    void OnHit(const RaycastHit& hit) override;
    // The smash collider and the vehicle launcher.
    void OnHit();
    // The smash, energy and roar attacks.
    void FireBallDemage();
    // Explosions and the attraction attack.
    void MagnaticEffectDamageEnemy();
    // Hit boxes and projectiles; the amount is not read.
    void ApplyDamage(float amount, bool fire) override;
    void TakeDamage(BossDamageType bossDamageType);

    bool IsCut() const { return cut; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    float AmountOf(BossDamageType kind) const;
    void Tumble(bool tumbling);
    void RecoverFromRope();
    void Cut();
    void RefreshBar();

    // Several blows in one frame find it at 0 before it is gone; it dies once.
    bool cut = false;
};
