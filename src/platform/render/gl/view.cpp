/*
 * Gathers a camera's matrix, place, light and haze on construction; `Apply` then hands them to the
 * GLSL in `ViewInputs`. The program must already be in use, since uniforms go to the current one.
 */
#include "platform/render/gl/view.h"

namespace gl {

// `low` falls from 1 at the horizon to 0 at a height of 1 / 3.6, about 0.28, and holds back the
// glare as it nears 1. Repeated squaring makes `nearSun` a fourth power, for a wide glow, and
// `halo` a thirty-second, for a tight one.
const char* const ViewInputs = R"(
uniform mat4 worldToClip;
uniform vec3 eye, toSun;
uniform vec4 zenith, middle, horizon, sunGlow;
uniform vec4 sunlight, lightFromAbove, lightFromBelow;
uniform vec4 hazePlane;

// At the horizon and below it is one colour all round, so that haze is right on ground triangles of any size.
vec3 SkyColor(vec3 direction) {
    float height = max(direction.y, 0.0);
    float low = 1.0 - min(height * 3.6, 1.0);
    vec3 gradient = mix(mix(middle.rgb, zenith.rgb, smoothstep(0.1, 0.75, height)), horizon.rgb, low * low);
    float nearSun = max(dot(direction, toSun), 0.0);
    nearSun *= nearSun;
    nearSun *= nearSun;
    float halo = nearSun * nearSun;
    halo *= halo;
    halo *= halo;
    vec3 glare = sunGlow.rgb * sunGlow.a * 0.5 * (nearSun + halo) * (1.0 - low);
    return gradient + glare * (1.0 - gradient);
}
)";

View::View(const Camera& camera)
    : worldToClip(camera.WorldToClip()), eye(camera.Self().WorldPose()), inScenesLight(!camera.OwnSky) {
    const Ref<Atmosphere> atmosphere = Atmosphere::Find();
    if (camera.OwnSky) {
        sky = *camera.OwnSky;
        // Leaves `haze` empty and `ambient` as it began, so the scene's own do not touch this sky.
        return;
    }
    if (atmosphere) {
        sky = atmosphere->Sky;
        ambient = atmosphere->Ambient;
    }
    // A map seen from far above would be all haze.
    if (camera.Orthographic) return;
    haze = atmosphere ? atmosphere->Haze : Haze();
    // Haze is full by the far clip, or things would be cut off there while still showing.
    haze->end = std::min(haze->end, camera.FarClip);
}

void View::Apply(Program& program) const {
    program.Set("worldToClip", worldToClip);
    program.Set("eye", eye.position);
    program.Set("toSun", Normalized(sky.sunDirection));
    program.Set("zenith", sky.zenith);
    program.Set("middle", sky.middle);
    program.Set("horizon", sky.horizon);
    program.Set("sunGlow", sky.sunGlow);
    program.Set("sunlight", sky.sunlight * ambient);
    program.Set("lightFromAbove", sky.lightFromAbove * ambient);
    program.Set("lightFromBelow", sky.lightFromBelow * ambient);
    if (haze) {
        const Vec3 forward = eye.rotation * axis::Forward;
        // At least 1, so that equal ends do not divide by zero. With haze from 100 to 300, a point
        // 200 ahead gets (200 - 100) / 200 = 0.5 from the plane.
        const float depth = std::max(haze->end - haze->start, 1.f);
        program.Set("hazePlane", Vec4(forward, -Dot(forward, eye.position) - haze->start) / depth);
    }
}

}  // namespace gl
