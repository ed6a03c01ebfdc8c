#include "content/population/stations.h"

#include "content/city/city_plan.h"
#include "content/city/districts/frontage.h"
#include "content/effects/rewards.h"
#include "content/models/stations/stations.h"
#include "content/palette.h"
#include "core/layers.h"
#include "core/tags.h"
#include "gameplay/interactables/chests_container.h"
#include "gameplay/interactables/station.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"

namespace population {
namespace {

// Long enough that a player who wanders off finds it ready on the way back.
constexpr float RechargeSeconds = 60;
constexpr int FoodHealth = 100;
// The trigger reaches the pavement in front, so that a car or a flyer gets it too.
constexpr float ReachRadius = 2.2f;
constexpr Vec3 ReachCentre{0, 1, .8f};
// Of each kind across the city.
constexpr int EachKind = 6;
// From the block's edge to the station's back, which is kept off the shop fronts.
constexpr float SetBack = 1.2f;
// Along the block's edge from its middle, clear of the lamps, trees and benches.
constexpr float Offset = 11;
constexpr int Chests = 4, JumpPads = 3;

void AddReach(Object& station) {
    station.Add<SphereCollider>(ReachRadius, ReachCentre).MakeTrigger(layers::Zone);
}

void AddBody(Object& station, const ModelData& model, Vec3 solid) {
    station.Add<Model>(model);
    station.AddChild("Body").SetLayer(layers::Props).Add<BoxCollider>(solid, Vec3(0, solid.y / 2, 0));
}

}  // namespace

void Atm(Object& atm) {
    AddBody(atm, models::CashMachine(), {1.2f, 2.4f, .9f});
    AddReach(atm);
    auto& station = atm.Add<ATMTrigger>();
    station.ATMRechargeTime = RechargeSeconds;
    station.Particles = atm.AddChild("Glow", effects::ReadyGlow(palette::Gold));
    station.CoinShower = atm.AddHiddenChild("Coins", effects::CoinShower).SetLocalPosition({0, 0, .6f});
}

void FoodStand(Object& stand) {
    AddBody(stand, models::FoodStand(), {3, 1.2f, 1.9f});
    AddReach(stand);
    auto& station = stand.Add<FoodStallTrigger>();
    station.FoodStallRechargeTime = RechargeSeconds;
    station.HealthPoints = FoodHealth;
    station.Particles = stand.AddChild("Glow", effects::ReadyGlow(palette::Gold));
    station.Particles->SetLocalPosition({0, 0, 1.6f});
}

void EnergyCharger(Object& charger) {
    AddBody(charger, models::EnergyCharger(), {1, 2.6f, 1});
    AddReach(charger);
    auto& station = charger.Add<EnergyChargerTrigger>();
    station.EnergyRechargeTime = RechargeSeconds;
    station.Particles = charger.AddChild("Glow", effects::ReadyGlow(palette::Gold));
}

void Chest(Object& chest) {
    chest.SetTag(tags::Chests).SetLayer(layers::Props);
    chest.Add<Model>(models::Chest());
    chest.Add<BoxCollider>(Vec3(1.1f, .8f, .7f), Vec3(0, .4f, 0));
}

void JumpPad(Object& pad) {
    pad.SetTag(tags::Jumper).SetLayer(layers::Props);
    pad.Add<Model>(models::JumpPad());
    pad.Add<BoxCollider>(Vec3(1.6f, .3f, 1.6f), Vec3(0, .15f, 0));
}

// Spread over the whole island: every third block or so, turning round its four sides, the kinds in turn.
void PlaceStations(Object& root) {
    static constexpr void (*Kinds[])(Object&) = {Atm, FoodStand, EnergyCharger};
    Object& stations = root.AddChild("Stations");
    const std::vector<city::BlockSpot>& blocks = city::AllBlocks();
    const int count = 3 * EachKind;
    for (int i = 0; i < count; ++i) {
        const city::BlockSpot& block = blocks[(i * static_cast<int>(blocks.size())) / count];
        // The next side of the block when the hero would start beside it.
        city::Frontage side;
        Vec3 foot;
        for (int turn = 0; turn < 4; ++turn) {
            side = city::Frontages(block)[(i + turn) % 4];
            foot = side.middle - side.inwards * SetBack + side.along * Offset;
            if (Distance(foot, city::HeroStart()) >= city::StartClearance) break;
        }
        Object& station = stations.AddChild("Station");
        Kinds[i % 3](station);
        station.SetPosition(foot + Vec3(0, city::KerbHeight, 0)).SetWorldEuler({0, side.yaw, 0});
    }
    Object& chests = root.AddChild("Chests");
    for (const city::BlockSpot& block : blocks) {
        if (block.district != city::District::Park) continue;
        chests.SetPosition(block.Centre());
        break;
    }
    auto& container = chests.Add<chestsContainer>();
    container.maxDistance = 6;
    container.maxColliderDistance = 4;
    container.maxRandomDirection = 18;
    for (int i = 0; i < Chests + JumpPads; ++i)
        container.chestObjs.push_back(chests.AddHiddenChild(
            i < Chests ? "Chest" : "JumpPad", i < Chests ? Template(Chest) : Template(JumpPad)));
}

}  // namespace population
