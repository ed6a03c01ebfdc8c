#include "content/population/population.h"

#include "content/population/kill_effects.h"
#include "content/population/life_zones.h"
#include "content/population/stations.h"
#include "content/population/traffic.h"
#include "gameplay/manager/game_manager.h"
#include "platform/base/per_run.h"
#include "platform/scene/spawn.h"

namespace population {
namespace {

struct Crowd {
    float density = 1;
};

}  // namespace

void SetDensity(float density) { PerRun<Crowd>().density = density; }
float Density() { return PerRun<Crowd>().density; }

void AddPopulation(GameManager& manager) {
    AddKillEffects(manager.Self(), manager);
    Object& life = AddObject("Population");
    PlaceStations(life.AddChild("Stations"));
    ParkCars(life.AddChild("ParkedCars"));
    AddTrafficRobot(life, manager);
    LayLifeZones(life.AddChild("LifeZones"), {.cars = TrafficCars(), .density = Density()});
}

}  // namespace population
