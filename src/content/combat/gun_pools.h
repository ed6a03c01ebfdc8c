// The pools that the hero's guns fire from: tracers of the hit-scan guns, the rockets, the trails of flying
// bullets and the rockets' blasts. Each copy is only its looks and, for a rocket, its body; the components
// that fly them, and blow the rocket up, come from `rules`, so that this layer names no rule.
//
//     std::vector<Zorvik::Pool> pools = GunPools({.tracer = AddTracerRule, .rocket = AddRocketRule});
#pragma once

#include <vector>

#include "core/pools/pool.h"

namespace gun_pools {

inline constexpr const char* Tracer = "Tracer";
inline constexpr const char* Rocket = "Rpg";
inline constexpr const char* BulletTrail = "bullet_Trail";
inline constexpr const char* Explosion = "explosion";

// Enough for two seconds of the double barrel's pellets, the most tracers that any gun has in the air.
inline constexpr int TracerBudget = 48;
// A rocket every 1.2 s, each for up to 8 s.
inline constexpr int RocketBudget = 7;
inline constexpr int BulletTrailBudget = 12;
inline constexpr int ExplosionBudget = 4;

// Rockets fly straight: their body has no gravity, and this is the rocket's length and width.
inline constexpr float RocketRadius = .06f;

// What each pool's copy gets after its looks. An empty one adds nothing.
struct Rules {
    Template tracer;
    Template rocket;
    Template bulletTrail;
    Template explosion;
};

}  // namespace gun_pools

std::vector<Zorvik::Pool> GunPools(const gun_pools::Rules& rules = {});
