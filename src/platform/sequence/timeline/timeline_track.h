// One strand of a timeline: something whose state depends on the time alone, so that seeking just works.
// `Timeline` makes the usual ones and takes any other; the director calls them.
#pragma once

class TimelineTrack {
public:
    virtual ~TimelineTrack() = default;

    // Puts everything as it should be at `time`, which may have jumped either way.
    virtual void Evaluate(float time) = 0;
    // Play is over, at its end or cut short: let go of whatever is still held. May come twice running.
    virtual void Release() {}
};
