// One physics step's reading of the on-screen controls, handed whole from `CharacterInput` to the hub.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/math/vector.h"

namespace Zorvik {

struct InputModel {
    // Camera forward × vertical + camera right × horizontal: not normalised, and tilted with the camera.
    Vec3 freeMoveDirection{0};
    // Camera forward.
    Vec3 strafeMoveDirection{0};
    float horizontal = 0;
    // 1 while "Sprint" is held and "Fire1" is not.
    float vertical = 0;
    float upDown = 0;
    float leftRight = 0;
    // Latched: true in one physics step for each press.
    bool ropeInput = false;
    bool jumpInput = false;
    // Held.
    bool fireInput = false;
    bool lazerAttack = false;
    bool sprintInput = false;
    bool superKickInput = false;  // latched
    bool rodeSmash = false;       // held
    // Latched.
    bool changeClothInput = false;
    bool fireTorchInput = false;
    bool fireBallThrowInput = false;
    bool tornadoInput = false;
    bool flyingInput = false;
    bool tornadoAttack = false;
    bool thunderAttack = false;
    bool sharkAttack = false;
    bool runAttack = false;
    bool WeatherEffect = false;
    bool RunMizzileAttack = false;
    bool Attraction_AttackBool = false;

    // How hard the stick is pushed, 0..1.
    float MoveAmount() const { return std::clamp(std::abs(horizontal) + std::abs(vertical), 0.f, 1.f); }
};

}  // namespace Zorvik
