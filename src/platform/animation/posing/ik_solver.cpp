#include "platform/animation/posing/ik_solver.h"

#include <utility>

#include "platform/animation/bone_names.h"

namespace animation {
namespace {

struct LimbBuild {
    NameId end;
    Vec3 naturalBend;  // where the middle joint goes, along the upper bone's axes
};

// In the order of `Limb`.
constexpr std::array<LimbBuild, 4> Limbs{{{bones::LeftHand, {0, 0, -1}},
                                          {bones::RightHand, {0, 0, -1}},
                                          {bones::LeftFoot, axis::Forward},
                                          {bones::RightFoot, axis::Forward}}};

// As a share of the limb's length: enough to decide for a straight limb, too little to sway a bent one.
constexpr float BendNudge = 0.01f;

void TurnBy(Object& bone, Quat turn) { bone.SetRotation(turn * bone.Rotation()); }

void Aim(Object& bone, const Object& child, Vec3 point) {
    TurnBy(bone, FromToRotation(child.Position() - bone.Position(), point - bone.Position()));
}

void Bend(Object& upper, Object& lower, const Object& end, const IkGoal& goal, Vec3 naturalBend) {
    const Vec3 base = upper.Position();
    const float upperLength = Distance(base, lower.Position());
    const float lowerLength = Distance(lower.Position(), end.Position());
    const Vec3 animated = end.Position() - base;
    const Vec3 wanted = Lerp(animated, goal.pose.position - base, goal.positionWeight);
    const Vec3 direction = Normalized(wanted);
    if (direction == Vec3(0)) return;

    // Swings the limb as it is posed on to the line to the goal, then twists it about that line for the hint.
    const Vec3 nudge = upper.DirectionToWorld(naturalBend) * (BendNudge * (upperLength + lowerLength));
    const Vec3 animatedSide = Normalized(ProjectOnPlane(lower.Position() - base + nudge, animated));
    Quat swing = FromToRotation(animated, direction);
    const float twist =
        SignedAngle(swing * animatedSide, ProjectOnPlane(goal.hint - base, direction), direction);
    swing = AngleAxis(twist * Clamp01(goal.hintWeight) * Clamp01(goal.positionWeight), direction) * swing;
    TurnBy(upper, swing);

    // The middle joint is the corner of a triangle whose three sides are known.
    const float span = Clamp(Length(wanted), std::abs(upperLength - lowerLength), upperLength + lowerLength);
    const float along = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    const float aside = std::sqrt(std::max(upperLength * upperLength - along * along, 0.f));
    Aim(upper, lower, base + direction * along + swing * animatedSide * aside);
    Aim(lower, end, base + direction * span);
}

}  // namespace

void IkSolver::Solve(const Object& root, BoneFinder& finder) {
    // The gaze comes first, because turning the body moves the shoulders.
    if (const auto wanted = std::exchange(gaze, {})) Look(*wanted, root, finder);
    for (size_t limb = 0; limb < goals.size(); ++limb) {
        const auto goal = std::exchange(goals[limb], {});
        const Ref<Object> end = goal ? finder.Find(Limbs[limb].end) : nullptr;
        if (end) Reach(*goal, *end, Limbs[limb].naturalBend);
    }
}

void IkSolver::Undo() {
    for (; !bent.empty(); bent.pop_back()) {
        if (bent.back().bone) bent.back().bone->SetLocalRotation(bent.back().localRotation);
    }
}

void IkSolver::Look(const Gaze& wanted, const Object& root, BoneFinder& finder) {
    const Ref<Object> head = wanted.weight > 0 ? finder.Find(bones::Head) : nullptr;
    if (!head) return;
    const auto turnFromHead = [&] {
        const Vec3 angles = EulerAngles(LookRotation(root.DirectionToLocal(wanted.point - head->Position())));
        return glm::clamp(Vec3(DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), 0), -wanted.mostDegrees,
                          wanted.mostDegrees);
    };
    // The body's turn is added to its animation, so it keeps its lean; the head's replaces its own.
    if (const Ref<Object> chest = wanted.bodyWeight > 0 ? finder.Find(bones::Chest) : nullptr) {
        Remember(*chest);
        const Quat turn = Euler(turnFromHead() * Clamp01(wanted.weight * wanted.bodyWeight));
        TurnBy(*chest, root.Rotation() * turn * Inverse(root.Rotation()));
    }
    Remember(*head);
    const Quat facing = root.Rotation() * Euler(turnFromHead());
    head->SetRotation(Slerp(head->Rotation(), facing, wanted.weight * wanted.headWeight));
}

void IkSolver::Reach(const IkGoal& goal, Object& end, Vec3 naturalBend) {
    Object& lower = *end.Parent();
    Object& upper = *lower.Parent();
    for (Object* bone : {&upper, &lower, &end}) Remember(*bone);
    if (goal.positionWeight > 0) Bend(upper, lower, end, goal, naturalBend);
    if (goal.rotationWeight > 0)
        end.SetRotation(Slerp(end.Rotation(), goal.pose.rotation, goal.rotationWeight));
}

}  // namespace animation
