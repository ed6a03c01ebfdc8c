// Where everything of the training yard stands, for the yard's own files. North is +z; the sun is low in the
// south-west, behind the hero's left shoulder as it starts out, looking north across the yard.
//
//   north wall, gate in the middle, the city beyond
//   jump towers     flight rings   hangar
//   running track   sand arena     road loop
//   control tower   start pad      workshop
#pragma once

#include "content/city/surveyor.h"
#include "platform/math/vector.h"

namespace yard {

// From the middle to the inner face of the wall, every way.
inline constexpr float Half = 85;
// Over which not even the eagle flies.
inline constexpr float Ceiling = 90;

// The start pad, where the robot's own lessons are held, facing the targets to the north.
inline constexpr Vec3 Pad{0, 0, -50};
inline constexpr Vec3 HeroStart{0, 0, -60};
inline constexpr float TargetRow = -36;
inline constexpr Vec3 Targets[] = {
    {-9, 0, TargetRow}, {-3, 0, TargetRow}, {3, 0, TargetRow}, {9, 0, TargetRow}};
inline constexpr Vec3 Dummies[] = {{14, 0, -52}, {17.5f, 0, -48.5f}, {18, 0, -55.5f}, {21.5f, 0, -52}};
// Nose to the east, side by side in a bay.
inline constexpr Vec3 Cars[] = {{-13, 0, -46}, {-13, 0, -50.5f}, {-13, 0, -55}};

// Lirra's oval, and the car's loop of road: each an ellipse of lanes round a lawn.
inline constexpr Vec3 Track{-50, 0, 8};
inline constexpr float TrackOuter = 16, TrackInner = 10, TrackStretch = 1.75f;
inline constexpr Vec3 Loop{50, 0, 8};
inline constexpr float LoopOuter = 23, LoopInner = 15;
// Sand inside a kerb, for the shark, the tornado and the attraction.
inline constexpr Vec3 Arena{0, 0, 26};
inline constexpr float ArenaRadius = 17;

// The flying robot's row of towers, lowest first, and the group of dummies it finishes on.
inline constexpr float TowerRow = 68;
inline constexpr Vec3 Towers[] = {
    {-40, 0, TowerRow}, {-50, 0, TowerRow}, {-60, 0, TowerRow}, {-70, 0, TowerRow}};
inline constexpr float TowerHeights[] = {5, 8, 11, 14};
inline constexpr Vec3 ComboDummies[] = {
    {-52, 0, 48}, {-49, 0, 50.5f}, {-46, 0, 48}, {-49, 0, 45.5f}, {-55, 0, 45.5f}};
// The eagle's course, one ring after another towards the north-east, and the mark it fires at.
inline constexpr Vec3 Rings[] = {{6, 14, 50}, {14, 18, 58}, {24, 22, 64}, {36, 26, 68}, {48, 28, 70}};
inline constexpr Vec3 GroundMark{24, 0, 58};

// The buildings, each facing into the yard.
inline constexpr Vec3 ControlTower{-32, 0, -64};
inline constexpr Vec3 Workshop{50, 0, -70};
inline constexpr Vec3 Hangar{58, 0, 68};
// What the closing tour stops at: a cash machine by the workshop, a food stand by the track, a charger by
// the hangar; with their yaws.
inline constexpr Vec3 CashMachine{40, 0, -66};
inline constexpr Vec3 FoodStand{-30, 0, -28};
inline constexpr float FoodStandYaw = 90;
inline constexpr Vec3 Charger{44, 0, 58};

// The yaw at which something at `from` faces `to`.
float YawTowards(Vec3 from, Vec3 to);

// The lawn, the pad, the track, the road, the arena and the city's ground outside, and what is walked on.
void LayGrounds(city::Surveyor& surveyor);
// The wall and its gate, and the rim that keeps every form within them.
void LayWalls(city::Surveyor& surveyor);
// The buildings, the towers, the stations and the furniture.
void LayFittings(city::Surveyor& surveyor);
// The toy city beyond the wall, which is only looked at.
void LaySkyline(Object& root);

}  // namespace yard
