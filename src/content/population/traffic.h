// The city's traffic: cars that drive the way-point loops, the cars parked along the kerbs, and the one robot
// that a smashed car may become. The zone that spawns a car adds its `LifeParent`; the spawner hands it its
// first way-point.
//
//     zone.Traffic.push_back(population::TrafficCar(palette::Blue));
//     population::ParkCars(street);
#pragma once

#include "content/palette.h"
#include "platform/scene/template.h"

class GameManager;

namespace population {

enum class CarKind { Saloon, Taxi, Van, PickUp };

// City speeds: about 36 km/h, slow for a second and a half after a stop.
inline constexpr float CarSpeed = 10, CarPullAwaySpeed = 2;
inline constexpr int CarPullAwayFrames = 90;
// How close the player may come before a car waits.
inline constexpr float CarStoppingDistance = 7;
inline constexpr int CarHealth = 100;

Template TrafficCar(Color paint, CarKind kind = CarKind::Saloon);
// The paints and kinds that a zone's traffic is drawn from, in a fixed order. Each hums as it drives, and a
// smashed one folds up into the robot as it turns into it.
std::vector<Template> TrafficCars();
// A parked car: the same health, no driver, and it flies straight up when destroyed.
Template DummyCar(Color paint);
// Parks cars along the kerbside lanes, which the traffic loops leave free, from a fixed seed.
void ParkCars(Object& parent);
// The robot that a smashed car becomes, hidden until then; it is handed to the manager. It fights as the
// street's gang does, and stands as a root of its own rather than under `parent`: a fallen fighter fades out
// with its whole tree.
Object& AddTrafficRobot(Object& parent, GameManager& manager);

}  // namespace population
