/*
 * Keeps no state of its own: names go unchanged to `Controls`, and the pointer calls go to
 * `Input`.
 */
#include "character/input/input_handler.h"

#include "platform/input/controls.h"
#include "platform/input/input.h"

namespace Zorvik {

bool InputHandler::GetButton(std::string_view name) { return Controls::IsHeld(name); }
bool InputHandler::GetButtonDown(std::string_view name) { return Controls::IsDown(name); }
bool InputHandler::GetButtonUp(std::string_view name) { return Controls::IsUp(name); }
float InputHandler::GetAxis(std::string_view name) { return Controls::Axis(name); }

// Any button but 0 gives false without asking the pointer, so code that tests a second or third
// mouse button simply never sees it pressed.
bool InputHandler::GetMouseButton(int button) { return button == 0 && Input::IsPointerHeld(); }
bool InputHandler::GetMouseButtonDown(int button) { return button == 0 && Input::IsPointerDown(); }
bool InputHandler::GetMouseButtonUp(int button) { return button == 0 && Input::IsPointerUp(); }

// The pointer is flat; z is filled in to make the vector.
Vec3 InputHandler::GetMousePosition() { return Vec3(Input::PointerPosition(), 0); }

}  // namespace Zorvik
