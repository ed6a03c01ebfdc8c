// The bones of the winged skeleton: the dragon now, and the eagle and the dragon form later. A wing has two
// joints, the shoulder and the wrist; a leg three above the ground, as the humanoid's.
#pragma once

namespace winged::bones {
inline constexpr const char* Body = "Body";
inline constexpr const char* Neck = "Neck";
inline constexpr const char* Head = "Head";
inline constexpr const char* Jaw = "Jaw";
inline constexpr const char* Tail = "Tail";
inline constexpr const char* TailTip = "TailTip";
inline constexpr const char* RightWing = "RightWing";
inline constexpr const char* RightWingTip = "RightWingTip";
inline constexpr const char* RightUpperLeg = "RightUpperLeg";
inline constexpr const char* RightLowerLeg = "RightLowerLeg";
inline constexpr const char* RightFoot = "RightFoot";
inline constexpr const char* LeftWing = "LeftWing";
inline constexpr const char* LeftWingTip = "LeftWingTip";
inline constexpr const char* LeftUpperLeg = "LeftUpperLeg";
inline constexpr const char* LeftLowerLeg = "LeftLowerLeg";
inline constexpr const char* LeftFoot = "LeftFoot";
}  // namespace winged::bones
