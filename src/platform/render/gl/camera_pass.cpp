/*
 * Turns one camera's draw list into GL calls. Solid things go first and fill the depth buffer; the
 * sky and the blended things follow with depth writing off, so blended ones are hidden by solid
 * ones but not by each other. Shaders are made when a set of features is first needed and kept for
 * later pictures.
 */
#include "platform/render/gl/camera_pass.h"

namespace gl {
namespace {

const std::array InWorldSpace{Mat4(1)};

void Begin(const Camera& camera) {
    BeginDepthTested(camera.PixelRect());
    if (camera.Behind != Backdrop::Color) return;
    // `glClear` ignores the viewport, so without the scissor the colour would cover the rest of
    // the target too.
    SetScissor(camera.PixelRect());
    Clear(camera.Background);
    SetScissor({});
}

void Place(Program& program, std::span<const Mat4> placements) {
    std::vector<Vec4> rows;
    rows.reserve(3 * placements.size());
    for (const Mat4& placement : placements) {
        // The fourth row of a placement is always 0, 0, 0, 1, so three are sent: two placements
        // make six vectors.
        const Mat4 byRow = glm::transpose(placement);
        rows.insert(rows.end(), {byRow[0], byRow[1], byRow[2]});
    }
    program.Set("placementRows", rows);
    // Mirroring reverses the winding of triangles, so the front face is switched with it, or
    // culling would remove the wrong sides. The first placement decides for the whole call.
    const bool mirrored = glm::determinant(glm::mat3(placements[0])) < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

}  // namespace

void CameraPass::Draw(const Camera& camera) {
    const DrawList list(camera);
    const View view(camera);
    // The programs outlive the picture and still hold the last camera's view.
    for (auto& [features, shader] : shaders) shader.knowsView = false;
    loose.Fill(list.loose, GL_STREAM_DRAW);

    Begin(camera);
    for (const DrawCall& call : list.opaque) Draw(call, list, view);
    glDepthMask(false);
    if (camera.Behind == Backdrop::Sky) skyPass.Draw(camera, view);
    for (const DrawCall& call : list.blended) Draw(call, list, view);
}

void CameraPass::Draw(const DrawCall& call, const DrawList& list, const View& view) {
    const Material& material = *call.material;
    const std::span<const Mat4> placements =
        call.mesh ? std::span(list.placements).subspan(call.first, call.count) : InWorldSpace;

    Program& program = Use({.bones = placements.size() > 1,
                            .lit = material.lit,
                            .shadowed = material.lit && view.inScenesLight && shadows.Exist(),
                            .textured = material.texture != nullptr,
                            .hazy = material.fogged && view.haze,
                            .partial = material.progress < 1,
                            .blended = call.blend != Blend::Opaque,
                            .additive = call.blend == Blend::Additive},
                           view);
    Place(program, placements);
    program.Set("tint", material.color * call.tinting.tint);
    program.Set("flash", call.tinting.flash);
    program.Set("textureOffset", material.textureOffset);
    program.Set("cutOff", material.progress + material.textureOffset.x);
    if (material.texture) device.Bind(material.texture);
    SetBlend(call.blend);
    Switch(GL_CULL_FACE, !material.twoSided);

    if (call.mesh) {
        device.DrawMesh(call.mesh);
    } else {
        device.DrawIndices(loose, call.first, call.count);
    }
}

Program& CameraPass::Use(SurfaceFeatures features, const View& view) {
    Shader& shader = shaders.try_emplace(features, features).first->second;
    shader.program.Use();
    // The view is sent only when a program is first used in this picture; later calls find the
    // flag already up.
    if (!std::exchange(shader.knowsView, true)) {
        view.Apply(shader.program);
        if (features.shadowed) shadows.Apply(shader.program);
    }
    return shader.program;
}

}  // namespace gl
