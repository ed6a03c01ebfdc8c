// How a body stands at one moment, for any skeleton. Each skeleton wraps the three makers in words of its own
// (`Arm`, `Wing`), and clips add those up:
//
//     const Posture guard = Arm(Both, {.forward = 40, .elbow = 110}) + Torso({.bend = 10});
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/math/vector.h"

class Object;

struct Posture {
    // Where a foot (or a paw) is, whatever the body above it does. Its leg is bent to reach.
    struct Foothold {
        // From where it rests. Empty to keep the spot of ground, and the heading, of the key before.
        std::optional<Vec3> offset;
        // Euler degrees in the model's space. It rolls over its toe or its heel, so pitch never sinks it.
        Vec3 turn;
    };

    // Euler degrees.
    static Posture Turn(const std::string& bone, Vec3 degrees) { return {.turns{{bone, degrees}}}; }
    static Posture Shift(const std::string& bone, Vec3 offset) { return {.shifts{{bone, offset}}}; }
    static Posture Place(const std::string& foot, Foothold hold) { return {.footholds{{foot, hold}}}; }

    // Turns and shifts add up; a later foothold replaces an earlier one.
    Posture operator+(const Posture& other) const;
    // More or less of its turns and shifts.
    Posture operator*(float amount) const;
    // Left for right.
    Posture Mirrored() const;
    // Turns the bones of a model that has no animator, for a portrait.
    void TurnBonesOf(Object& model) const;

    // By bone.
    std::map<std::string, Vec3> turns;
    std::map<std::string, Vec3> shifts;
    std::map<std::string, Foothold> footholds;
};

namespace poses {

enum Side { Right, Left, Both };

// Words are written once, for the right side.
Posture OnSide(Side side, const Posture& right);

}  // namespace poses
