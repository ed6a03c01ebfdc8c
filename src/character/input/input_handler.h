// How the hero's framework reads the player: the named buttons and axes of the on-screen controls, and the
// pointer. Each is a plain forward to `platform/input`.
//
//     if (InputHandler::GetButtonDown("Jump")) jumpInput = true;
//     const float look = InputHandler::GetAxis("Mouse X");
#pragma once

#include <string_view>

#include "platform/math/vector.h"

namespace Zorvik {

class InputHandler {
public:
    InputHandler() = delete;

    // Held, or tapped in this frame (in this physics step when asked in one).
    static bool GetButton(std::string_view name);
    // True for one frame after a press, or for one physics step when asked in one.
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    // A stick's or pad's reading; for a name that none publishes, 1 while a button of that name is held.
    static float GetAxis(std::string_view name);

    // All fingers as one mouse, whose only button is 0.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // In screen points from the top left; z is 0.
    static Vec3 GetMousePosition();
};

}  // namespace Zorvik
