// What a touch at a point of the screen would meet, with the widgets as they are at this moment.
#pragma once

#include "platform/ui/pointer.h"
#include "platform/ui/widget_list.h"

// A component that implements the interface, seen from both sides.
struct Hearer {
    Ref<Component> component;
    PointerHandler* handler;

    bool Listens() const {
        return component && component->IsRunning() && handler->Response() == TouchResponse::Takes;
    }
};

// Those on the object that do not ignore touches.
std::vector<Hearer> HearersOn(const Object& object);
// The object itself or its nearest ancestor on the same canvas that has any; null when there is none.
Object* ControlOf(Object& object);

struct WidgetHit {
    Object* met = nullptr;       // null when the touch passes all widgets
    Object* receiver = nullptr;  // null when nothing hears it
};

class HitTest {
public:
    WidgetHit At(Vec2 screenPoint) const;
    const std::vector<PlacedWidget>& Placed() const { return list.All(); }

private:
    WidgetList list{WidgetList::Use::Touching};
};
