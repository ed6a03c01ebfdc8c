// A zone of city life: passers-by and traffic on the zone's own way-points, and perhaps a gang, shown while
// the player is near and hidden beyond `SpawnerDistance`. Its members report their deaths here through their
// `LifeParent`.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/template.h"

class MobInteractable;
class MobTrigger;
class WayPoint;

class LifeSpawner : public Component {
public:
    std::vector<Template> Traffic;
    // Members lost since the last refill.
    std::vector<Ref<Object>> PoolContainerList;
    int NumberToSpawn = 0;
    int TrafficLoss = 0;
    float SpawnTime = 9;
    float SpawnerDistance = 0;
    Ref<Object> SpawnerObject;
    // With `MobTrigger` and `MobInteractable`.
    Ref<Object> GangMobObject;
    Ref<Object> AdditionalObjects;
    // Child way-points already used by a refill.
    std::vector<int> NumberList;

    void RegisterTrafficLoss(Object& LostObject);
    // The two refills, which nothing starts: content places the members when it builds the zone. Each
    // puts its members on child way-points that it has not used yet, and stops when none is left.
    Routine Spawn();
    Routine Respawn();

private:
    void OnStart() override;
    void OnUpdate() override;
    void InvokeSpawner();

    void ShowNear();
    void HideAway();
    // A child way-point that no refill has used yet; none when all are used or the draws keep missing.
    Ref<WayPoint> DrawUnusedWayPoint();
    void PutOn(Object& member, WayPoint& wayPoint);

    bool lowQuality = false;
    bool playerNear = false;
    Ref<MobTrigger> gangTrigger;
    Ref<MobInteractable> gang;
};

// On each passer-by and car of a zone: the zone that owns it.
class LifeParent : public Component {
public:
    Ref<Object> MyParent;
};
