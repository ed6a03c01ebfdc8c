// Bends posed bones towards the goals of one frame. For `Animator`.
#pragma once

#include <array>
#include <optional>

#include "platform/animation/ik_goals.h"
#include "platform/animation/posing/bone_finder.h"

namespace animation {

class IkSolver {
public:
    void Set(Limb limb, const IkGoal& goal) { goals[static_cast<size_t>(limb)] = goal; }
    void Set(const Gaze& wanted) { gaze = wanted; }

    // Uses up the goals.
    void Solve(const Object& root, BoneFinder& finder);
    // Comes before the next pose: a bone that no clip touches would otherwise keep its bend.
    void Undo();

private:
    struct Bent {
        Ref<Object> bone;
        Quat localRotation;
    };

    void Look(const Gaze& wanted, const Object& root, BoneFinder& finder);
    void Reach(const IkGoal& goal, Object& end, Vec3 naturalBend);
    void Remember(Object& bone) { bent.push_back({bone, bone.LocalRotation()}); }

    std::array<std::optional<IkGoal>, 4> goals;
    std::optional<Gaze> gaze;
    std::vector<Bent> bent;
};

}  // namespace animation
