/*
 * Finds the pairs that are near enough to matter and lets each pair meet once, adding up a
 * sidestep and a push out of overlap for both. Nobody is moved here, and no decision reads those
 * sums, so one meeting does not sway the next. Both sums must be zero on entry.
 */
#include "platform/navigation/crowd/avoidance.h"

namespace {

// Seconds.
constexpr float Foresight = 1;
constexpr float QuickestSidestep = 0.25f;
// Metres.
constexpr float Berth = 0.15f;
constexpr float HeadOn = 0.01f;

// How far from its middle it cares about others.
float Horizon(const CrowdMember& member) {
    // Two horizons together span both radii, the berth and a second of closing speed, which is as
    // far as `Sidestep` looks, so the sweep misses no pair that it would act on.
    return member.radius + Berth + Foresight * std::max(Length(member.wanted), Length(member.velocity));
}

bool IsUnderWay(const CrowdMember& member) { return member.wanted != Vec3(0); }

void Sidestep(CrowdMember& member, const CrowdMember& other, Vec3 offset) {
    const Vec3 closing = member.wanted - other.velocity;
    const float approach = Dot(offset, closing);
    // One who comes from behind is left to do the avoiding. A positive approach also means that
    // `closing` is not zero, so the divisions below hold.
    if (!IsUnderWay(member) || approach <= 0 || Dot(offset, member.wanted) <= 0) return;
    const float room = member.radius + other.radius + Berth;
    const float time = approach / SquaredLength(closing);
    const Vec3 miss = offset - closing * time;
    if (SquaredLength(miss) >= room * room) return;
    const float gap = Length(offset) - room;
    if (gap > member.wayLeft || gap > Foresight * Length(closing)) return;
    // Head on, both keep to their right.
    const Vec3 side = Length(miss) > HeadOn ? -miss : Cross(axis::Up, closing);
    // Two of radius 0.4 m, 3 m apart and walking at each other at 1.5 m/s, have room 0.95, gap
    // 2.05 and no miss, so each is turned right at 0.95 / (2.05 / 3) = 1.39 m/s. The gap is
    // negative once they are within the berth, where the lower limit on time takes over.
    member.sidestep +=
        Normalized(side) * (room - Length(miss)) / std::max(gap / Length(closing), QuickestSidestep);
}

// One that stands is not shoved by one that walks.
void Separate(CrowdMember& a, CrowdMember& b, Vec3 offset) {
    const float room = a.radius + b.radius;
    if (SquaredLength(offset) >= room * room) return;
    const float depth = room - Length(offset);
    const Vec3 apart = (Length(offset) > HeadOn ? Normalized(offset) : axis::Right) * depth;
    // A walker takes the whole push from one that stands; two of a kind split it.
    const float shareOfA = IsUnderWay(a) == IsUnderWay(b) ? 0.5f : IsUnderWay(a);
    a.overlap -= apart * shareOfA;
    b.overlap += apart * (1 - shareOfA);
}

void Meet(CrowdMember& a, CrowdMember& b) {
    if (a.feet.y > b.feet.y + b.height || b.feet.y > a.feet.y + a.height) return;
    if ((a.squeezing || b.squeezing) && Dot(a.wanted, b.wanted) < 0) return;
    const Vec3 offset = Flat(b.feet - a.feet);
    Sidestep(a, b, offset);
    Sidestep(b, a, -offset);
    Separate(a, b, offset);
}

}  // namespace

// A sweep from west to east, so that only those near each other are compared.
void Avoid(std::span<CrowdMember> members) {
    struct Entry {
        CrowdMember* member;
        float horizon;
        float West() const { return member->feet.x - horizon; }
        float East() const { return member->feet.x + horizon; }
    };
    std::vector<Entry> entries;
    entries.reserve(members.size());
    for (CrowdMember& member : members) entries.push_back({&member, Horizon(member)});
    std::ranges::stable_sort(entries, {}, &Entry::West);

    for (auto a = entries.begin(); a != entries.end(); ++a) {
        // Sorted by west edge, so the first one out of reach ends the search for `a`.
        for (auto b = std::next(a); b != entries.end() && b->West() < a->East(); ++b) {
            if (std::abs(a->member->feet.z - b->member->feet.z) < a->horizon + b->horizon)
                Meet(*a->member, *b->member);
        }
    }
}
