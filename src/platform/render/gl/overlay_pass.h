// Draws the overlay on the screen, for `Graphics`.
#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/gl/program.h"

namespace gl {

class OverlayPass {
public:
    explicit OverlayPass(Device& device);

    void Draw(const Overlay& overlay);

private:
    Device& device;
    Program plain;
    Program textured;
    Geometry geometry;
};

}  // namespace gl
