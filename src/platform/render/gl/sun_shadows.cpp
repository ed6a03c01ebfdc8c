#include "platform/render/gl/sun_shadows.h"

#include "platform/render/atmosphere.h"
#include "platform/render/quality.h"
#include "platform/scene/object.h"

namespace gl {
namespace {

// Each way. At 3072 the edges were a little sharper, for 10 MB more.
constexpr int MostTexels = 2048;
constexpr float FinestTexel = 0.08f;
// Round the casters, so that the map's edge, which goes on for ever, is free of them.
constexpr float Border = 2;
// A surface is looked up this many texels off itself, or it would shade itself in stripes.
constexpr float Clearance = 1.3f;
// The sine of the lowest sun that casts shadows; they would grow without end.
constexpr float LowestSun = 0.15f;
// A software driver keeps the memory that it needed for its longest queue, and a whole city makes a long one.
constexpr int MostQueuedTriangles = 40'000;
constexpr int TextureUnit = 1;

constexpr const char* VertexShader = R"(
uniform mat4 modelToMap;
void main() { gl_Position = vec4((modelToMap * vec4(position, 1)).xyz * 2.0 - 1.0, 1); })";

Vec3 SceneSun() {
    const Ref<Atmosphere> atmosphere = Atmosphere::Find();
    return Normalized(atmosphere ? atmosphere->Sky.sunDirection : Sky().sunDirection);
}

}  // namespace

SunShadows::SunShadows(Device& device) : device(device), program(VertexShader, "void main() {}") {}

void SunShadows::Update() {
    const Vec3 sun = SceneSun();
    std::vector<Ref<const Model>> present;
    if (Quality::Level() > Quality::Low && sun.y >= LowestSun) present = Model::ShadowCasters();
    if (present == casters && sun == toSun) return;

    casters = std::move(present);
    toSun = sun;
    map.reset();
    if (casters.empty()) return;
    Fit();
    Bake();
}

void SunShadows::Apply(Program& surface) const {
    surface.Set("shadowMap", TextureUnit);
    surface.Set("worldToShadowMap", worldToMap);
    surface.Set("shadowClearance", Clearance * texelSize);
}

void SunShadows::Fit() {
    // To where the point's beam lands, and how far down the beam it is.
    const Mat4 alongBeams({1, 0, 0, 0}, {-toSun.x / toSun.y, -toSun.z / toSun.y, -1, 0}, {0, 1, 0, 0},
                          {0, 0, 0, 1});
    Bounds reach;
    for (const Ref<const Model>& caster : casters)
        reach.Include(caster->WorldBounds().Transformed(alongBeams));
    reach = Bounds::Around(reach.Center(), reach.Size() + 2 * Border);

    texelSize = std::max(std::max(reach.Size().x, reach.Size().y) / MostTexels, FinestTexel);
    size = glm::round(Vec2(reach.Size()) / texelSize);
    worldToMap = Compose(-reach.min / reach.Size(), NoRotation, 1.f / reach.Size()) * alongBeams;
}

// The map stays bound to its own unit, which nothing else uses.
void SunShadows::Bake() {
    glActiveTexture(GL_TEXTURE0 + TextureUnit);
    glBindTexture(GL_TEXTURE_2D, map.emplace());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
    SetSampling({});
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);

    const FramebufferName frame;
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *map, 0);
    BeginDepthTested({{0, 0}, size});
    glDisable(GL_CULL_FACE);

    program.Use();
    int queued = 0;
    for (const Ref<const Model>& caster : casters) {
        program.Set("modelToMap", worldToMap * caster->Self().WorldMatrix());
        device.DrawMesh(caster->GetMesh());
        queued += caster->GetMesh()->TriangleCount();
        if (queued < MostQueuedTriangles) continue;
        glFinish();
        queued = 0;
    }
}

}  // namespace gl
