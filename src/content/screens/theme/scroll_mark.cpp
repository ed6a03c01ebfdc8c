/*
 * Fits the bar to the list afresh in each late update, from how much of the content is in view,
 * and turns its image off when everything fits.
 */
#include "content/screens/theme/scroll_mark.h"

#include "content/screens/theme/skins.h"

namespace theme {

ScrollMark::ScrollMark(ScrollView& list, ScrollView::Direction direction)
    : list(list), direction(direction), image(Wear(Self(), skins::Gloss(), QuietColor.WithAlpha(0.55f))) {
    image.Disable();
}

void ScrollMark::OnLateUpdate() {
    constexpr float Thickness = 6;
    const float seen = list->GetWidget().Size()[direction];
    const float whole = Widget::Of(list->Content()).Size()[direction];
    image.SetEnabled(whole > seen);
    // This also keeps an empty content from being divided by below.
    if (whole <= seen) return;

    Vec2 point = anchor::BottomRight;
    Vec2 size(Thickness);
    point[direction] = list->NormalizedPosition();
    // With 300 of 900 in view the bar is 300 * 300 / 900 = 100 long, the same third of the list.
    size[direction] = seen * seen / whole;
    image.GetWidget().Pin(point, {}, size);
}

}  // namespace theme
