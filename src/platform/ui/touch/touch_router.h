// Hands each finger to the widget that it lands on, as `pointer.h` describes, and a tap that no widget takes
// to the collider under it. The runtime calls it once a frame.
#pragma once

class Object;
struct TouchEvent;

namespace touch_router {

void RouteInput();
// One more event, of a key that stands in for a finger. Never from inside a call-back.
void Route(const TouchEvent& event);
// Cancels them at once; the widget is being hidden.
void ReleaseFingersOn(const Object& object);

}  // namespace touch_router
