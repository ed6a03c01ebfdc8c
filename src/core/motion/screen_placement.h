// Interface elements placed from the world or from other elements: the tutorial's pointer that follows a
// control, a marker on a world object's screen point, a panel that slides home when shown, and a canvas
// drawn through its own camera.
#pragma once

#include "platform/scene/component.h"

class Camera;
class Canvas;
class IndicatorTarget;

// The tutorial's pointer, kept on the control that it points out, with the spotlight on it.
class setRectTransformPosition : public Component {
public:
    // The first one; a later one removes itself.
    static inline Ref<setRectTransformPosition> instance;

    Ref<Object> moveableTrans;
    Ref<Object> movedTrans;
    // The off-screen mark that the pointer is about.
    Ref<IndicatorTarget> TargetObject;

    void setMovedTransformObj(Object& rect) { movedTrans = rect; }
    // Points out the off-screen mark: it is told so, and the pointer shows.
    void show_tut();
    // Once, with no mask.
    void setPositionOfRectTransform();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { movedTrans = nullptr; }
};

class SetPositionWorldToScreenPoint : public Component {
public:
    Ref<Camera> cam;
    Ref<Object> refObject;
    // Its own when unset.
    Ref<Object> m_rect;

    void AdjustPosition();

private:
    void OnCreate() override { AdjustPosition(); }
};

// Slides its local height back to 0 when shown, also while the game is paused.
class ResetRectTransformLocalPositionOnEnable : public Component {
public:
    Ref<Object> m_RectTransform;

private:
    void OnCreate() override { m_RectTransform = Self(); }
    void OnEnable() override;
};

class setCameraRender : public Component {
public:
    Ref<Canvas> mCanvas;

private:
    void OnEnable() override;
};
