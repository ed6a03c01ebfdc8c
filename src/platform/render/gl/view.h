// One camera's place and light, as the shaders take them.
#pragma once

#include <optional>

#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/gl/program.h"

namespace gl {

// Gives a vertex shader the uniforms that `View::Apply` sets, and `SkyColor` of a direction. Haze takes that
// same colour, which is how far things melt into the sky.
extern const char* const ViewInputs;

struct View {
    explicit View(const Camera& camera);
    void Apply(Program& program) const;

    Mat4 worldToClip;
    Pose eye;
    bool inScenesLight;
    Sky sky;
    Color ambient;
    std::optional<Haze> haze;
};

}  // namespace gl
