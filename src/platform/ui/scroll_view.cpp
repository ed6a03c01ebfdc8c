/*
 * Scrolls by offsetting the content widget, whose offset is the sole record of the position. Drags
 * move it at once and add up their travel; the late update turns that travel into a speed and,
 * once the finger is gone, lets the content glide. Every movement goes through ScrollTo, which
 * holds it within the range and ends the glide at either end.
 */
#include "platform/ui/scroll_view.h"

#include <utility>

#include "platform/base/time.h"
#include "platform/ui/mask.h"

namespace {

constexpr float UnitsPerNotch = 80;
// Rates a second: how fast the speed follows the finger's, and how fast a glide dies.
constexpr float SpeedFollowing = 25;
constexpr float Friction = 3;
constexpr float LeastSpeed = 10;

}  // namespace

ScrollView::ScrollView(Direction direction) : direction(direction), content(AddWidget(Self(), "Content")) {
    Self().Add<Mask>();
    SetContentLength(0);
}

void ScrollView::SetContentLength(float length) {
    content->Dock(direction == Vertical ? anchor::Top : anchor::Left, length);
}

float ScrollView::NormalizedPosition() const {
    // A vertical view at distance 0 shows the top, which counts as 1, so the share is turned
    // round.
    const float share = InverseLerp(0, Range(), Scrolled());
    return direction == Vertical ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
    Stop();
    ScrollTo((direction == Vertical ? 1 - position : position) * Range());
}

bool ScrollView::ScrollsAlong(Vec2 screenTravel) const {
    const Vec2 travel = glm::abs(screenTravel);
    // A view whose content fits refuses the drag. An exact diagonal counts as horizontal.
    return IsRunning() && Range() > 0 && (travel.y > travel.x) == (direction == Vertical);
}

void ScrollView::TurnWheel(float notches) {
    Stop();
    ScrollTo(Scrolled() - notches * UnitsPerNotch);
}

void ScrollView::OnPointerDown(const Pointer& pointer) {
    // The latest finger takes over, and drags by earlier ones are ignored from then on.
    finger = pointer.finger;
    Stop();
}

void ScrollView::OnPointerDrag(const Pointer& pointer) {
    if (finger != pointer.finger) return;
    const WidgetFrame frame = GetWidget().Frame();
    // Subtracting two converted points cancels the frame's position and leaves the travel in local
    // units.
    const Vec2 travel = frame.ToLocal(pointer.position) - frame.ToLocal(pointer.position - pointer.delta);
    dragged += Dot(travel, Forward());
    ScrollTo(Scrolled() + Dot(travel, Forward()));
}

void ScrollView::OnPointerUp(const Pointer& pointer) {
    if (finger == pointer.finger) finger.reset();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    // Emptied in each update, so that travel from one frame isn't counted in the next.
    const float travel = std::exchange(dragged, 0);
    if (finger) {
        // Five units in 0.01 seconds aim for a speed of 500. A finger held still aims for 0, so
        // letting go after a pause gives little or no glide. A frame without time is skipped, as
        // it would divide by 0.
        if (seconds > 0) speed = Lerp(speed, travel / seconds, Approach(SpeedFollowing, seconds));
        return;
    }
    speed = Lerp(speed, 0, Approach(Friction, seconds));
    // The decay only nears 0, so a slow glide is ended outright.
    if (std::abs(speed) < LeastSpeed) Stop();
    // Also at rest, since the content may have shrunk.
    if (speed != 0 || Scrolled() != 0) ScrollTo(Scrolled() + speed * seconds);
}

float ScrollView::Scrolled() const { return Dot(content->Offset(), Forward()); }

// The direction serves as the axis index, so Horizontal must stay 0 and Vertical 1. Content
// shorter than the view gives a range of 0.
float ScrollView::Range() const { return std::max((content->Size() - GetWidget().Size())[direction], 0.f); }

void ScrollView::ScrollTo(float distance) {
    const float allowed = Clamp(distance, 0, Range());
    if (allowed != distance) Stop();
    content->SetOffset(Forward() * allowed);
}
