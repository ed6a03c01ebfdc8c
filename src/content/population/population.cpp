/*
 * Fills the city with life in one pass, `AddPopulation`, which builds the templates for the life
 * zones and lays them out under one root. The crowd's density is kept per run and read as the
 * zones are laid, so `SetDensity` has to come before that call to affect them.
 */
#include "content/population/population.h"

#include "content/population/boxing_ring.h"
#include "content/population/foes_foot.h"
#include "content/population/gangs.h"
#include "content/population/kill_effects.h"
#include "content/population/life_zones.h"
#include "content/population/parked_forms.h"
#include "content/population/pedestrians.h"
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

// Looks that the passers-by of a zone are drawn from; a crowd of thirty shows few twins.
constexpr uint32_t PasserbyLooks = 16;
// Gang 2's member 3 gets look 100 + 2 * 4 + 3 = 111. Looks stay distinct while the index is below
// `GangSize`; index 4 of gang 0 would repeat gang 1's first.
constexpr uint32_t GangsterLooks = 100, GangSize = 4;

std::vector<Template> Passersby() {
    std::vector<Template> people;
    for (uint32_t look = 1; look <= PasserbyLooks; ++look) people.push_back(Passerby(look));
    return people;
}

// Each gangster of the city looks different.
std::vector<Template> Gangs() {
    std::vector<Template> gangs;
    for (uint32_t gang = 0; gang < std::size(GangZones); ++gang) {
        // `gang` is captured by value, because the template runs after this loop has ended.
        gangs.push_back(Gang([gang](Object& gangster, int index) -> EnemyAIPre& {
            return foes::Gangster(gangster, GangsterLooks + gang * GangSize + static_cast<uint32_t>(index));
        }));
    }
    return gangs;
}

}  // namespace

void SetDensity(float density) { PerRun<Crowd>().density = density; }
float Density() { return PerRun<Crowd>().density; }

void AddPopulation(GameManager& manager) {
    AddKillEffects(manager.Self(), manager);
    Object& life = AddObject("Population");
    PlaceStations(life.AddChild("Stations"));
    ParkCars(life.AddChild("ParkedCars"));
    // Takes `life` but stands as a root of its own, and fills in the manager's robot references.
    AddTrafficRobot(life, manager);
    AddParkedForms(life, manager);
    AddBoxingRing(life, manager);
    LayLifeZones(life.AddChild("LifeZones"),
                 {.cars = TrafficCars(), .people = Passersby(), .gangs = Gangs(), .density = Density()});
}

}  // namespace population
