/*
 * Builds a program for one mix of features by putting `#define` lines before shared shader text.
 * The vertex shader places and lights each vertex and finds the sky's colour for haze; the
 * fragment shader combines the results. With shadows on, sunlight travels apart from the other
 * light, so that the map can hold it back pixel by pixel.
 */
#include "platform/render/gl/surface_shader.h"

#include <fmt/core.h>

#include "platform/render/gl/view.h"
#include "platform/render/skeleton.h"

namespace gl {
namespace {

// Both stages compile this same text, with VARYING as `out` in one and `in` in the other, so their
// lists cannot differ.
constexpr const char* Varyings = R"(
VARYING vec4 paint;
#if TEXTURED || PARTIAL
VARYING vec2 place;
#endif
#if SHADOWED
VARYING vec3 sunPaint;  // what the sun adds where it reaches
VARYING vec3 inShadowMap;
#endif
#if HAZY
// Its amount is linear in the world and clamped only for each pixel, which is exact on triangles of any size.
VARYING vec4 haze;
#endif
)";

// A placement is three rows, so bone 2 starts at row 6. The rows become the columns of
// `placement`, hence the vector on the left of the product. `sunPaint` and `inShadowMap` are
// written only under LIT, so SHADOWED needs LIT too.
constexpr const char* VertexShader = R"(
uniform vec4 placementRows[3 * (BONES == 1 ? MOST_BONES : 1)];
uniform vec4 tint;
uniform vec2 textureOffset;
uniform mat4 worldToShadowMap;
uniform float shadowClearance;

void main() {
    int row = BONES == 1 ? 3 * int(bone) : 0;
    mat3x4 placement = mat3x4(placementRows[row], placementRows[row + 1], placementRows[row + 2]);
    vec4 world = vec4(vec4(position, 1) * placement, 1);
    gl_Position = worldToClip * world;

    paint = color * tint;
#if LIT
    vec3 facing = vec4(normal, 0) * placement;
    facing *= inversesqrt(max(dot(facing, facing), 1e-12));
    vec3 light = mix(lightFromBelow.rgb, lightFromAbove.rgb, facing.y * 0.5 + 0.5);
    // The sky is a little brighter to one side of the sun, which tells two shaded walls apart.
    light *= 1.0 + 0.11 * (facing.z * toSun.x - facing.x * toSun.z);
    // Bowed, so that a low sun can warm the ground without burning out the faces turned full towards it.
    float caught = max(dot(facing, toSun), 0.0);
    vec3 sun = sunlight.rgb * caught * (1.6 - 0.6 * caught);
#if SHADOWED
    sunPaint = paint.rgb * sun * (1.0 - glow);
    inShadowMap = (worldToShadowMap * (world + vec4(facing * shadowClearance, 0))).xyz;
#else
    light += sun;
#endif
    paint.rgb *= mix(light, vec3(1), glow);
#endif
#if TEXTURED || PARTIAL
    place = uv + textureOffset;
#endif
#if HAZY
    haze = vec4(SkyColor(normalize(world.xyz - eye)), dot(hazePlane, world));
#endif
})";

// Flash and haze are scaled by the pixel's final alpha, so they add nothing where a blended
// surface is wholly transparent. An additive surface fades to black instead, as the haze's colour
// would be added to what lies behind. Squaring turns a haze amount of 0.5 into 0.25.
constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform float cutOff;
uniform vec4 flash;
out vec4 pixel;

void main() {
#if PARTIAL
    if (place.x > cutOff) discard;
#endif
    pixel = paint;
#if SHADOWED
    pixel.rgb += sunPaint * texture(shadowMap, inShadowMap);
#endif
#if BLENDED
    pixel.rgb *= pixel.a;
#endif
#if TEXTURED
    pixel *= texture(picture, place);
#endif
#if !BLENDED
    pixel.a = 1.0;
#endif
    pixel.rgb = mix(pixel.rgb, flash.rgb * pixel.a, flash.a);
#if HAZY
    float amount = clamp(haze.a, 0.0, 1.0);
    amount *= amount;
    pixel.rgb = mix(pixel.rgb, ADDITIVE == 1 ? vec3(0) : haze.rgb * pixel.a, amount);
#endif
})";

}  // namespace

Program MakeSurfaceShader(SurfaceFeatures features) {
    // Held as `int`, so that the flags print as 0 and 1, which `#if` can take, and not as true and
    // false.
    const std::pair<const char*, int> definitions[] = {
        {"MOST_BONES", Skeleton::MostBones}, {"BONES", features.bones},     {"LIT", features.lit},
        {"TEXTURED", features.textured},     {"HAZY", features.hazy},       {"PARTIAL", features.partial},
        {"SHADOWED", features.shadowed},     {"BLENDED", features.blended}, {"ADDITIVE", features.additive},
    };
    std::string shared;
    for (const auto& [name, value] : definitions) shared += fmt::format("#define {} {}\n", name, value);
    shared += Varyings;
    return {"#define VARYING out\n" + shared + ViewInputs + VertexShader,
            "#define VARYING in\n" + shared + FragmentShader};
}

}  // namespace gl
