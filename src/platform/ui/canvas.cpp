/*
 * Computes the frame of a canvas from the screen or from a camera's part of it, and lists the
 * showing canvases in drawing order. The list comes from a roster that canvases join when enabled
 * and leave when disabled.
 */
#include "platform/ui/canvas.h"

#include "platform/base/per_run.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/roster.h"

namespace {

WidgetFrame FrameFilling(Rect screenRect) {
    // The smaller ratio decides, so the reference size fits both ways: 1920x1440 gives 1.5 and 2,
    // hence a scale of 1.5 and a canvas of 1280x960. The minimum of one pixel keeps the scale from
    // being zero.
    const Vec2 fit = glm::max(screenRect.Size(), 1.f) / Canvas::ReferenceSize;
    const float scale = std::min(fit.x, fit.y);
    return {screenRect.min, {scale, 0}, {0, scale}, screenRect.Size() / scale};
}

}  // namespace

Canvas::Canvas(int order) : Order(order) { BecomeRootOf(*this); }

WidgetFrame Canvas::RootFrame() const {
    return ThroughCamera ? FrameFilling(ThroughCamera->PixelRect()) : ScreenFrame();
}

WidgetFrame Canvas::ScreenFrame() { return FrameFilling({{}, Screen::Size()}); }

std::vector<const Canvas*> Canvas::Showing() {
    std::vector<const Canvas*> showing;
    PerRun<Roster<Canvas>>().ForEach([&](const Canvas& canvas) {
        if (!canvas.ThroughCamera || canvas.ThroughCamera->IsRunning()) showing.push_back(&canvas);
    });
    std::ranges::stable_sort(showing, {}, &Canvas::Order);
    return showing;
}

void Canvas::OnEnable() { PerRun<Roster<Canvas>>().Add(*this); }
void Canvas::OnDisable() { PerRun<Roster<Canvas>>().Remove(*this); }
