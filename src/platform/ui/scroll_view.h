// A window on a larger widget, which a drag or the wheel moves. It glides on after a flick, also while the
// game is paused, and never goes past the content's edges. A drag that starts on a button inside it scrolls,
// and the button is not clicked.
//
//     auto& list = AddWidget(panel, "Items").Add<ScrollView>(ScrollView::Vertical);
//     list.Content().Add<ColumnLayout>(8).FitsContent = true;
#pragma once

#include <optional>

#include "platform/ui/pointer.h"
#include "platform/ui/widget_part.h"

class ScrollView : public WidgetPart, public PointerHandler {
public:
    enum Direction { Horizontal, Vertical };

    explicit ScrollView(Direction direction);

    // The parent of what scrolls. It is as wide as a vertical view, or as high as a horizontal one; its
    // length comes from a layout that fits its content, or from `SetContentLength`.
    Object& Content() const { return content->Self(); }
    void SetContentLength(float length);

    // 0 shows the left or the bottom end, 1 the right or the top. It starts at the left or the top.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    // For the routing of touches.
    bool ScrollsAlong(Vec2 screenTravel) const;
    void Stop() { speed = 0; }
    void TurnWheel(float notches);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    // In canvas units from the start; the content moves left or up as they grow.
    float Scrolled() const;
    float Range() const;
    void ScrollTo(float distance);
    Vec2 Forward() const { return direction == Vertical ? Vec2(0, 1) : Vec2(-1, 0); }

    Direction direction;
    Ref<Widget> content;
    std::optional<int> finger;
    float dragged = 0;  // in this frame
    float speed = 0;    // units a second
};
