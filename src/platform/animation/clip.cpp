/*
 * Builds a clip through chained setters and works out how far it has moved its root. Every
 * property setter ends in Set, which keeps one track for each pair of target and property, while
 * root motion stays apart in travel and turn. Playback passes in a time that keeps rising, which
 * Phase folds into 0..1.
 */
#include "platform/animation/clip.h"

#include "platform/base/log.h"

namespace {

// Puts a bool or a number into x, so that all tracks can hold Vec3 keys: true becomes (1, 0, 0).
template <class Value>
ClipKeys<Vec3> Widened(const ClipKeys<Value>& keys) {
    ClipKeys<Vec3> wide;
    for (const auto& [time, value] : keys) wide.push_back({time, Vec3(value, 0, 0)});
    return wide;
}

}  // namespace

Clip::Clip(float seconds, bool loops) : seconds(seconds), loops(loops) {
    // Written so that a NaN length fails the test as well and is replaced by 1.
    if (seconds > 0) return;
    Log::Error("a clip cannot last {} seconds", seconds);
    this->seconds = 1;
}

Clip& Clip::Rotate(std::string target, const ClipKeys<Vec3>& degrees, Interpolation how) {
    return Set(std::move(target), Property::Rotation, degrees, how);
}

Clip& Clip::Move(std::string target, const ClipKeys<Vec3>& offsets, Interpolation how) {
    return Set(std::move(target), Property::Position, offsets, how);
}

Clip& Clip::Scale(std::string target, const ClipKeys<Vec3>& factors, Interpolation how) {
    return Set(std::move(target), Property::Scale, factors, how);
}

Clip& Clip::Activate(std::string target, const ClipKeys<bool>& shown) {
    return Set(std::move(target), Property::Active, Widened(shown), Interpolation::Step);
}

Clip& Clip::Drive(std::string name, const ClipKeys<float>& values, Interpolation how) {
    return Set(std::move(name), Property::Value, Widened(values), how);
}

Clip& Clip::Set(std::string target, Property property, const ClipKeys<Vec3>& keys, Interpolation how) {
    // The old track goes first, while target is still intact; the next statement moves it away.
    std::erase_if(tracks,
                  [&](const PropertyTrack& old) { return old.property == property && old.target == target; });
    tracks.push_back({std::move(target), property, Track(keys, how, loops)});
    return *this;
}

Clip& Clip::TravelAlong(const ClipKeys<Vec3>& metres, Interpolation how) {
    // Not looped even in a looping clip, because a lap's end should differ from its start.
    // StrideBetween adds the laps.
    travel.emplace(metres, how, false);
    return *this;
}

Clip& Clip::Turn(float degrees) {
    turn = degrees;
    return *this;
}

Clip& Clip::Raise(float time, std::string name, EventArgument argument) {
    if (time != Clamp01(time)) Log::Error("event '{}' at {} lies outside its clip's 0..1", name, time);
    // Events at the same time keep the order in which they were added.
    const auto place = std::ranges::upper_bound(events, time, {}, &TimedEvent::time);
    events.insert(place, {time, std::move(name), std::move(argument)});
    return *this;
}

float Clip::Phase(double time) const {
    // At 2.25 a looping clip is at 0.25, and one that plays once stays at 1.
    return Clamp01(static_cast<float>(loops ? time - std::floor(time) : time));
}

Clip::Stride Clip::StrideBetween(double from, double to) const {
    if (!travel && turn == 0) return {};
    // Counts the lap boundaries crossed. A loop that turns 90 degrees, taken from 0.75 to 1.25,
    // gives 90 * (1 + 0.25 - 0.75) = 45.
    const float laps = loops ? static_cast<float>(std::floor(to) - std::floor(from)) : 0;
    Stride stride{.turn = turn * (laps + Phase(to) - Phase(from))};
    if (travel) {
        const Track& at = *travel;
        stride.travel = (at(1) - at(0)) * laps + at(Phase(to)) - at(Phase(from));
    }
    return stride;
}
