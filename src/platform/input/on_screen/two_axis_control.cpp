/*
 * Sums the four keys into a direction: opposite keys cancel to zero, and right with up gives about
 * (0.71, 0.71), no faster than one key.
 */
#include "platform/input/on_screen/two_axis_control.h"

#include "platform/input/input.h"
#include "platform/ui/widgets.h"

Vec2 TwoAxisControl::KeyDirection() const {
    // The shortest tap still counts for a frame.
    const auto push = [](KeyCode key) { return Input::IsKeyHeld(key) || Input::IsKeyDown(key) ? 1.f : 0.f; };
    const Vec2 direction{push(Keys.right) - push(Keys.left), push(Keys.up) - push(Keys.down)};
    return direction != Vec2(0) && Widgets::CanTouch(Self()) ? Normalized(direction) : Vec2(0);
}
