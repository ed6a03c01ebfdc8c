#include "platform/render/effects/trail_renderer.h"

#include "platform/base/per_run.h"
#include "platform/base/time.h"

namespace {

// Smaller moves than this, in metres, would only make the streak jitter.
constexpr float LeastStep = 0.03f;

Roster<TrailRenderer>& Trails() { return PerRun<Roster<TrailRenderer>>(); }

}  // namespace

void TrailRenderer::Clear() {
    marks.clear();
    lastPoint.reset();
}

void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    Trails().Add(*this);
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    Trails().Remove(*this);
    Clear();
}

void TrailRenderer::AdvanceAll() {
    if (Time::Delta() > 0) Trails().ForEach([](TrailRenderer& trail) { trail.Advance(); });
}

void TrailRenderer::Advance() {
    // One that has run out is kept while the next has not, so that the end fades instead of jumping.
    while (marks.size() > 1 && Age(marks[marks.size() - 2]) >= 1) marks.pop_back();
    if (marks.size() == 1) marks.clear();

    if (!lastPoint) lastPoint = Position();
    if (Distance(Position(), *lastPoint) < LeastStep) return;
    if (marks.empty()) marks.push_front({*lastPoint, Time::Now() - Time::Delta()});
    marks.push_front({Position(), Time::Now()});
    lastPoint = Position();
}

float TrailRenderer::Age(const Mark& mark) const {
    return Lifetime > 0 ? Clamp01(static_cast<float>(Time::Now() - mark.time) / Lifetime) : 1;
}

Ribbon TrailRenderer::Lay() const {
    Ribbon ribbon(Style);
    for (const Mark& mark : marks) ribbon.Add(mark.point, Age(mark));
    return ribbon;
}
