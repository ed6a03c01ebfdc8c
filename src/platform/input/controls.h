// The named axes and buttons that on-screen controls publish: how the rules read the player.
//
//     const float forward = Controls::Axis("Vertical");
//     if (Controls::IsDown("Jump")) Jump();
//
// Any number of controls may publish one name. A name that none publishes now (its control is hidden, or this
// form has no such control) reads as at rest.
#pragma once

#include <string_view>

namespace Controls {

// The strongest reading among the sticks and pads that publish it. When none does, what the held buttons of
// that name add up to, within -1..1.
float Axis(std::string_view name);

// Even the shortest tap is held for one frame.
bool IsHeld(std::string_view name);
// Each is true for exactly one frame. Asked in a physics step, it is true for exactly one step instead, so a
// press is neither lost in a frame without a step nor doubled in a frame with two.
bool IsDown(std::string_view name);
bool IsUp(std::string_view name);

// The controls of that name let go, as if the fingers had lifted.
void Release(std::string_view name);
void ReleaseAll();

}  // namespace Controls
