// Draws the sky wherever nothing nearer has been drawn.
#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/gl/view.h"

namespace gl {

class SkyPass {
public:
    explicit SkyPass(Device& device);

    void Draw(const Camera& camera, const View& view);

private:
    void DrawLayer(const MeshPtr& mesh, const Mat4& turn);

    Device& device;
    Program program;
    MeshPtr dome;
    // The sky that the two meshes below were made for.
    std::optional<Sky> shown;
    MeshPtr sunAndStars;
    MeshPtr clouds;
};

}  // namespace gl
