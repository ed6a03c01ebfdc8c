// A switch that is on during some stretches of a timeline. For `Timeline` only.
#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/event.h"
#include "platform/sequence/timeline/timeline_track.h"

class SpanTrack : public TimelineTrack {
public:
    // Without an `initial` state, the first evaluation always announces the one that it finds.
    explicit SpanTrack(std::optional<bool> initial) : on(initial) {}

    void AddSpan(float from, float to) { spans.push_back({from, to}); }

    void Evaluate(float time) override {
        Switch(std::ranges::any_of(spans, [&](Span span) { return span.from <= time && time < span.to; }));
    }
    void Release() override { Switch(false); }

    Event<> OnBegin;
    Event<> OnEnd;

private:
    struct Span {
        float from;
        float to;
    };

    void Switch(bool wanted) {
        if (std::exchange(on, wanted) != wanted) (wanted ? OnBegin : OnEnd).Raise();
    }

    std::vector<Span> spans;
    std::optional<bool> on;
};
