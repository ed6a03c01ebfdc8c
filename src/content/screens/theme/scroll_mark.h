// The thin bar at the edge of a list that shows how much more there is. `AddList` adds it.
#pragma once

#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace theme {

class ScrollMark : public Component {
public:
    // What the list's items leave free for it.
    static constexpr float Room = 14;

    ScrollMark(ScrollView& list, ScrollView::Direction direction);

    void OnLateUpdate() override;

private:
    Ref<ScrollView> list;
    ScrollView::Direction direction;
    Image& image;
};

}  // namespace theme
