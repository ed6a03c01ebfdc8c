// The bones of the four-legged skeleton: the dog now, and the panther, the wolf and the crocodile later.
// Each leg has three joints above its paw; the paw is what stands on the ground.
#pragma once

namespace quadruped::bones {
inline constexpr const char* Hips = "Hips";
inline constexpr const char* Spine = "Spine";
inline constexpr const char* Chest = "Chest";
inline constexpr const char* Neck = "Neck";
inline constexpr const char* Head = "Head";
inline constexpr const char* Jaw = "Jaw";
inline constexpr const char* Tail = "Tail";
inline constexpr const char* TailTip = "TailTip";
// Shoulder, elbow, wrist and paw.
inline constexpr const char* RightFrontUpperLeg = "RightFrontUpperLeg";
inline constexpr const char* RightFrontLowerLeg = "RightFrontLowerLeg";
inline constexpr const char* RightFrontFoot = "RightFrontFoot";
inline constexpr const char* RightFrontPaw = "RightFrontPaw";
// Hip, stifle, hock and paw.
inline constexpr const char* RightHindUpperLeg = "RightHindUpperLeg";
inline constexpr const char* RightHindLowerLeg = "RightHindLowerLeg";
inline constexpr const char* RightHindFoot = "RightHindFoot";
inline constexpr const char* RightHindPaw = "RightHindPaw";
inline constexpr const char* LeftFrontUpperLeg = "LeftFrontUpperLeg";
inline constexpr const char* LeftFrontLowerLeg = "LeftFrontLowerLeg";
inline constexpr const char* LeftFrontFoot = "LeftFrontFoot";
inline constexpr const char* LeftFrontPaw = "LeftFrontPaw";
inline constexpr const char* LeftHindUpperLeg = "LeftHindUpperLeg";
inline constexpr const char* LeftHindLowerLeg = "LeftHindLowerLeg";
inline constexpr const char* LeftHindFoot = "LeftHindFoot";
inline constexpr const char* LeftHindPaw = "LeftHindPaw";
}  // namespace quadruped::bones
