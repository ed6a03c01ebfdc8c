#include "platform/animation/machine/playback.h"

#include <utility>

namespace animation {
namespace {

// 1 on the clip's own point, falling to 0 on the way to any other. Along a line that is plain interpolation
// between neighbours, so it serves blends of one parameter and of two.
float Influence(const PlacedClip& own, const std::vector<PlacedClip>& clips, Vec2 point) {
    float influence = 1;
    for (const PlacedClip& other : clips) {
        if (&other == &own) continue;
        const Vec2 way = other.at - own.at;
        influence = std::min(influence, 1 - Dot(point - own.at, way) / SquaredLength(way));
    }
    return std::max(influence, 0.f);
}

}  // namespace

Playback::Playback(const AnimatorController& controller, size_t stateIndex, float startAt, float fadeSeconds)
    : state(&controller.states[stateIndex]),
      stateIndex(stateIndex),
      time(startAt),
      previousTime(startAt),
      fadeSeconds(fadeSeconds) {}

void Playback::Advance(float seconds, const Parameters& parameters) {
    inFirstStep = !std::exchange(advanced, true);
    age += std::abs(seconds);
    if (state->clips.size() > 1) Weigh(parameters);

    const double laps = seconds * LapsPerSecond(parameters);
    // A clip that plays once turns back from its end, however long it has waited there.
    const bool rewinds = laps < 0 && !state->loops;
    if (rewinds && time > 1) time = 1;
    previousTime = time;
    time = rewinds ? std::max(time + laps, 0.0) : time + laps;
}

void Playback::Weigh(const Parameters& parameters) {
    const Vec2 point(state->blendX ? parameters[*state->blendX] : 0,
                     state->blendY ? parameters[*state->blendY] : 0);
    float sum = 0;
    for (size_t i = 0; i < state->clips.size(); ++i) {
        sum += weights[i] = Influence(state->clips[i], state->clips, point);
    }
    for (float& weight : weights) weight /= sum;
}

float Playback::LapsPerSecond(const Parameters& parameters) const {
    float rate = state->clips.empty() ? 1 : 0;
    for (size_t i = 0; i < state->clips.size(); ++i) rate += weights[i] / state->clips[i].clip->Seconds();
    return rate * state->speed * (state->speedParameter ? parameters[*state->speedParameter] : 1);
}

void Playback::NoteEvents(Notices& notices) const {
    if (state->clips.empty()) return;
    const PlacedClip& heaviest = state->clips[std::ranges::max_element(weights) - weights.begin()];
    const std::vector<Clip::TimedEvent>& events = heaviest.clip->Events();
    if (events.empty()) return;

    const size_t first = notices.size();
    const auto [from, to] = std::minmax(previousTime, time);
    const bool loops = heaviest.clip->Loops();
    // Going backwards onto the seam passes the end of the lap before, too.
    const double firstLap = loops ? std::floor(from) - (time < previousTime) : 0;
    const double lastLap = loops ? std::floor(to) : 0;
    for (double lap = firstLap; lap <= lastLap; ++lap) {
        for (size_t i = 0; i < events.size(); ++i) {
            if (!Passed(lap + events[i].time)) continue;
            notices.push_back({Notice::Kind::Event, heaviest.events[i], 0, &events[i].argument});
        }
    }
    if (time < previousTime) std::reverse(notices.begin() + first, notices.end());
}

// A step includes its end and leaves out its start, so no moment falls in two. Only the first has both.
bool Playback::Passed(double moment) const {
    if (moment == previousTime) return inFirstStep;
    return std::min(previousTime, time) <= moment && moment <= std::max(previousTime, time);
}

Clip::Stride Playback::Stride() const {
    Clip::Stride sum;
    for (size_t i = 0; i < state->clips.size(); ++i) {
        if (weights[i] == 0) continue;
        const Clip::Stride stride = state->clips[i].clip->StrideBetween(previousTime, time);
        sum.travel += stride.travel * weights[i];
        sum.turn += stride.turn * weights[i];
    }
    return sum;
}

}  // namespace animation
