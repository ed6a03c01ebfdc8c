// How the robot shows itself off in the shop: at ease, ready with a blade, aiming a pistol, holding a rifle
// in both hands, touching its mask, and turning to show a new skin. Everything stays on the spot; the shows
// of the mask and the skin end as `ShopIdle` starts, the rest loop until another is asked for.
//
//     auto& animator = robot.Add<Animator>(controllers::ShopRobot());
//     animator.Clock = Time::Base::Real;  // the shop stops the game's time
//     animator.SetTrigger(controllers::ShopSkin);
#pragma once

#include "platform/animation/clip.h"
#include "platform/animation/controller_builder.h"

namespace clips {

// A slow breath, a shift of weight and a sway of the tail.
ClipPtr ShopIdle();
// Low and sideways on, the blade held out ahead, the free hand up.
ClipPtr ShopBladeReady();
// One arm out along the sight, the body turned side on.
ClipPtr ShopPistolAim();
// The rifle across the chest, both hands on it.
ClipPtr ShopRifleHold();
// A hand goes up to the face and taps the mask, then the head turns to show it off in profile.
ClipPtr ShopShowMask();
// A turn one way and the other, then fists on the hips, chest out.
ClipPtr ShopShowSkin();

}  // namespace clips

namespace controllers {

// The triggers of the robot's shop animator, and the bool that keeps the rifle up.
inline constexpr const char* ShopMelee = "Melee";
inline constexpr const char* ShopPistol = "Pistol";
inline constexpr const char* ShopRifle = "Rifle";
inline constexpr const char* ShopRifleEquipped = "RifleEquipped";
inline constexpr const char* ShopFaceProps = "FaceProps";
inline constexpr const char* ShopSkin = "Skin";
// Its states: each trigger's state is named as the trigger, and this one is where it rests.
inline constexpr const char* ShopIdleState = "Idle";

// "Rifle" holds only while "RifleEquipped" is set; clearing the bool lets it down to "Idle".
AnimatorControllerPtr ShopRobot();

}  // namespace controllers
