/*
 * Finds the widget that a point meets and the object that would hear a touch there, going from the
 * last placed widget to the first.
 */
#include "platform/ui/touch/hit_test.h"

#include <ranges>

#include "platform/ui/canvas.h"

std::vector<Hearer> HearersOn(const Object& object) {
    std::vector<Hearer> hearers;
    for (const Ref<PointerHandler>& handler : object.GetAll<PointerHandler>()) {
        if (handler->Response() == TouchResponse::Ignores) continue;
        hearers.push_back({dynamic_cast<Component*>(handler.Ptr()), handler.Ptr()});
    }
    return hearers;
}

Object* ControlOf(Object& object) {
    if (!HearersOn(object).empty()) return &object;
    return object.Parent() && !object.Get<CanvasRoot>() ? ControlOf(*object.Parent()) : nullptr;
}

WidgetHit HitTest::At(Vec2 screenPoint) const {
    for (const PlacedWidget& placed : Placed() | std::views::reverse) {
        if (!placed.touchable || !placed.ShowsAt(screenPoint)) continue;
        Object* control = ControlOf(*placed.object);
        if (control != placed.object) {
            // A blocking widget ends the search even if an ancestor has hearers. One that only
            // paints, such as a label on a button, passes the touch to that ancestor.
            if (placed.blocks) return {placed.object};
            if (!control || !placed.paints) continue;
        }
        // A control whose hearers do not listen now still meets the touch, so nothing below it
        // gets one.
        return {placed.object,
                std::ranges::any_of(HearersOn(*control), &Hearer::Listens) ? control : nullptr};
    }
    return {};
}
