// The boss of the secret mode walks out onto the street: a short cut scene with its own shots and voice.
// `ScrectModCutScenSys` shows it; its end calls back through `done`.
#pragma once

#include <functional>

#include "platform/base/ref.h"

class Object;
struct NightStreet;

// Hidden; showing it plays it once from the start.
Object& AddBossArrival(Object& parent, const NightStreet& street, std::function<void()> done);
