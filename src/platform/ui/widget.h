// A rectangle on a canvas, anchored to its parent's. Images, texts and controls sit on one; content places it
// and rules move it.
//
//     AddWidget(hud, "Coins").Pin(anchor::TopRight, {-24, -24}, {200, 48}).Add<Text>("0");
//     AddWidget(panel, "Picture").Stretch(16).Add<Image>(sprite);
//
// Until it is placed it fills its parent, and so does an object that has none. Later siblings are drawn over
// earlier ones. Lengths are canvas units, with y up.
//
// The object's local position is the widget's offset from its anchor, and its scale and roll apply about the
// pivot, so tweens and animators of the *local* pose work on widgets. The object's world position means
// nothing: use `ScreenPosition`, and `Keep::LocalPose` for a new parent. Nothing is cached, so every answer
// is right at once, shown or hidden.
#pragma once

#include "platform/scene/object.h"
#include "platform/ui/anchor.h"
#include "platform/ui/widget_frame.h"

class CanvasRoot;
class Layout;
class WidgetPart;

class Widget : public EngineComponent {
public:
    // The object's widget, which is added if it has none.
    static Widget& Of(Object& object) { return object.GetOrAdd<Widget>(); }
    Widget();

    // Puts that point of its own on the same point of its parent, `offset` away. A width or a height of
    // `Infinity` fills the parent that way.
    Widget& Pin(Vec2 point, Vec2 offset, Vec2 size);
    Widget& Stretch(Margins inset = {});
    // A bar along a whole side: `anchor::Top`, `Bottom`, `Left` or `Right`.
    Widget& Dock(Vec2 side, float thickness, Margins inset = {});
    // Fills a share of its parent: `{{0, 0}, {0.5f, 1}}` is the left half.
    Widget& Span(Rect fractions, Margins inset = {});
    // Fills the whole canvas, whatever its parent and its own pose: a backdrop.
    Widget& CoverCanvas();

    // Short for `Self().Add`, to end a chain.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Self().Add<T>(std::forward<Args>(args)...);
    }

    Vec2 Size() const;
    // From now on it has this size, and no longer stretches. The pivot stays where it is.
    Widget& SetSize(Vec2 size);
    // The same, but where it stretches it goes on growing and shrinking with its parent.
    Widget& SetSizeKeepingAnchors(Vec2 size);
    // The point of its own, as fractions, that it is placed by and that it turns and scales about.
    Vec2 Pivot() const { return pivot; }
    Widget& SetPivot(Vec2 fractions);
    Vec2 Offset() const { return Self().LocalPosition(); }
    Widget& SetOffset(Vec2 offset);

    // Of the pivot, in screen points.
    Vec2 ScreenPosition() const;
    Widget& SetScreenPosition(Vec2 screenPoint);
    Rect ScreenRect() const { return Frame().OnScreen(); }
    // For a widget that is not turned.
    Widget& SetScreenRect(Rect screenRect);
    // In its own units, from its centre.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    WidgetFrame Frame() const { return FrameOf(Self()); }
    static WidgetFrame FrameOf(const Object& object);

    void OnDisable() override;

private:
    friend class CanvasRoot;
    friend class Layout;
    friend class WidgetList;
    friend class WidgetPart;

    // `slot` is the room that the parent gives: all of itself, or a cell of its layout.
    static WidgetFrame SlotOf(const Object& object);
    static WidgetFrame FrameIn(const WidgetFrame& slot, const Object& object, const Widget* widget);
    Vec2 SpannedIn(Vec2 slotSize) const;
    Vec2 SizeIn(Vec2 slotSize) const;
    Vec2 AnchorIn(Vec2 slotSize) const;

    Rect anchors{{0, 0}, {1, 1}};  // fractions of the slot, inside the margins
    Margins margins;
    Vec2 fixedSize;  // on top of what lies between the anchors
    Vec2 pivot = anchor::Center;
    bool coversCanvas = false;

    Ref<CanvasRoot> root;
    Ref<Layout> layout;
    std::vector<Ref<WidgetPart>> parts;
};

// A new child object with a widget on it.
Widget& AddWidget(Object& parent, std::string name);
Widget& AddHiddenWidget(Object& parent, std::string name);
