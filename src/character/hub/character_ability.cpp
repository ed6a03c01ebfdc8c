/*
 * Keeps the hub, so that an ability's later steps can reach its flags.
 */
#include "character/hub/character_ability.h"

#include "character/hub/robot_controller.h"

namespace Zorvik {

void CharacterAbility::InitAbility(RobotController& controller) { playerController = controller; }

}  // namespace Zorvik
