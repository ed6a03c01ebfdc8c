/*
 * Builds the effects for deaths and healing as hidden children of one pool object and hands the
 * gameplay manager a reference to each.
 */
#include "content/population/kill_effects.h"

#include "character/health/health_pick_up.h"
#include "content/effects/rewards.h"
#include "content/effects/wreckage.h"
#include "content/models/stations/stations.h"
#include "core/motion/rotator.h"
#include "gameplay/manager/game_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"

namespace population {
namespace {

// Enough for a street fight: when all are out, the oldest is taken again.
constexpr int KillBursts = 6;
constexpr float PackHover = .9f;
constexpr float PackSpin = 90;

void BuildHealthPack(Object& pack) {
    Object& box = pack.AddChild("Box").SetPosition({0, PackHover, 0});
    box.Add<Model>(models::HealthPack());
    box.Add<Rotator>().Speed = PackSpin;
    pack.Add<SphereCollider>(1.2f, Vec3{0, PackHover, 0}).MakeTrigger(layers::Zone);
    auto& pickUp = pack.Add<HealthPickUp>();
    pickUp.HealthPoints = HealthPackPoints;
    pickUp.AutoDestructTime = HealthPackSeconds;
}

}  // namespace

void AddKillEffects(Object& parent, GameManager& manager) {
    Object& pool = parent.AddChild("KillEffects");
    for (int i = 0; i < KillBursts; ++i) {
        // This list is appended to, so a second call for the same manager would leave it twelve
        // bursts.
        manager.EffectOnDestroyTrafficCars.push_back(pool.AddHiddenChild("Burst", effects::DestructionBurst));
    }
    manager.BloodSpatter = pool.AddHiddenChild("Spatter", effects::Spatter);
    manager.HealthReviveParticles = pool.AddHiddenChild("HealBurst", effects::HealBurst);
    manager.HealthPickUpObject = pool.AddHiddenChild("HealthPack", BuildHealthPack);
}

}  // namespace population
