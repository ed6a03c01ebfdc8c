// A piece of movement: keys on named objects, root motion and events. Content writes clips and puts them in
// the states of a controller.
//
//     Clip::Loop(0.8f).Rotate("LeftUpperLeg", {{0, {-30, 0, 0}}, {0.5f, {30, 0, 0}}})
//                     .Travel({0, 0, 1.4f}).Raise(0.25f, "RunSound")
//
// Every time is a fraction of the clip, 0..1, like the normalised time that the rules see. Targets are found
// by name among the animator's descendants, and their keys count from the rest pose, so one clip fits every
// skeleton that has those names, whatever its proportions.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/event_argument.h"
#include "platform/animation/track.h"

class Clip {
public:
    enum class Property { Rotation, Position, Scale, Active, Value };

    struct PropertyTrack {
        std::string target;
        Property property;
        Track track;
    };

    struct TimedEvent {
        float time;
        std::string name;
        EventArgument argument;
    };

    // How far the root has come: metres along its own axes, and degrees to the right.
    struct Stride {
        Vec3 travel{0};
        float turn = 0;
    };

    // As a target: the animator's own object.
    static constexpr const char* Own = "";

    // Holds its last pose when it is over.
    static Clip Once(float seconds) { return Clip(seconds, false); }
    static Clip Loop(float seconds) { return Clip(seconds, true); }

    // Tracks. A second one for the same target and property replaces the first.

    // Euler degrees on top of the rest rotation. Interpolated as numbers: 0 to 360 is a full turn.
    Clip& Rotate(std::string target, const ClipKeys<Vec3>& degrees,
                 Interpolation how = Interpolation::Smooth);
    // From the rest position, along the parent's axes.
    Clip& Move(std::string target, const ClipKeys<Vec3>& offsets, Interpolation how = Interpolation::Smooth);
    // Times the rest scale.
    Clip& Scale(std::string target, const ClipKeys<Vec3>& factors, Interpolation how = Interpolation::Smooth);
    // Shows and hides.
    Clip& Activate(std::string target, const ClipKeys<bool>& shown);
    // Any number (an alpha, a fill, a glow), which content connects with `Animator::Drive`.
    Clip& Drive(std::string name, const ClipKeys<float>& values, Interpolation how = Interpolation::Smooth);

    // Root motion, which adds up lap after lap.

    // At an even pace, this far in one lap.
    Clip& Travel(Vec3 metres) { return TravelAlong({{0, Vec3(0)}, {1, metres}}, Interpolation::Linear); }
    // Each key says how far it has come by then.
    Clip& TravelAlong(const ClipKeys<Vec3>& metres, Interpolation how = Interpolation::Smooth);
    // To the right at an even pace, this far in one lap.
    Clip& Turn(float degrees);

    // An event, which content connects with `Animator::On`.
    Clip& Raise(float time, std::string name, EventArgument argument = {});

    float Seconds() const { return seconds; }
    bool Loops() const { return loops; }
    const std::vector<PropertyTrack>& Tracks() const { return tracks; }
    // In order of time.
    const std::vector<TimedEvent>& Events() const { return events; }

    // Both take a normalised time, which goes on rising lap after lap.
    float Phase(double time) const;
    Stride StrideBetween(double from, double to) const;

private:
    Clip(float seconds, bool loops);
    Clip& Set(std::string target, Property property, const ClipKeys<Vec3>& keys, Interpolation how);

    float seconds;
    bool loops;
    std::vector<PropertyTrack> tracks;
    std::vector<TimedEvent> events;
    std::optional<Track> travel;
    float turn = 0;
};

// Lets many controllers use one copy.
using ClipPtr = std::shared_ptr<const Clip>;
