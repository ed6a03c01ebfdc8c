// The names of the car's on-screen pedals, which `CarController` reads: hold a button of each name, or push
// an axis of it. Gas and brake, and left and right, take each other away.
//
//     theme::AddActionButton(pedals, car_pedals::Gas, {"arrow_upward", "Gas", Kind::Primary, "W"}, place);
#pragma once

namespace car_pedals {

inline constexpr const char* Gas = "CarGas";
// Brakes while the car rolls forward, and reverses once it has stopped.
inline constexpr const char* Brake = "CarBrake";
inline constexpr const char* Left = "CarSteerLeft";
inline constexpr const char* Right = "CarSteerRight";
inline constexpr const char* Boost = "CarBoost";

}  // namespace car_pedals
