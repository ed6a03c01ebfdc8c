/*
 * Turns keys into knots once, then finds the value at a time by searching for the two knots around
 * it. A loop is closed by repeating its first key one lap later, so the seam is a stretch like the
 * others. Slopes stay zero except on smooth tracks, which makes the eased curve the smooth one
 * without its slope term.
 */
#include "platform/animation/track.h"

#include "platform/base/log.h"

namespace {

bool AreInOrder(const ClipKeys<Vec3>& keys) {
    // Equal times are refused too, because the slopes and `Between` divide by the gap between
    // neighbours.
    return !keys.empty() && keys.front().time >= 0 && keys.back().time <= 1 &&
           std::ranges::adjacent_find(keys, std::greater_equal(), &ClipKey<Vec3>::time) == keys.end();
}

// The harmonic mean, or level at a turning point: neither lets the curve overshoot.
Vec3 SlopeBetween(Vec3 before, Vec3 after) {
    Vec3 slope(0);
    for (int i = 0; i < 3; ++i) {
        // The test for equal signs also keeps the sum from being zero. Slopes of 1 and 3 give 1.5.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

}  // namespace

Track::Track(const ClipKeys<Vec3>& keys, Interpolation interpolation, bool loops)
    : interpolation(interpolation), loops(loops) {
    if (!AreInOrder(keys)) {
        Log::Error("a track needs keys at rising fractions of its clip, within 0..1");
        // One level knot remains, as reading a track relies on there being at least one.
        knots.push_back({0, keys.empty() ? Vec3(0) : keys.front().value, Vec3(0)});
        return;
    }
    for (const auto& [time, value] : keys) knots.push_back({time, value, Vec3(0)});
    if (keys.size() == 1) return;
    const float lapEnd = keys.front().time + 1;
    // Keys at 0.2 and 0.7 get a knot at 1.2, and a time of 0.1 is later read as 1.1. Keys at both
    // 0 and 1 already fill the lap and get none.
    if (loops && keys.back().time < lapEnd) knots.push_back({lapEnd, keys.front().value, Vec3(0)});
    if (interpolation == Interpolation::Smooth) FitSlopes();
}

void Track::FitSlopes() {
    const auto chord = [&](size_t from) {
        return (knots[from + 1].value - knots[from].value) / (knots[from + 1].time - knots[from].time);
    };
    const size_t last = knots.size() - 1;
    for (size_t i = 1; i < last; ++i) knots[i].slope = SlopeBetween(chord(i - 1), chord(i));
    // Both ends share a slope across the seam: a wheel keyed 0 and 360 gets 360 at each, so it
    // does not slow down there.
    if (loops) knots.front().slope = knots.back().slope = SlopeBetween(chord(last - 1), chord(0));
}

Vec3 Track::operator()(float time) const {
    if (time < knots.front().time) {
        if (!loops) return knots.front().value;
        time += 1;
    }
    for (size_t next = 1; next < knots.size(); ++next) {
        if (time < knots[next].time) return Between(knots[next - 1], knots[next], time);
    }
    return knots.back().value;
}

Vec3 Track::Between(const Knot& from, const Knot& to, float time) const {
    if (interpolation == Interpolation::Step) return from.value;
    const float span = to.time - from.time;
    const float done = (time - from.time) / span;
    if (interpolation == Interpolation::Linear) return Lerp(from.value, to.value, done);
    const float left = 1 - done;
    // The slope term is zero at both knots, so the keys are met exactly; `span` scales slopes per
    // clip to this stretch.
    return Lerp(from.value, to.value, SmoothStep(done)) +
           (from.slope * left - to.slope * done) * (span * done * left);
}
