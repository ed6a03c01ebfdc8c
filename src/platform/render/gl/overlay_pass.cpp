/*
 * Merges an overlay's batches into one mesh, fills `geometry` with it once, then draws each batch
 * as its own stretch of the shared indices, with the program that its texture calls for. `Joined`
 * and `Draw` must walk the batches in the same order, or the stretches would not match.
 */
#include "platform/render/gl/overlay_pass.h"

#include "platform/render/screen.h"

namespace gl {
namespace {

constexpr const char* VertexShader = R"(
uniform vec2 screenSize;
out vec4 paint;
out vec2 place;
void main() {
    gl_Position = vec4(position.xy / screenSize * 2.0 - 1.0, 0, 1);
    paint = vec4(color.rgb * color.a, color.a);
    place = uv;
})";

constexpr const char* PlainShader = R"(
in vec4 paint;
out vec4 pixel;
void main() { pixel = paint; })";

constexpr const char* TexturedShader = R"(
uniform sampler2D picture;
in vec4 paint;
in vec2 place;
out vec4 pixel;
void main() { pixel = paint * texture(picture, place); })";

Mesh Joined(const Overlay& overlay) {
    Mesh mesh;
    for (const OverlayBatch& batch : overlay) {
        // Indices go before vertices, while `mesh.vertices.size()` is still the count of earlier
        // batches: after a batch of four vertices, index 0 becomes 4.
        for (uint32_t index : batch.indices) mesh.indices.push_back(mesh.vertices.size() + index);
        for (const OverlayVertex& vertex : batch.vertices) {
            mesh.vertices.push_back(
                {.position = {vertex.position, 0}, .uv = vertex.uv, .color = vertex.color});
        }
    }
    return mesh;
}

}  // namespace

OverlayPass::OverlayPass(Device& device)
    : device(device), plain(VertexShader, PlainShader), textured(VertexShader, TexturedShader) {}

void OverlayPass::Draw(const Overlay& overlay) {
    geometry.Fill(Joined(overlay), GL_STREAM_DRAW);
    glViewport(0, 0, Screen::Size().x, Screen::Size().y);
    // Without depth, a later batch lies over an earlier one.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetBlend(Blend::Alpha);

    size_t first = 0;
    for (const OverlayBatch& batch : overlay) {
        Program& program = batch.texture ? textured : plain;
        program.Use();
        program.Set("screenSize", Vec2(Screen::Size()));
        if (batch.texture) device.Bind(batch.texture);
        device.DrawIndices(geometry, first, batch.indices.size());
        // Counted in indices, not vertices: after batches of 6 and 12, the third starts at 18.
        first += batch.indices.size();
    }
}

}  // namespace gl
