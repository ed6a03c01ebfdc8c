// The base of the components that give a widget its looks and its behaviour. Adding one to an object that has
// no widget adds that too.
#pragma once

#include "platform/math/color.h"
#include "platform/ui/widget.h"

class OverlayWriter;
struct PlacedWidget;

class WidgetPart : public EngineComponent {
public:
    Widget& GetWidget() const { return *widget; }

protected:
    WidgetPart() : widget(Widget::Of(Self())) { widget->parts.emplace_back(this); }

private:
    friend class WidgetList;

    // Changes how the widget is shown or touched; its children inherit the change.
    virtual void Affect(PlacedWidget&) const {}
    // `size` is the widget's, and the writer takes its local points.
    virtual void Draw(OverlayWriter&, Vec2 /*size*/) const {}

    Ref<Widget> widget;
};
