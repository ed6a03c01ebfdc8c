#include "combat/routing/damage_routes.h"

#include <array>
#include <string_view>

#include "character/forms/transformation_animation_manager.h"
#include "character/health/hitable.h"
#include "combat/damage/cut_mesh_on_death.h"
#include "core/audio/sound_manager.h"
#include "core/pools/parent_pool.h"
#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "platform/base/log.h"
#include "platform/kits/character_ai/character_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "world/bosses/boss_enemy_health.h"
#include "world/enemies/enemy_health.h"
#include "world/enemies/flying_tank_health.h"
#include "world/enemies/police_car_health.h"
#include "world/pedestrians/civilian_health.h"
#include "world/police/police_car_ai.h"
#include "world/traffic/traffic_car_behavior.h"
#include "world/traffic/traffic_car_health.h"
#include "world/traffic/traffic_car_wheel_rotator.h"
#include "world/waypoints/character_navigation_controller.h"

namespace routing {

namespace {

// What the colliders take from an enemy that has only a cut mesh, and from a dragon, whatever their own
// damage: both are tougher than the collider's amount allows for.
constexpr int ColliderCutMeshDamage = 2000;
constexpr int ColliderDragonDamage = 2000;
constexpr int ThrownDamage = 300;
constexpr int ThrownCarDamage = 200;
constexpr int RifleDamage = 50;
constexpr int LauncherEnemyDamage = 50;
constexpr int LauncherLightDamage = 40;
// A kick throws its target forward of the hero, a little up and back towards him.
constexpr Vec3 KickLift{0, .5f, -.1f};

// ---- The operations, one per health component.

// An enemy with neither health of the city's own (the traffic robot, a street fighter) takes the blow as any
// receiver does.
void OtherEnemyTakes(Object& target, int amount) {
    if (target.Get<EnemyHealth>() || target.Get<CutMeshOnDeath>()) return;
    if (const Ref<Zorvik::IHitable> receiver = target.Get<Zorvik::IHitable>())
        receiver->ApplyDamage(static_cast<float>(amount), false);
}

bool EnemyDeals(Object& target, int amount) {
    if (const Ref<EnemyHealth> enemy = target.Get<EnemyHealth>()) enemy->DealDamage(amount);
    OtherEnemyTakes(target, amount);
    return true;
}

bool CutMeshTakes(Object& target, int amount) {
    if (const Ref<CutMeshOnDeath> cut = target.Get<CutMeshOnDeath>())
        cut->TakeDamage(static_cast<float>(amount));
    OtherEnemyTakes(target, amount);
    return true;
}

// `EnemyHealth`, else `CutMeshOnDeath`, with the same amount.
bool EnemyElseCutMesh(Object& target, int amount) {
    if (target.Get<EnemyHealth>()) return EnemyDeals(target, amount);
    return CutMeshTakes(target, amount);
}

bool TrafficCarDeals(Object& target, int amount) {
    if (const Ref<TrafficCarHealth> car = target.Get<TrafficCarHealth>()) car->DealDamage(amount);
    return true;
}

bool CivilianDeals(Object& target, int amount) {
    if (const Ref<CivilianHealth> walker = target.Get<CivilianHealth>()) walker->DealDamage(amount);
    return true;
}

bool PoliceDeals(Object& target, int amount) {
    if (const Ref<PoliceCarHealth> vehicle = target.Get<PoliceCarHealth>()) vehicle->DealDamage(amount);
    return true;
}

bool FlyingDeals(Object& target, int amount) {
    if (const Ref<FlyingTankHealth> flyer = target.Get<FlyingTankHealth>()) flyer->DealDamage(amount);
    return true;
}

template <void (BossEnemyHealth::*Operation)()>
bool BossTakes(Object& target) {
    if (const Ref<BossEnemyHealth> boss = target.Get<BossEnemyHealth>()) (*boss.*Operation)();
    return true;
}

// The target's own health in one blow: it is destroyed outright.
template <class Health>
bool Destroys(Object& target) {
    if (const Ref<Health> health = target.Get<Health>()) health->DealDamage(health->Health);
    return true;
}

// ---- The rules beside the table.

Vec3 KickDirection() {
    if (!TransformationAnimationManager::Instance) return KickLift;
    const Ref<Object> player = TransformationAnimationManager::Active().PlayerModel;
    return (player ? player->Forward() : Vec3(0)) + KickLift;
}

void MetalClank() {
    if (SoundManager::Instance) SoundManager::Instance->PlayMetalClankSound();
}

void FreeAndPush(Object& target, float strength) {
    const Ref<Rigidbody> body = target.Get<Rigidbody>();
    if (!body) return;
    body->SetConstraints(Freeze::None);
    body->AddForce(KickDirection() * strength);
}

// Rule 1: a hostile car turns into the traffic robot, unless one is out already; any other car is hurt.
// True when the car took the damage.
bool TrafficCarHit(Object& target, const Blow& blow) {
    if (const Ref<CharacterNavigationController> mover = target.Get<CharacterNavigationController>())
        mover->KillPower();
    const Ref<TrafficCarBehavior> behaviour = target.Get<TrafficCarBehavior>();
    const bool robotOut = GameManager::Instance && GameManager::Instance->TrafficRobotActive;
    if (behaviour && behaviour->Hostile && !robotOut) {
        behaviour->ConvertToRobot();
        return false;
    }
    TrafficCarDeals(target, blow.amount);
    if (blow.contact == Contact::Enter)
        if (const Ref<TrafficCarWheelRotator> wheels = target.Get<TrafficCarWheelRotator>())
            wheels->ToggleWheelPower(false);
    return true;
}

// Rule 2: the kick's clank and push, which also sets the car spinning.
void KickPush(Object& target, const Blow& blow) {
    MetalClank();
    FreeAndPush(target, blow.kickStrength);
    if (const Ref<TrafficCarHealth> car = target.Get<TrafficCarHealth>()) car->TurnOnForceCollision();
    if (const Ref<TrafficCarWheelRotator> wheels = target.Get<TrafficCarWheelRotator>())
        wheels->ToggleWheelPower(false);
}

// Rule 3: a kicked passer-by flies off bleeding.
bool KickPedestrian(Object& target, const Blow& blow) {
    Log::Debug("HUMAN KICK");
    if (const Ref<CharacterNavigationController> mover = target.Get<CharacterNavigationController>())
        mover->KillPower();
    if (GameManager::Instance)
        if (const Ref<Object> blood = GameManager::Instance->BloodSpatter) {
            blood->SetPosition(target.Position());
            blood->Show();
        }
    if (const Ref<CivilianHealth> walker = target.Get<CivilianHealth>())
        walker->DieFromExternalForce(KickDirection(), blow.kickStrength);
    return true;
}

// Rule 4: a thrown object on an enemy. A pooled enemy with health, else a cut mesh; a quest enemy is hurt
// by a collision even without a pool.
bool ThrownOnEnemy(Object& target, const Blow& blow) {
    const Ref<EnemyHealth> enemy = target.Get<EnemyHealth>();
    if (enemy && target.Get<ParentPool>()) return EnemyDeals(target, ThrownDamage);
    if (target.Get<CutMeshOnDeath>()) return CutMeshTakes(target, ThrownDamage);
    if (blow.contact == Contact::Collision && enemy && enemy->QuestEnemy) enemy->DealDamage(ThrownDamage);
    return true;
}

// Rule 5: a kicked police vehicle clanks; once its crew is out it is light enough to be thrown.
bool KickPolice(Object& target, const Blow& blow) {
    PoliceDeals(target, blow.amount);
    const Ref<PoliceCarAI> crew = target.Get<PoliceCarAI>();
    if (crew && blow.contact == Contact::Enter) MetalClank();
    if (!crew || !crew->PoliceOut) return true;
    FreeAndPush(target, blow.kickStrength);
    if (const Ref<PoliceCarHealth> vehicle = target.Get<PoliceCarHealth>()) vehicle->TurnOnForceCollision();
    MetalClank();
    return true;
}

// Rule 6: the attraction switched the boss's mind and legs off; they come back before it is hurt.
bool AttractionOnBoss(Object& target, const Blow&) {
    if (const Ref<BossEnemyHealth> boss = target.Get<BossEnemyHealth>()) {
        const Ref<CharacterAI> mind = boss->characterAI ? boss->characterAI : target.Get<CharacterAI>();
        if (mind) mind->Enable();
        if (const Ref<NavAgent> legs = target.Get<NavAgent>()) legs->Enable();
    }
    return BossTakes<&BossEnemyHealth::MagnaticEffectDamageEnemy>(target);
}

// ---- The cells. Each is named for what it does; A, D and M all arrive as the blow's amount.

bool EnemyA(Object& t, const Blow& b) { return EnemyDeals(t, b.amount); }
bool EnemyAElseCutMesh2000(Object& t, const Blow& b) {
    if (t.Get<EnemyHealth>()) return EnemyDeals(t, b.amount);
    return CutMeshTakes(t, ColliderCutMeshDamage);
}
bool EnemyElseCutMeshD(Object& t, const Blow& b) { return EnemyElseCutMesh(t, b.amount); }
bool EnemyElseCutMeshRifle(Object& t, const Blow&) { return EnemyElseCutMesh(t, RifleDamage); }
bool EnemyLauncherHit(Object& t, const Blow& b) {
    if (t.Get<EnemyHealth>()) return EnemyDeals(t, LauncherEnemyDamage);
    return CutMeshTakes(t, b.amount);
}

bool DragonStays2000(Object& t, const Blow& b) {
    return b.contact == Contact::Stay && EnemyDeals(t, ColliderDragonDamage);
}
bool DragonD(Object& t, const Blow& b) { return EnemyDeals(t, b.amount); }
bool DragonThrown(Object& t, const Blow& b) {
    if (b.contact != Contact::Collision) return false;
    if (const Ref<EnemyHealth> dragon = t.GetInParents<EnemyHealth>()) dragon->DealDamage(ThrownDamage);
    return true;
}

// The smash collider, lingering on a boss, lands as a plain hit.
bool BossCollider(Object& t, const Blow& b) {
    if (b.router == Router::Smash && b.contact == Contact::Stay) return BossTakes<&BossEnemyHealth::OnHit>(t);
    return BossTakes<&BossEnemyHealth::FireBallDemage>(t);
}
bool BossMagnetic(Object& t, const Blow&) {
    return BossTakes<&BossEnemyHealth::MagnaticEffectDamageEnemy>(t);
}
bool BossThrown(Object& t, const Blow& b) {
    if (b.contact != Contact::Collision) return false;
    if (const Ref<BossEnemyHealth> boss = t.GetInParents<BossEnemyHealth>())
        boss->ApplyDamage(ThrownDamage, false);
    return true;
}
bool BossOnHit(Object& t, const Blow&) { return BossTakes<&BossEnemyHealth::OnHit>(t); }
bool BossFireBall(Object& t, const Blow&) { return BossTakes<&BossEnemyHealth::FireBallDemage>(t); }

bool TrafficCarColliderHit(Object& t, const Blow& b) {
    TrafficCarHit(t, b);
    return true;
}
bool TrafficCarKicked(Object& t, const Blow& b) {
    if (TrafficCarHit(t, b)) KickPush(t, b);
    return true;
}
bool TrafficCarD(Object& t, const Blow& b) { return TrafficCarDeals(t, b.amount); }
bool TrafficCarThrown(Object& t, const Blow& b) {
    return b.contact == Contact::Collision && TrafficCarDeals(t, ThrownCarDamage);
}
bool TrafficCarRifle(Object& t, const Blow&) { return TrafficCarDeals(t, RifleDamage); }
bool TrafficCarLight(Object& t, const Blow&) { return TrafficCarDeals(t, LauncherLightDamage); }

bool DummyCarKicked(Object& t, const Blow& b) {
    TrafficCarDeals(t, b.amount);
    KickPush(t, b);
    return true;
}

bool CivilianD(Object& t, const Blow& b) { return CivilianDeals(t, b.amount); }
bool CivilianThrown(Object& t, const Blow& b) {
    if (b.contact != Contact::Collision) return false;
    if (const Ref<CivilianHealth> walker = t.Get<CivilianHealth>()) walker->OnHit();
    return true;
}
bool CivilianRifle(Object& t, const Blow&) { return CivilianDeals(t, RifleDamage); }
bool CivilianLight(Object& t, const Blow&) { return CivilianDeals(t, LauncherLightDamage); }

bool PoliceD(Object& t, const Blow& b) { return PoliceDeals(t, b.amount); }
bool PoliceRifle(Object& t, const Blow&) { return PoliceDeals(t, RifleDamage); }

bool FlyingD(Object& t, const Blow& b) { return FlyingDeals(t, b.amount); }
bool FlyingLight(Object& t, const Blow&) { return FlyingDeals(t, LauncherLightDamage); }

// A thrown object knocks a droid apart, or at least out of the way of what follows.
bool BotThrown(Object& t, const Blow& b) {
    if (b.contact != Contact::Trigger) return false;
    if (t.Get<CutMeshOnDeath>()) return CutMeshTakes(t, ThrownDamage);
    if (const Ref<BoxCollider> box = t.Get<BoxCollider>()) box->Disable();
    return true;
}

bool Destroyed(Object& t, const Blow&) { return Destroys<TrafficCarHealth>(t); }
bool CivilianDestroyed(Object& t, const Blow&) { return Destroys<CivilianHealth>(t); }
bool PoliceDestroyed(Object& t, const Blow&) { return Destroys<PoliceCarHealth>(t); }
bool FlyingDestroyed(Object& t, const Blow&) { return Destroys<FlyingTankHealth>(t); }

// ---- The table.

using Cell = bool (*)(Object&, const Blow&);
constexpr Cell _ = nullptr;  // the router ignores the tag

enum Column {
    Colliders,
    Kick,
    Trigger,
    Explosions,
    Thrown,
    Rifle,
    Attraction,
    LauncherHit,
    LauncherBlast,
    Count
};

struct Row {
    std::string_view tag;
    std::array<Cell, Count> cells;
};

// clang-format off
const Row Table[] = {
//  tag                  smash, energy, roar     kick                  TriggerWithDestroy   explosions          thrown              robot rifle            attraction          launcher hit           launcher blast
    {tags::Enemy,       {EnemyAElseCutMesh2000,  EnemyA,               EnemyElseCutMeshD,   EnemyElseCutMeshD,  ThrownOnEnemy,      EnemyElseCutMeshRifle, EnemyElseCutMeshD,  EnemyLauncherHit,      EnemyElseCutMeshD}},
    {tags::Dragon,      {DragonStays2000,        _,                    _,                   DragonD,            DragonThrown,       _,                     DragonD,            DragonD,               DragonD}},
    {tags::BossEnemy,   {BossCollider,           _,                    _,                   BossMagnetic,       BossThrown,         _,                     AttractionOnBoss,   BossOnHit,             BossFireBall}},
    {tags::TrafficCar,  {TrafficCarColliderHit,  TrafficCarKicked,     TrafficCarD,         TrafficCarD,        TrafficCarThrown,   TrafficCarRifle,       TrafficCarD,        TrafficCarLight,       Destroyed}},
    {tags::DummyCar,    {_,                      DummyCarKicked,       _,                   _,                  _,                  _,                     _,                  _,                     _}},
    {tags::NPC,         {CivilianD,              KickPedestrian,       CivilianD,           CivilianD,          CivilianThrown,     CivilianRifle,         CivilianD,          CivilianLight,         CivilianDestroyed}},
    {tags::Police,      {PoliceD,                KickPolice,           PoliceD,             PoliceD,            _,                  PoliceRifle,           _,                  PoliceDestroyed,       PoliceDestroyed}},
    {tags::FlyingEnemy, {_,                      _,                    _,                   FlyingD,            _,                  _,                     _,                  FlyingLight,           FlyingDestroyed}},
    {tags::BotsAI,      {_,                      _,                    _,                   _,                  BotThrown,          _,                     _,                  _,                     _}},
};
// clang-format on

Column ColumnOf(Router router) {
    switch (router) {
        case Router::Smash:
        case Router::Energy:
        case Router::Roar: return Colliders;
        case Router::Kick: return Kick;
        case Router::TriggerWithDestroy: return Trigger;
        case Router::Explosion: return Explosions;
        case Router::Thrown: return Thrown;
        case Router::RobotRifle: return Rifle;
        case Router::Attraction: return Attraction;
        case Router::LauncherHit: return LauncherHit;
        case Router::LauncherBlast: return LauncherBlast;
    }
    return Count;
}

}  // namespace

bool Route(Object& target, const Blow& blow) {
    const Column column = ColumnOf(blow.router);
    if (column == Count) return false;
    for (const Row& row : Table) {
        if (!target.HasTag(row.tag)) continue;
        const Cell cell = row.cells[column];
        return cell && cell(target, blow);
    }
    return false;
}

}  // namespace routing
