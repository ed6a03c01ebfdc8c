#include "content/population/population.h"

#include "content/population/kill_effects.h"
#include "content/population/life_zones.h"
#include "content/population/stations.h"
#include "content/population/traffic.h"
#include "gameplay/manager/game_manager.h"
#include "platform/scene/spawn.h"

namespace population {
void AddPopulation(GameManager& manager, float density) {
    AddKillEffects(manager.Self(), manager);
    Object& life = AddObject("Population");
    PlaceStations(life.AddChild("Stations"));
    ParkCars(life.AddChild("ParkedCars"));
    AddTrafficRobot(life, manager);
    LayLifeZones(life.AddChild("LifeZones"), {.cars = TrafficCars(), .density = density});
}

}  // namespace population
