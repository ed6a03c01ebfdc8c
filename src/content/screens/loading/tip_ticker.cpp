/*
 * Uses the age of the current tip for both its fade and the moment of the next one, while a count
 * kept per run carries the order of the tips from screen to screen.
 */
#include "content/screens/loading/tip_ticker.h"

#include "content/tips.h"
#include "platform/base/per_run.h"
#include "platform/base/time.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_list.h"

namespace {

constexpr float SecondsEach = 4.4f;
constexpr float FadeSeconds = 0.25f;

struct TipsShown {
    size_t count = 0;
};

}  // namespace

void TipTicker::OnUpdate() {
    if (Age() >= SecondsEach) ShowNext();
}

void TipTicker::Affect(PlacedWidget& placed) const {
    // Rises from 0 to 1 in the first quarter of a second and falls again in the last: at an age of
    // 4.275 the tint is at half. Past 4.4 the clamp holds it at 0.
    placed.tint.a *= Clamp01(std::min(Age(), SecondsEach - Age()) / FadeSeconds);
}

void TipTicker::ShowNext() {
    const Tip& tip = Tips[PerRun<TipsShown>().count++ % Tips.size()];
    Get<Text>()->SetText(fmt::format("<color=#FFCB38><icon={}></color>  {}", tip.icon, tip.text));
    shownAt = Time::RealNow();
}

float TipTicker::Age() const { return static_cast<float>(Time::RealNow() - shownAt); }
