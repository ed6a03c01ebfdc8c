// The limbs that carry the robot's unarmed hit boxes, in the order that the combo's moves count them.
#pragma once

namespace Zorvik {

enum class BodyPart { LeftLeg = 0, RightLeg = 1, LeftHand = 2, RightHand = 3 };

}  // namespace Zorvik
