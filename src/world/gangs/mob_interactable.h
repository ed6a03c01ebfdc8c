// A gang of the city: a few pairs of gangsters at their home spots in a life zone, with the sphere trigger
// that marks it engaged when the player walks in. Hitting or bumping into a gangster arms it and its partner;
// wiping the gang out earns respect, and the gang comes back armed once the player is away.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class EnemyAIPre;

class MobInteractable : public Component {
public:
    std::vector<Ref<Object>> GangsterPositions;
    std::vector<Ref<Object>> Gangsters;
    // Set once the gang is wiped out, and never cleared.
    bool PoolEmpty = false;
    int DeathCount = 0;
    int PoolSize = 0;

    void RespawnGangsters();
    void RepositionGangsters();
    void ActivateGangsters();
    void RegisterPoolDeath();
    void DeactivateParticles();
};

class MobTrigger : public Component {
public:
    bool Once = false;
    Ref<Object> MobBlip;
    Ref<Object> Particles;
    // The player has engaged the gang.
    bool CurrentActiveMob = false;

    // What the player's entry does, for a first hit on a gangster.
    void DeactivateTriggerManually();
    void ReinstateTrigger();

private:
    void OnTriggerEnter(Collider& other) override;
};

// On each gangster: turns it, and its partner, into an armed enemy.
class AggressiveHitDetector : public Component {
public:
    bool CollisionDetected = false;
    Ref<Object> PairGangster;
    Ref<EnemyAIPre> EnemyIntelligence;
    Ref<Object> GunDrawTransform;
    Ref<Object> CrossHair;
    Ref<Object> MapSprite;
    bool SupportEnemy = false;
    Ref<Object> DangerCanvas;

    void ManualCollision();

private:
    void OnCollisionEnter(const Collision& collision) override;
};
