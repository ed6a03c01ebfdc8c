// Somewhere other than the screen to draw to, with a depth buffer. A new one is bound and transparent.
#pragma once

#include "platform/math/color.h"
#include "platform/render/gl/name.h"

namespace gl {

// Clears the colour of whatever is bound, within the scissor if that is on.
void Clear(Color color);

class Target {
public:
    // Draws straight into a texture of that size.
    Target(const TextureName& texture, IVec2 size);
    // Draws with that many samples to a pixel, for `ResolveInto`.
    Target(IVec2 size, int samples);

    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, frame); }
    void ResolveInto(const TextureName& texture) const;
    void ResolveInto(const Target& plain) const;

private:
    void Attach(GLenum slot, const RenderbufferName& buffer, GLenum format, int samples) const;

    IVec2 size;
    FramebufferName frame;
    RenderbufferName color;
    RenderbufferName depth;
};

}  // namespace gl
