/*
 * Walks the shown objects from the top down and records each one's frame, tint, touchability and
 * stencil, parents before children. Frames are passed down the walk, so no widget has to climb to
 * its canvas as Widget::FrameOf does; both share FrameIn and must agree on the cells.
 */
#include "platform/ui/widget_list.h"

#include "platform/ui/canvas.h"
#include "platform/ui/drawing/overlay_writer.h"
#include "platform/ui/layout.h"
#include "platform/ui/widget_part.h"

WidgetList::WidgetList(Use use) : use(use) {
    for (const Canvas* canvas : Canvas::Showing()) {
        Add({&canvas->Self(), canvas->Get<Widget>().Ptr(), canvas->RootFrame()});
    }
}

WidgetList::WidgetList(Object& root, const WidgetFrame& frame) {
    Add({&root, root.Get<Widget>().Ptr(), frame});
}

void WidgetList::Draw(OverlayWriter& writer) const {
    for (const PlacedWidget& placed : all) {
        // Entries start with `paints` false and only a widget's own parts are handed the entry, so
        // one that paints has a widget.
        if (!placed.paints || !writer.Begin(placed.frame, placed.tint, placed.stencil.get())) continue;
        for (const Ref<WidgetPart>& part : placed.widget->parts) {
            if (part && part->IsEnabled()) part->Draw(writer, placed.frame.size);
        }
    }
}

void WidgetList::Add(PlacedWidget placed) {
    std::vector<Rect> cells;
    if (const Widget* widget = placed.widget) {
        for (const Ref<WidgetPart>& part : widget->parts) {
            if (part && part->IsEnabled()) part->Affect(placed);
        }
        if (widget->layout && widget->layout->IsEnabled()) cells = widget->layout->Cells(placed.frame.size);
    }
    // Tint is inherited, so a fully clear widget drops its whole branch, for touches as well.
    if (placed.tint.a <= 0) return;
    // Scales the axes and leaves `size` alone, so the cells measured above still fit and the
    // children shrink along.
    if (use == Use::Drawing) placed.frame = placed.frame.ScaledAboutCenter(placed.drawnScale);
    all.push_back(placed);

    const std::vector<Object*>& children = placed.object->Children();
    for (size_t i = 0; i < children.size(); ++i) {
        Object& child = *children[i];
        if (!child.IsShown()) continue;
        const Widget* widget = child.Get<Widget>().Ptr();
        // A nested canvas takes its frame from its own root, not from this slot.
        if (widget && widget->root) continue;
        // The index counts hidden children too, which keeps it equal to the sibling index that
        // SlotOf uses.
        const WidgetFrame slot = cells.empty() ? placed.frame : placed.frame.Part(cells[i]);
        Add({.object = &child,
             .widget = widget,
             .frame = Widget::FrameIn(slot, child, widget),
             .tint = placed.tint,
             .touchable = placed.touchable,
             .stencil = placed.stencil});
    }
}
