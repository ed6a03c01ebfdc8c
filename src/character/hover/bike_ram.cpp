/*
 * Enter and stay contacts share one path, so a target already touching the nose is rammed once the
 * bike is fast enough. `lately` holds the recent hits.
 */
#include "character/hover/bike_ram.h"

#include <algorithm>

#include "character/hover/vehicle_movement.h"
#include "combat/routing/damage_routes.h"
#include "platform/base/time.h"
#include "platform/physics/collider.h"

void BikeRam::Ram(Collider& other) {
    if (!drive || drive->speed < minRamSpeed) return;
    const double now = Time::Now();
    // Drops vanished targets and old hits: after a hit at 10.0 s, contact at 10.5 is ignored and
    // at 11.2 counts again.
    std::erase_if(lately, [&](const auto& hit) { return !hit.first || now - hit.second > rehitTime; });
    Object& target = other.Self();
    if (std::ranges::any_of(lately, [&](const auto& hit) { return hit.first.Ptr() == &target; })) return;
    const routing::Blow blow{.router = routing::Router::Kick, .amount = damage, .kickStrength = push};
    if (!routing::Route(target, blow)) return;
    lately.emplace_back(target, now);
    OnRam.Raise();
}
