/*
 * Works out where a widget lies by climbing to the canvas: FrameOf asks SlotOf for the room the
 * parent gives, which asks for the parent's own frame, until a canvas root or an object without a
 * parent ends the climb. FrameIn then applies anchors, margins, pivot and local pose within that
 * slot. The placing methods only store these values, and all but CoverCanvas go through Span,
 * which resets what an earlier placing left behind.
 */
#include "platform/ui/widget.h"

#include "platform/base/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/touch/touch_router.h"

namespace {

WidgetFrame CanvasFrameOf(const Object& object) {
    const Ref<CanvasRoot> canvas = object.GetInParents<CanvasRoot>();
    return canvas ? canvas->RootFrame() : Canvas::ScreenFrame();
}

}  // namespace

Widget::Widget() {
    if (Get<Widget>()) Log::Error("{}: got a second widget; use Widget::Of", Self().Path());
}

Widget& Widget::Pin(Vec2 point, Vec2 offset, Vec2 size) {
    // Each axis is chosen by itself. With point {0.5, 1} and size {Infinity, 48} the anchors run
    // from {0, 1} to {1, 1} and the fixed size is {0, 48}.
    const glm::bvec2 fills = glm::isinf(size);
    Span({glm::mix(point, Vec2(0), fills), glm::mix(point, Vec2(1), fills)});
    fixedSize = glm::mix(size, Vec2(0), fills);
    return SetPivot(point).SetOffset(offset);
}

Widget& Widget::Stretch(Margins inset) { return Span({anchor::BottomLeft, anchor::TopRight}, inset); }

Widget& Widget::Dock(Vec2 side, float thickness, Margins inset) {
    // 1 on the axis where the side is centred, which is the one the bar runs along, and 0 across
    // it. The side {0.5, 1} gives {1, 0}, so the thickness goes to the height, and the pivot on
    // the side makes the bar grow inwards.
    const Vec2 along = glm::equal(side, anchor::Center);
    Span(Rect::Around(side, along), inset);
    fixedSize = (1.f - along) * thickness;
    return SetPivot(side);
}

Widget& Widget::Span(Rect fractions, Margins inset) {
    anchors = fractions;
    margins = inset;
    // Clears the fixed size, so callers that want one set it after this call.
    fixedSize = {};
    coversCanvas = false;
    return *this;
}

Widget& Widget::CoverCanvas() {
    coversCanvas = true;
    return *this;
}

Vec2 Widget::Size() const { return Frame().size; }

Widget& Widget::SetSize(Vec2 size) {
    // The anchors close on the point that AnchorIn already used, so the pivot does not move. The
    // margins are passed on because that point is measured inside them.
    const Vec2 point = PointOf(anchors, pivot);
    Span({point, point}, margins);
    fixedSize = size;
    return *this;
}

Widget& Widget::SetSizeKeepingAnchors(Vec2 size) {
    // May be negative: 300 in a slot of 400 that it spans stores -100, and when the slot grows to
    // 500 the widget becomes 400.
    fixedSize = size - SpannedIn(SlotOf(Self()).size);
    return *this;
}

Widget& Widget::SetPivot(Vec2 fractions) {
    pivot = fractions;
    return *this;
}

Widget& Widget::SetOffset(Vec2 offset) {
    Self().SetLocalPosition({offset, 0});
    return *this;
}

Vec2 Widget::ScreenPosition() const {
    const WidgetFrame frame = Frame();
    return frame.ToScreen(frame.size * pivot);
}

Widget& Widget::SetScreenPosition(Vec2 screenPoint) {
    const WidgetFrame slot = SlotOf(Self());
    // Undoes the position step of FrameIn. A flat slot cannot be inverted, so the widget then
    // stays where it is.
    return slot.IsFlat() ? *this : SetOffset(slot.ToLocal(screenPoint) - AnchorIn(slot.size));
}

Widget& Widget::SetScreenRect(Rect screenRect) {
    const WidgetFrame frame = Frame();
    if (frame.IsFlat()) return *this;
    SetSize(screenRect.Size() / Vec2(Length(frame.xAxis), Length(frame.yAxis)));
    // The position is the pivot's, not the centre's, so it moves by the distance between the two
    // centres, measured after the new size is in place.
    return SetScreenPosition(ScreenPosition() + screenRect.Center() - ScreenRect().Center());
}

Vec2 Widget::ScreenToLocal(Vec2 screenPoint) const {
    const WidgetFrame frame = Frame();
    return frame.ToLocal(screenPoint) - frame.size / 2.f;
}

WidgetFrame Widget::FrameOf(const Object& object) {
    const Widget* widget = object.Get<Widget>().Ptr();
    return widget && widget->root ? widget->root->RootFrame() : FrameIn(SlotOf(object), object, widget);
}

void Widget::OnDisable() { touch_router::ReleaseFingersOn(Self()); }

WidgetFrame Widget::SlotOf(const Object& object) {
    const Ref<Object> parent = object.Parent();
    if (!parent) return Canvas::ScreenFrame();
    const WidgetFrame frame = FrameOf(*parent);
    const Ref<Layout> layout = parent->Get<Layout>();
    if (!layout || !layout->IsEnabled()) return frame;
    // Relies on the layout giving a cell for each child in sibling order.
    return frame.Part(layout->Cells(frame.size)[object.SiblingIndex()]);
}

WidgetFrame Widget::FrameIn(const WidgetFrame& slot, const Object& object, const Widget* widget) {
    if (widget && widget->coversCanvas) return CanvasFrameOf(object);
    // An object without a widget fills its slot and turns about its centre, like a widget with the
    // default values.
    const Vec2 size = widget ? widget->SizeIn(slot.size) : slot.size;
    const Vec2 anchorPoint = widget ? widget->AnchorIn(slot.size) : slot.size / 2.f;
    const Vec2 pivotPoint = size * (widget ? widget->pivot : anchor::Center);

    const glm::mat3 turn = glm::mat3_cast(object.LocalRotation());
    const Vec3 scale = object.LocalScale();
    // Only the x and y of the turned axes are kept, so a turn of 60 degrees about the y axis shows
    // the widget at half its width. Scale lives in the axes; `size` stays in local units.
    const glm::mat2 axes =
        glm::mat2(slot.xAxis, slot.yAxis) * glm::mat2(Vec2(turn[0]) * scale.x, Vec2(turn[1]) * scale.y);
    const Vec2 position = slot.ToScreen(anchorPoint + Vec2(object.LocalPosition()));
    return {position - axes * pivotPoint, axes[0], axes[1], size};
}

// Margins come off before the share is taken: a slot of 400 with 20 on both sides gives its left
// half (400 - 40) * 0.5 = 180.
Vec2 Widget::SpannedIn(Vec2 slotSize) const { return (slotSize - margins.Total()) * anchors.Size(); }

Vec2 Widget::SizeIn(Vec2 slotSize) const {
    const Vec2 size = glm::max(SpannedIn(slotSize) + fixedSize, 0.f);
    return layout && layout->IsEnabled() ? layout->Fitted(size) : size;
}

Vec2 Widget::AnchorIn(Vec2 slotSize) const {
    // In that same example a centred pivot lies at 20 + 0.25 * 360 = 110, the middle of 20 to 200.
    return PointOf(margins.Inside({{}, slotSize}), PointOf(anchors, pivot));
}

Widget& AddWidget(Object& parent, std::string name) { return parent.AddChild(std::move(name)).Add<Widget>(); }

Widget& AddHiddenWidget(Object& parent, std::string name) {
    return parent.AddHiddenChild(std::move(name)).Add<Widget>();
}
