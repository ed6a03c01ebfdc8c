// The hero: a fox of a robot with a jet pack, 1.9 m tall to the top of its head, on the humanoid skeleton,
// and its jet trooper.
#pragma once

#include "content/models/kit/paint.h"
#include "content/palette.h"
#include "platform/render/model_data.h"

namespace liveries {
inline constexpr Livery Hero{palette::White, palette::Teal, palette::Orange, palette::Slate, palette::Cyan};
}

namespace models {

// The mesh is shared, the material is new: see `Livery` for changing skin.
ModelData Robot(const Livery& skin = liveries::Hero);
// The same robot in three models for one skeleton, each to be worn with a material of its own: everything but
// the arms and the jet pack, the arms, and the jet pack.
ModelData RobotBody(const Livery& skin = liveries::Hero);
ModelData RobotArms(const Livery& skin = liveries::Hero);
ModelData RobotJetPack(const Livery& skin = liveries::Hero);
// The same robot as a jet trooper: swept wings and two big thrusters on its back, a closed visor, calf jets.
ModelData JetRobot(const Livery& skin = liveries::Hero);

// Where things attach. From the head's joint: between the eyes, for masks and the laser.
inline constexpr Vec3 RobotFace{0, .19f, .18f};
// From the chest's joint: the mouth of the right jet, which points down.
inline constexpr Vec3 RobotJet{.155f, -.04f, -.27f};
// From the chest's joint: the outer edge of the right pauldron.
inline constexpr Vec3 RobotShoulder{.42f, .3f, -.05f};

}  // namespace models
