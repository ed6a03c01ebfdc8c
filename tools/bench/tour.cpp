/*
 * Builds the route once, as legs joined end to end in space and time, then answers for a moment by
 * finding the leg it falls in. Nothing changes after construction, so moments may be asked for in
 * any order.
 */
#include "bench/tour.h"

#include <algorithm>

#include "content/city/city_plan.h"

namespace {

constexpr float RunSpeed = 9;
constexpr float FlySpeed = 25;
constexpr float FeetAbove = .2f;
constexpr float RoofHeight = 70;

// A crossing of two roads, counted 0..8 from the west and the south; `height` above the street.
Vec3 Crossing(int east, int north, float height = FeetAbove) {
    return {city::RoadLine(east), height, city::RoadLine(north)};
}

}  // namespace

Tour::Tour() {
    // A leg of no length, so that the first `Add` has an end to start from.
    legs.push_back({city::HeroStart(), city::HeroStart(), 0, 0});
    Add(Crossing(4, 4), RunSpeed);
    Add(Crossing(4, 7), RunSpeed);
    Add(Crossing(7, 7), RunSpeed);
    Add(Crossing(7, 1), RunSpeed);
    Add(Crossing(1, 1), RunSpeed);
    Add(Crossing(1, 4), RunSpeed);
    Add(Crossing(1, 4, RoofHeight), FlySpeed);
    Add(Crossing(6, 5, RoofHeight), FlySpeed);
    Add(Crossing(2, 6, RoofHeight), FlySpeed);
    Add(Crossing(3, 3), FlySpeed);
}

void Tour::Add(Vec3 to, float speed) {
    const Leg& last = legs.back();
    // A leg of 90 at speed 9 ends 10 seconds after the one before. `last` may dangle once the
    // vector has grown.
    legs.push_back({last.to, to, last.end, last.end + Distance(last.to, to) / speed});
}

const Tour::Leg& Tour::LegAt(float seconds) const {
    // The legs are in order of time, so the first that has not ended is the one; a joint belongs
    // to the earlier leg.
    const auto leg = std::find_if(legs.begin(), legs.end(), [&](const Leg& each) { return each.end >= seconds; });
    return leg == legs.end() ? legs.back() : *leg;
}

Vec3 Tour::PositionAt(float seconds) const {
    const Leg& leg = LegAt(seconds);
    const float length = leg.end - leg.start;
    return length <= 0 ? leg.to : Lerp(leg.from, leg.to, (seconds - leg.start) / length);
}

Vec3 Tour::HeadingAt(float seconds) const {
    const Leg& leg = LegAt(seconds);
    return Normalized(Flat(leg.to - leg.from));
}
