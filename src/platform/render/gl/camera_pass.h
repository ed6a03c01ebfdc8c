// Draws what one camera sees into whatever is bound, for `Graphics`: opaque things, the sky in the gaps that
// they leave, then blended things.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl/sky_pass.h"
#include "platform/render/gl/sun_shadows.h"
#include "platform/render/gl/surface_shader.h"

namespace gl {

class CameraPass {
public:
    CameraPass(Device& device, const SunShadows& shadows)
        : device(device), shadows(shadows), skyPass(device) {}

    void Draw(const Camera& camera);

private:
    struct Shader {
        explicit Shader(SurfaceFeatures features) : program(MakeSurfaceShader(features)) {}
        Program program;
        bool knowsView = false;
    };

    void Draw(const DrawCall& call, const DrawList& list, const View& view);
    Program& Use(SurfaceFeatures features, const View& view);

    Device& device;
    const SunShadows& shadows;
    SkyPass skyPass;
    std::map<SurfaceFeatures, Shader> shaders;
    Geometry loose;
};

}  // namespace gl
