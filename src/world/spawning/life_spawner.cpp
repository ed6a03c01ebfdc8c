#include "world/spawning/life_spawner.h"

#include <algorithm>

#include "core/motion/resetter.h"
#include "gameplay/manager/game_manager.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/scene/spawn.h"
#include "world/gangs/mob_interactable.h"
#include "world/spawning/population_reach.h"
#include "world/waypoints/way_point.h"
#include "world/waypoints/way_point_navigator.h"

namespace {

// A refill's draw of a free way-point gives up after this many misses for each child.
constexpr int DrawsPerChild = 4;

void SetShown(const Ref<Object>& object, bool shown) {
    if (object && object->IsShown() != shown) object->SetActive(shown);
}

}  // namespace

void LifeSpawner::OnStart() {
    lowQuality = spawning::IsLowQualityMobile();
    if (GangMobObject) {
        gangTrigger = GangMobObject->GetInTree<MobTrigger>(Search::All);
        gang = GangMobObject->GetInTree<MobInteractable>(Search::All);
    }
}

void LifeSpawner::OnUpdate() {
    if (lowQuality || !SpawnerObject) return;
    const Ref<Object> player = spawning::ThePlayer();
    if (!player) return;
    const Vec3 apart = player->Position() - SpawnerObject->Position();
    playerNear = Dot(apart, apart) < SpawnerDistance * SpawnerDistance;
    if (playerNear) {
        ShowNear();
    } else {
        HideAway();
    }
}

void LifeSpawner::ShowNear() {
    SetShown(SpawnerObject, true);
    SetShown(AdditionalObjects, true);
    if (!GangMobObject) return;
    const bool mobActive = GameManager::Instance && GameManager::Instance->MobActive;
    SetShown(GangMobObject, !mobActive || (gangTrigger && gangTrigger->CurrentActiveMob));
}

// A gang that the player has engaged stays up while the player is away.
void LifeSpawner::HideAway() {
    SetShown(SpawnerObject, false);
    SetShown(AdditionalObjects, false);
    if (!GangMobObject) return;
    if (gang && gang->PoolEmpty) gang->RespawnGangsters();
    if (!gangTrigger || !gangTrigger->CurrentActiveMob) SetShown(GangMobObject, false);
}

void LifeSpawner::RegisterTrafficLoss(Object& LostObject) {
    ++TrafficLoss;
    PoolContainerList.push_back(LostObject);
    if (TrafficLoss == NumberToSpawn) CallAfter(SpawnTime, &LifeSpawner::InvokeSpawner);
}

// Lost passers-by and cars are not brought back while the scene lasts: this only looks at the traffic.
void LifeSpawner::InvokeSpawner() {
    const bool trafficRunning = GameManager::Instance && GameManager::Instance->TrafficSystem &&
                                GameManager::Instance->TrafficSystem->IsActive();
    Log::Debug("zone {}: {} members lost, traffic {}", Self().Name(), TrafficLoss,
               trafficRunning ? "on" : "off");
}

Ref<WayPoint> LifeSpawner::DrawUnusedWayPoint() {
    // The last child is left alone, as the zone's own layout has it. A child that is not a way-point is
    // used up by being drawn.
    const int choices = Self().ChildCount() - 1;
    for (int draw = 0; draw < DrawsPerChild * choices && static_cast<int>(NumberList.size()) < choices;
         ++draw) {
        const int index = Random::Range(0, choices);
        if (std::find(NumberList.begin(), NumberList.end(), index) != NumberList.end()) continue;
        NumberList.push_back(index);
        if (Ref<WayPoint> wayPoint = Self().Child(index)->Get<WayPoint>()) return wayPoint;
    }
    return {};
}

void LifeSpawner::PutOn(Object& member, WayPoint& wayPoint) {
    member.SetPosition(wayPoint.Position());
    if (Ref<WayPointNavigator> navigator = member.Get<WayPointNavigator>()) {
        navigator->CurrentWayPoint = wayPoint;
        navigator->UpdateDirection();
    }
}

Routine LifeSpawner::Spawn() {
    for (int i = 0; i < NumberToSpawn; ++i) {
        const Ref<WayPoint> wayPoint = DrawUnusedWayPoint();
        if (!wayPoint) co_return;
        Object& member = ::Spawn(Random::Pick(Traffic), *SpawnerObject);
        PutOn(member, *wayPoint);
        member.GetOrAdd<LifeParent>().MyParent = Self();
        member.Show();
        co_await NextFrame();
    }
}

// Puts the lost members back on free way-points of the zone.
Routine LifeSpawner::Respawn() {
    NumberList.clear();
    const std::vector<Ref<Object>> lost = PoolContainerList;
    for (const Ref<Object>& member : lost) {
        if (!member) continue;
        const Ref<WayPoint> wayPoint = DrawUnusedWayPoint();
        if (!wayPoint) break;
        PutOn(*member, *wayPoint);
        if (Ref<Resetter> resetter = member->Get<Resetter>()) resetter->ResetToOriginalState();
        member->Show();
        co_await NextFrame();
    }
    TrafficLoss = 0;
    PoolContainerList.clear();
}
