// The training yard's set: a walled square of practice ground among a few low buildings, with a running
// track, a short road loop, a sparring ring and a row of jump towers, under the city's afternoon light. It
// holds no rules; the lessons place the hero and the practice models at its spots.
//
//     const TrainingYard yard = BuildTrainingYard();
//     step.PlayerPositions = yard.StepSpots[step];
#pragma once

#include <array>

#include "platform/base/ref.h"
#include "platform/math/vector.h"

class Object;

struct TrainingYard {
    static constexpr int Steps = 28;
    // The set's root.
    Ref<Object> root;
    // Where the practice models stand for each lesson, and the way they face: an empty marker object each.
    std::array<Ref<Object>, Steps> StepSpots;
    // Where the hero starts, and the way it faces.
    Vec3 heroStart;
    float heroYaw = 0;
    // Practice targets that the fire, beam and smash lessons aim at: stands of their own, no rules on them.
    std::array<Vec3, 4> targetSpots;
    // Where a parked car or two and a few practice dummies stand for the attacks to break.
    std::array<Vec3, 3> carSpots;
    std::array<Vec3, 4> dummySpots;
    // Viewpoints of the closing tour, one for each stop, looking at a station-like prop of the yard.
    std::array<Vec3, 3> tourFrom, tourAt;
};

TrainingYard BuildTrainingYard();
