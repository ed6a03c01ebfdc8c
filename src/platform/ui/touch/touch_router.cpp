/*
 * Turns touch events into pointer call-backs, with one `Finger` for each number in a shared map.
 * `Land` finds the receiver, `Drag` reports movement and may pass the finger to a scroll view, and
 * `Lift` ends it with an up and perhaps a click, or taps the scene. Hearers that have stopped
 * listening get a cancel before each event and after the frame's last one. Hearers leave the list
 * before their up or cancel goes out, so none gets both.
 */
#include "platform/ui/touch/touch_router.h"

#include <utility>

#include "platform/base/per_run.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/touch/hit_test.h"
#include "platform/ui/touch/scene_tap.h"

namespace touch_router {
namespace {

// In canvas units: a finger that has strayed further is dragging, not tapping.
constexpr float TapSlop = 14;

struct Finger {
    Pointer pointer;
    // Stays the widget first touched, even when a scroll view becomes the receiver.
    Ref<Object> met;
    Ref<Object> receiver;
    // Those that have had its down, and are owed an up or a cancel.
    std::vector<Hearer> hearers;
    bool onScene = false;
    bool strayed = false;
};

// By number. Only `Route` adds and removes them, so a call-back cannot pull one from under it.
using Fingers = std::map<int, Finger>;
using CallBack = void (PointerHandler::*)(const Pointer&);

void Tell(const Hearer& hearer, CallBack callBack, const Pointer& pointer) {
    // The reference is tested before the bare `handler` is used, since an earlier call-back may
    // have destroyed the component.
    if (hearer.component) Guarded(hearer.component.Ptr(), [&] { (hearer.handler->*callBack)(pointer); });
}

void Give(Finger& finger, Object& receiver) {
    finger.receiver = receiver;
    for (const Hearer& hearer : HearersOn(receiver)) {
        if (!hearer.Listens()) continue;
        // Listed before its down goes out, so that a call-back which releases the finger also
        // cancels this one.
        finger.hearers.push_back(hearer);
        Tell(hearer, &PointerHandler::OnPointerDown, finger.pointer);
    }
}

void Cancel(Finger& finger) {
    for (const Hearer& hearer : std::exchange(finger.hearers, {})) {
        Tell(hearer, &PointerHandler::OnPointerCancel, finger.pointer);
    }
}

void CancelTheDeaf(Finger& finger) {
    const auto deaf = std::ranges::stable_partition(finger.hearers, &Hearer::Listens);
    Finger dropped{.pointer = finger.pointer, .hearers = {deaf.begin(), deaf.end()}};
    finger.hearers.erase(deaf.begin(), deaf.end());
    Cancel(dropped);
}

// The nearest first.
std::vector<ScrollView*> ScrollViewsRound(Ref<Object> object) {
    std::vector<ScrollView*> views;
    for (; object; object = object->Parent()) {
        const Ref<ScrollView> view = object->Get<ScrollView>();
        if (view && view->IsRunning()) views.push_back(view.Ptr());
    }
    return views;
}

void OfferToScrollViews(Finger& finger) {
    const auto yields = [](const Hearer& hearer) { return hearer.handler->YieldsToScrolling(); };
    // One hearer that does not yield keeps the finger. An empty list passes, so a drag that began
    // on a plain picture can scroll too.
    if (!std::ranges::all_of(finger.hearers, yields)) return;
    for (ScrollView* view : ScrollViewsRound(finger.met)) {
        // Judged by the whole way from the start, not by the last step.
        if (!view->ScrollsAlong(finger.pointer.position - finger.pointer.start)) continue;
        // Must come before `Give`, which adds to the list and would leave the old hearers on it.
        Cancel(finger);
        return Give(finger, view->Self());
    }
}

void Land(Finger& finger, const TouchEvent& event) {
    const WidgetHit hit = HitTest().At(event.position);
    finger = {.pointer = {event.finger, event.position, event.position}, .met = hit.met, .onScene = !hit.met};
    // Views round the widget stop even when nothing there hears the touch.
    for (ScrollView* view : ScrollViewsRound(hit.met)) view->Stop();
    if (hit.receiver) Give(finger, *hit.receiver);
}

void Drag(Finger& finger, Vec2 position) {
    Pointer& pointer = finger.pointer;
    // The exchange stores the new position and yields the old: from (100, 50) to (104, 50) the
    // delta is (4, 0).
    pointer.delta = position - std::exchange(pointer.position, position);
    if (pointer.delta == Vec2(0)) return;
    // The slop is scaled to the screen: 28 at a scale of 2. Once set, `strayed` stays, even if the
    // finger comes back.
    if (Distance(position, pointer.start) > TapSlop * Canvas::ScreenFrame().Scale()) {
        finger.strayed = true;
        OfferToScrollViews(finger);
    }
    // By index: a call-back that hides the widget empties the list.
    for (size_t i = 0; i < finger.hearers.size(); ++i) {
        // Passes a copy, as the element itself may be gone before the call-back ends.
        Tell(Hearer(finger.hearers[i]), &PointerHandler::OnPointerDrag, pointer);
    }
}

void Lift(Finger& finger) {
    finger.pointer.delta = {};
    const Pointer& pointer = finger.pointer;
    if (finger.onScene && !finger.strayed) return TapScene(pointer.position);

    const std::vector<Hearer> hearers = std::exchange(finger.hearers, {});
    // Tested before the ups, which may move or hide widgets. The finger must still be over its
    // receiver, but may have strayed on the way.
    const bool clicks = !hearers.empty() && HitTest().At(pointer.position).receiver == finger.receiver.Ptr();
    for (const Hearer& hearer : hearers) Tell(hearer, &PointerHandler::OnPointerUp, pointer);
    // Clicks follow when all have had their up, and skip a hearer that has stopped listening
    // since.
    for (const Hearer& hearer : hearers) {
        if (clicks && hearer.Listens()) Tell(hearer, &PointerHandler::OnPointerClick, pointer);
    }
}

void RouteWheel() {
    if (Input::Wheel() == 0) return;
    const auto views = ScrollViewsRound(HitTest().At(Input::WheelPosition()).met);
    // Only the nearest view turns, whether or not it can scroll further.
    if (!views.empty()) views.front()->TurnWheel(Input::Wheel());
}

}  // namespace

void Route(const TouchEvent& event) {
    Fingers& fingers = PerRun<Fingers>();
    // Makes a blank finger for a new number. A blank one has no hearers and is not on the scene,
    // so an up without a down does nothing.
    Finger& finger = fingers[event.finger];
    CancelTheDeaf(finger);
    switch (event.phase) {
        case TouchPhase::Down: return Land(finger, event);
        case TouchPhase::Move: return Drag(finger, event.position);
        case TouchPhase::Up:
            // The last movement counts first, so a finger that lifts far from its start has
            // strayed and does not tap the scene.
            Drag(finger, event.position);
            Lift(finger);
            break;
        case TouchPhase::Cancel: Cancel(finger); break;
    }
    // Reached after an up or a cancel only; the other phases return above and keep the finger.
    fingers.erase(event.finger);
}

void RouteInput() {
    for (const TouchEvent& event : Input::TouchEvents()) Route(event);
    // Covers fingers that had no event in this frame.
    for (auto& [number, finger] : PerRun<Fingers>()) CancelTheDeaf(finger);
    RouteWheel();
}

void ReleaseFingersOn(const Object& object) {
    for (auto& [number, finger] : PerRun<Fingers>()) {
        // The finger itself stays in the map, as `Route` may be holding a reference to it.
        if (finger.receiver.Ptr() == &object) Cancel(finger);
    }
}

}  // namespace touch_router
