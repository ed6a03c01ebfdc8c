#include "platform/render/gl/sky_pass.h"

#include "platform/base/time.h"
#include "platform/render/sky_meshes.h"

namespace gl {
namespace {

constexpr double CloudDegreesPerSecond = 0.25;

// A vertex is a direction. It shows the sky's own colour there, covered by its own as far as its glow says.
constexpr const char* VertexShader = R"(
uniform mat4 directionToClip, turn;
out vec4 paint;
void main() {
    vec3 direction = normalize(mat3(turn) * position);
    vec4 clip = directionToClip * vec4(direction, 0);
    gl_Position = vec4(clip.xy, clip.w * 0.9999999, clip.w);
    paint = vec4(mix(SkyColor(direction), color.rgb, glow), 1) * color.a;
})";

constexpr const char* FragmentShader = R"(
in vec4 paint;
out vec4 pixel;
void main() { pixel = paint; })";

// Always in perspective: parallel rays would all meet the same spot of the sky.
Mat4 DirectionToClip(const Camera& camera) {
    const float zoom = 1 / std::tan(Radians(camera.FieldOfView) / 2);
    const Mat4 lens({zoom / camera.Aspect(), 0, 0, 0}, {0, zoom, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0});
    return lens * glm::mat4_cast(Inverse(camera.Self().Rotation()));
}

}  // namespace

SkyPass::SkyPass(Device& device)
    : device(device),
      program(std::string(ViewInputs) + VertexShader, FragmentShader),
      dome(sky_meshes::Dome()) {}

void SkyPass::Draw(const Camera& camera, const View& view) {
    if (shown != view.sky) {
        shown = view.sky;
        sunAndStars = sky_meshes::SunAndStars(view.sky);
        clouds = sky_meshes::Clouds(view.sky);
    }
    program.Use();
    view.Apply(program);
    program.Set("directionToClip", DirectionToClip(camera));
    glDisable(GL_CULL_FACE);

    SetBlend(Blend::Opaque);
    DrawLayer(dome, Mat4(1));
    SetBlend(Blend::Alpha);
    DrawLayer(sunAndStars, Mat4(1));
    const float drift = std::fmod(Time::Now() * CloudDegreesPerSecond, 360);
    DrawLayer(clouds, glm::mat4_cast(AngleAxis(drift, axis::Up)));
}

void SkyPass::DrawLayer(const MeshPtr& mesh, const Mat4& turn) {
    program.Set("turn", turn);
    device.DrawMesh(mesh);
}

}  // namespace gl
