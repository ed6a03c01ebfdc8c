/*
 * On every update, turns the widget transparent and untouchable while any listed object is active;
 * empty references are skipped, and an empty list leaves it visible.
 */
#include "content/screens/quest/steps_aside.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/ui/canvas_group.h"

void StepsAside::OnCreate() { group = Self().Add<CanvasGroup>(); }

void StepsAside::OnUpdate() {
    const bool aside =
        std::ranges::any_of(forWidgets, [](const Ref<Object>& other) { return other && other->IsActive(); });
    group->Alpha = aside ? 0 : 1;
    group->BlocksTouches = !aside;
}
