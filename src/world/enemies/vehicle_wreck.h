// What the flying enemies and the enemy vehicles do alike when they are wrecked: a blast that throws the
// body, and a body material that turns to the wreck's and back.
#pragma once

#include "platform/base/ref.h"
#include "platform/render/material.h"

class Model;
class Object;

namespace vehicle_wreck {

inline constexpr float BlastForce = 199999;
inline constexpr float BlastRadius = 11;
// A wreck is put back this long after its death.
inline constexpr float ResetDelay = 3;

// Throws the body on `vehicle`, from its own place.
void Blast(Object& vehicle);
void Paint(const Ref<Model>& body, const MaterialPtr& material);

}  // namespace vehicle_wreck
