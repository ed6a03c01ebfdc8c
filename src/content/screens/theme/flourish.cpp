/*
 * Changes a placed widget's frame and alpha by a look computed from the seconds since its start,
 * which is set anew on enabling only for `Since::Shown`.
 */
#include "content/screens/theme/flourish.h"

#include "platform/base/time.h"
#include "platform/sequence/ease.h"
#include "platform/ui/widget_list.h"

namespace theme {

void Flourish::OnEnable() {
    if (since == Since::Shown) startedAt = Time::RealNow();
}

void Flourish::Affect(PlacedWidget& placed) const {
    const Look look = lookAt(static_cast<float>(Time::RealNow() - startedAt));
    WidgetFrame& frame = placed.frame;
    const Vec2 pivot = frame.size * GetWidget().Pivot();
    const Vec2 pivotOnScreen = frame.ToScreen(pivot + look.shift);
    const Vec2 right{std::cos(Radians(look.turn)), std::sin(Radians(look.turn))};
    const glm::mat2 axes = glm::mat2(frame.xAxis, frame.yAxis) *
                           glm::mat2(right * look.scale.x, Vec2(-right.y, right.x) * look.scale.y);
    // Stepping back from the shifted pivot along the new axes keeps that point fixed while the
    // rest turns and scales around it.
    frame = {pivotOnScreen - axes * pivot, axes[0], axes[1], frame.size};
    placed.tint.a *= Clamp01(look.alpha);
}

void PopIn(Object& object, float delay) {
    constexpr float PopSeconds = 0.4f;
    object.Add<Flourish>([delay](float seconds) {
        const float progress = Clamp01((seconds - delay) / PopSeconds);
        // Invisible until the delay is over, then fully opaque after a third of the pop, about
        // 0.13 seconds.
        return Look{.scale = Vec2(Eased(Ease::Overshoot, progress)), .alpha = 3 * progress};
    });
}

}  // namespace theme
