// The root of a tree of widgets on the screen. Content gives each screen or overlay one.
//
// Its units are pixels of a 1280x720 screen. It is scaled so that this much always fits, and is larger one
// way on a screen of another shape: 1280x960 at 4:3, 1680x720 at 21:9. Widgets keep to the edge that they are
// anchored to. A canvas inside another is a root of its own, and inherits nothing but being hidden.
#pragma once

#include "platform/ui/widget.h"

class Camera;

// What canvases on the screen and in the world have in common.
class CanvasRoot {
public:
    virtual WidgetFrame RootFrame() const = 0;

protected:
    ~CanvasRoot() = default;
    void BecomeRootOf(Component& self) { Widget::Of(self.Self()).root = {this, self.Life()}; }
};

class Canvas : public EngineComponent, public CanvasRoot {
public:
    static constexpr Vec2 ReferenceSize{1280, 720};

    explicit Canvas(int order = 0);

    // A higher one is drawn over a lower one, and touched first; of two equal ones, that built later.
    int Order;
    // When set, the canvas fills that camera's part of the screen, and shows only while the camera does.
    Ref<Camera> ThroughCamera;

    WidgetFrame RootFrame() const override;
    // The whole screen; its `Scale()` is the pixels to a canvas unit.
    static WidgetFrame ScreenFrame();
    // Those that show, the lowest first.
    static std::vector<const Canvas*> Showing();

    void OnEnable() override;
    void OnDisable() override;
};
