// The bones of the humanoid skeleton, for the rules, inverse kinematics and the content that builds on it.
#pragma once

namespace bones {
inline constexpr const char* Hips = "Hips";
inline constexpr const char* Spine = "Spine";
inline constexpr const char* Chest = "Chest";
inline constexpr const char* Head = "Head";
inline constexpr const char* Tail = "Tail";
inline constexpr const char* RightUpperArm = "RightUpperArm";
inline constexpr const char* RightLowerArm = "RightLowerArm";
inline constexpr const char* RightHand = "RightHand";
inline constexpr const char* RightUpperLeg = "RightUpperLeg";
inline constexpr const char* RightLowerLeg = "RightLowerLeg";
inline constexpr const char* RightFoot = "RightFoot";
inline constexpr const char* LeftUpperArm = "LeftUpperArm";
inline constexpr const char* LeftLowerArm = "LeftLowerArm";
inline constexpr const char* LeftHand = "LeftHand";
inline constexpr const char* LeftUpperLeg = "LeftUpperLeg";
inline constexpr const char* LeftLowerLeg = "LeftLowerLeg";
inline constexpr const char* LeftFoot = "LeftFoot";
}  // namespace bones
