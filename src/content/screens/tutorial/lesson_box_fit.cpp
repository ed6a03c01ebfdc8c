/*
 * Recomputes the box's height late in each frame from the measured words, ignoring differences of
 * up to half a unit.
 */
#include "content/screens/tutorial/lesson_box_fit.h"

#include "platform/ui/text.h"
#include "platform/ui/widget.h"

void LessonBoxFit::OnLateUpdate() {
    if (!words) return;
    Widget& box = Widget::Of(Self());
    const float height = around + words->Extent().y;
    if (std::abs(box.Size().y - height) > 0.5f) box.SetSize({box.Size().x, height});
}
