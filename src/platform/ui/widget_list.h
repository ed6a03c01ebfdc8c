// The widgets that show at this moment, placed and in drawing order. Drawing, touches and the driver's
// listing each make one when they need it, so a frame with none of them lays nothing out; a hidden branch is
// never entered. It holds plain pointers: do not keep it across a call into the game.
#pragma once

#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/ui/drawing/stencil.h"
#include "platform/ui/widget.h"

class OverlayWriter;

struct PlacedWidget {
    Object* object = nullptr;
    const Widget* widget = nullptr;  // a plain object has none
    WidgetFrame frame;

    // Its own alone.
    bool paints = false;
    bool blocks = false;
    float drawnScale = 1;

    // Inherited by its children.
    Color tint;
    bool touchable = true;
    std::shared_ptr<const Stencil> stencil;

    bool ShowsAt(Vec2 screenPoint) const {
        return frame.Contains(screenPoint) && (!stencil || stencil->Lets(screenPoint));
    }
};

class WidgetList {
public:
    // Only a picture shows the shrinking of a pressed control; it would move the edge from under a finger.
    enum class Use { Drawing, Touching };

    // Every canvas on the screen.
    explicit WidgetList(Use use);
    WidgetList(Object& root, const WidgetFrame& frame);

    const std::vector<PlacedWidget>& All() const { return all; }
    void Draw(OverlayWriter& writer) const;

private:
    void Add(PlacedWidget placed);

    Use use = Use::Drawing;
    std::vector<PlacedWidget> all;
};
