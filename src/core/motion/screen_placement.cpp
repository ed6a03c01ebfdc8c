/*
 * Puts interface elements at the screen position of a control or a world object and straightens
 * them. The tutorial's pointer does this every frame while both it and its control are active, and
 * then hands its own frame to the mask. The other pieces act once, when they are created, enabled
 * or called.
 */
#include "core/motion/screen_placement.h"

#include "gameplay/guides/tutorial_mask.h"
#include "gameplay/hud/indicator.h"
#include "platform/render/camera.h"
#include "platform/scene/spawn.h"
#include "platform/sequence/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"

namespace {

constexpr float SlideHome = .5f;

void PlaceOn(Object& pointer, const Object& control) {
    Widget::Of(pointer).SetScreenPosition(Widget::FrameOf(control).OnScreen().Center());
    pointer.SetRotation(NoRotation);
}

}  // namespace

void setRectTransformPosition::OnCreate() {
    // A duplicate returns before it can take over the static reference, so callers keep reaching
    // the first one.
    if (instance && instance.Ptr() != this) {
        Destroy(*this);
        return;
    }
    instance = this;
}

void setRectTransformPosition::OnUpdate() {
    // When the control is hidden or unset, the pointer stays where it was last placed and the mask
    // is not updated.
    if (!movedTrans || !movedTrans->IsActive() || !moveableTrans || !moveableTrans->IsActive()) return;
    PlaceOn(*moveableTrans, *movedTrans);
    if (TutorialMaskScript::instance)
        TutorialMaskScript::instance->EnableMaskOnlyTransform(Widget::Of(*moveableTrans));
}

// Shows the pointer without placing it. It follows a control only once movedTrans is set, and
// disabling this component clears that again.
void setRectTransformPosition::show_tut() {
    if (TargetObject) TargetObject->indicatorTutorialPlay = true;
    if (moveableTrans) moveableTrans->Show();
}

void setRectTransformPosition::setPositionOfRectTransform() {
    if (movedTrans && moveableTrans) PlaceOn(*moveableTrans, *movedTrans);
}

void SetPositionWorldToScreenPoint::AdjustPosition() {
    if (!m_rect) m_rect = Self();
    if (!cam || !refObject) return;
    // Only x and y are used; the depth is dropped.
    const Vec3 screen = cam->WorldToScreen(refObject->Position());
    Widget::Of(*m_rect).SetScreenPosition({screen.x, screen.y});
    m_rect->SetRotation(NoRotation);
}

void ResetRectTransformLocalPositionOnEnable::OnEnable() {
    if (m_RectTransform) Tweens::MoveLocalY(*m_RectTransform, 0, SlideHome).InRealTime();
}

void setCameraRender::OnEnable() {
    if (mCanvas) mCanvas->ThroughCamera = Get<Camera>();
}
