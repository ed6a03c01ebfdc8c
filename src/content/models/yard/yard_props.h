// What the training yard is furnished with: things to shoot at, hit, drive round, fly through and leap
// onto, and its own few buildings. Each stands on its origin and faces +z, where the hero comes from.
#pragma once

#include "platform/render/model_data.h"

namespace models {

// A round target on an easel of timber, 2.6 m tall; its bull's-eye is at `TargetBull`.
inline constexpr Vec3 TargetStandSize{1.8f, 2.6f, 1.2f};
inline constexpr Vec3 TargetBull{0, 1.55f, .12f};
ModelData TargetStand();
// A padded figure on a post in a weighted base, as tall as the robot.
inline constexpr Vec3 DummySize{1, 2.1f, 1};
ModelData SparringDummy();
// A striped cone, 0.75 m tall.
ModelData TrafficCone();
// A ring to fly through, `FlightRingRadius` to the middle of its rim, standing on edge about its middle.
inline constexpr float FlightRingRadius = 4;
ModelData FlightRing();
// A bull's-eye painted flat on the ground, `GroundTargetRadius` across its outer ring.
inline constexpr float GroundTargetRadius = 7;
ModelData GroundTarget();
// A deck of `JumpTowerWidth` a side and `JumpTowerDeck` thick at `height`, on four braced legs that stand
// `JumpTowerLegs` from its middle along x and z.
inline constexpr float JumpTowerWidth = 6;
inline constexpr float JumpTowerDeck = .6f;
inline constexpr float JumpTowerLegs = JumpTowerWidth / 2 - .6f;
ModelData JumpTower(float height);
// A hurdle across a running lane, 1.2 m wide.
ModelData Hurdle();
// A stack of tyres, 1.3 m across.
ModelData TyreStack();
// A drum of oil, 0.9 m tall.
ModelData Barrel();

// The yard's buildings, each within a box of its size from the foot up.
// A hangar under a curved roof that springs from its walls at `HangarEaves`, its open doors to the front.
inline constexpr Vec3 HangarSize{22, 9, 18};
inline constexpr float HangarEaves = 4;
ModelData Hangar();
// A square shaft `ControlTowerShaft` wide, with a wider glazed cab on it from `ControlTowerCab` up.
inline constexpr Vec3 ControlTowerSize{6, 22, 6};
inline constexpr float ControlTowerShaft = 4.4f;
inline constexpr float ControlTowerCab = 17.2f;
ModelData ControlTower();
// A low workshop with a roller door and a saw-tooth roof.
inline constexpr Vec3 WorkshopSize{14, 6, 10};
ModelData Workshop();

// The wall round the yard: one bay of `WallBay` along x, a pier at its middle, its face to +z.
inline constexpr float WallBay = 10;
inline constexpr float WallHeight = 4;
inline constexpr float WallThickness = .8f;
ModelData WallBayModel();
// The gate: two piers with an arch between them, and its closed bars, `GateWidth` wide between the piers.
inline constexpr float GateWidth = 10;
ModelData Gate();

}  // namespace models
