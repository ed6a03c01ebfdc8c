// Small pieces that go with the flying enemies, the helicopters and any enemy that a quest wakes:
//
// - `FlyingTankDeactivate` retires a flying enemy, for nothing, as soon as the player is in neither the
//   eagle's nor the dragon's form.
// - `CheckPlayerState` switches a helicopter's gun between the ground and the air, from scene events.
// - `ActivateEnemyAI` wakes or stops every enemy that carries it when `OnActivateEnemyAI` is raised.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

class Animator;
class EnemyAIPre;
class NavAgent;

class FlyingTankDeactivate : public Component {
public:
    bool Once = false;

private:
    void OnUpdate() override;
    void OnDisable() override { Once = false; }
};

class CheckPlayerState : public Component {
public:
    Ref<Object> bulletSpawnerGround;
    Ref<Object> bulletSpawnerAir;

    // True: the player is in the air.
    void ChangeSpawner(bool val);
};

class ActivateEnemyAI : public Component {
public:
    using ActiveEnemyAIEvent = Event<bool>;
    static inline ActiveEnemyAIEvent OnActivateEnemyAI;

    Ref<NavAgent> navMeshAgent;
    Ref<Animator> animator;
    Ref<EnemyAIPre> enemyAI;

    void ActivateAI(bool state);

private:
    void OnEnable() override;
    void OnDisable() override;
};
