/*
 * Combines postures bone by bone through sums, scaling and mirroring, from which OnSide makes the
 * left and two-sided forms of a pose written for the right. A bone that a posture doesn't name
 * counts as unturned and unshifted.
 */
#include "content/clips/kit/posture.h"

#include "content/models/kit/paired_bones.h"
#include "platform/scene/object.h"

namespace {
constexpr Vec3 MirrorOffset{-1, 1, 1};
// Reflection in x keeps pitch and reverses yaw and roll: {10, 20, 5} becomes {10, -20, -5}.
constexpr Vec3 MirrorTurn{1, -1, -1};
}  // namespace

Posture Posture::operator+(const Posture& other) const {
    Posture sum = *this;
    for (const auto& [bone, turn] : other.turns) sum.turns[bone] += turn;
    for (const auto& [bone, shift] : other.shifts) sum.shifts[bone] += shift;
    // The right-hand operand wins, so the order of a sum matters for footholds.
    for (const auto& [bone, hold] : other.footholds) sum.footholds[bone] = hold;
    return sum;
}

Posture Posture::operator*(float amount) const {
    // Footholds come through unscaled: half a posture still places its feet in full.
    Posture scaled = *this;
    for (auto& [bone, turn] : scaled.turns) turn *= amount;
    for (auto& [bone, shift] : scaled.shifts) shift *= amount;
    return scaled;
}

Posture Posture::Mirrored() const {
    Posture mirrored;
    for (const auto& [bone, turn] : turns) mirrored.turns[OppositeBone(bone)] = turn * MirrorTurn;
    for (const auto& [bone, shift] : shifts) mirrored.shifts[OppositeBone(bone)] = shift * MirrorOffset;
    for (auto [bone, hold] : footholds) {
        if (hold.offset) *hold.offset *= MirrorOffset;
        mirrored.footholds[OppositeBone(bone)] = {hold.offset, hold.turn * MirrorTurn};
    }
    return mirrored;
}

void Posture::TurnBonesOf(Object& model) const {
    for (const auto& [bone, turn] : turns) model.Find(bone)->SetLocalEuler(turn);
}

Posture poses::OnSide(Side side, const Posture& right) {
    if (side == Right) return right;
    // With Both, a bone that is its own opposite would get twice the pitch and no yaw or roll.
    return side == Left ? right.Mirrored() : right + right.Mirrored();
}
