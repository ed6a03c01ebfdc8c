/*
 * Notes the time and the lifetime whenever the object is enabled, then derives the drawn scale and
 * alpha from the age alone.
 */
#include "content/screens/theme/entrance.h"

#include "gameplay/components/deactive_delay_cash.h"
#include "platform/base/time.h"
#include "platform/ui/widget_list.h"

namespace theme {
namespace {

constexpr float PopSeconds = 0.14f;
constexpr float FadeSeconds = 0.25f;
constexpr float FirstScale = 0.9f;
// Not 0, at which a widget cannot be touched.
constexpr float FirstAlpha = 0.4f;

}  // namespace

void Entrance::OnEnable() {
    shownAt = Time::RealNow();
    const Ref<DeactiveDelayCash> lifetime = Get<DeactiveDelayCash>();
    staysFor = lifetime ? lifetime->LifeTime : Infinity;
}

void Entrance::Affect(PlacedWidget& placed) const {
    const float arrived = std::sin(Clamp01(Age() / PopSeconds) * Pi / 2);
    placed.drawnScale *= Lerp(FirstScale, 1, arrived);
    // With a lifetime of 2 seconds the last factor starts to drop at 1.75 and reaches 0 at 2.
    // Without one it stays 1.
    placed.tint.a *= Lerp(FirstAlpha, 1, arrived) * Clamp01((staysFor - Age()) / FadeSeconds);
}

float Entrance::Age() const { return static_cast<float>(Time::RealNow() - shownAt); }

}  // namespace theme
