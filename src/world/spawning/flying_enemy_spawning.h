// The flying squad: while the hero flies as the eagle or the dragon, a few flying tanks are put up near its
// spawn point, and brought back whenever the player has flown far from them. Each one's death lowers
// `Current_active_flyEnemy`.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class flyingEnmeySpawningsys : public Component {
public:
    // The first one; a later one removes its own object.
    static inline Ref<flyingEnmeySpawningsys> instance;

    // Beyond this from the first member, the squad is brought back.
    float Hidefly_EnemyDistance = 70;
    std::vector<Ref<Object>> Flying_Enemies;
    int Current_active_flyEnemy = 0;
    int NumberOFFlyEnemyToSpawn = 3;
    // Sideways, one for each member.
    std::vector<int> offset;
    Ref<Object> FlyingDragon_SpawnEnemy;
    Ref<Object> FlyingEagle_SpawnEnemy;

    // Called by the change into a flying form, and by the squad's own refresh.
    void spawnEnemy();
    void Refresh_fun();

private:
    void OnCreate() override;
    void PlaceSquad(Object& spawnPoint);
    void RecallSquad();
};
