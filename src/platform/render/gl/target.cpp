/*
 * Gives a framebuffer either a texture or a multisampled buffer for its colour; `ResolveInto`
 * copies the second kind into a plain one. Both constructors bind first, since attaching and
 * clearing act on whatever is bound.
 */
#include "platform/render/gl/target.h"

namespace gl {

void Clear(Color color) {
    const Color premultiplied = color.Shaded(color.a);
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

Target::Target(const TextureName& texture, IVec2 size) : size(size) {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // No samples, to match the texture: GL will not draw to attachments whose sample counts
    // differ.
    Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, 0);
    Clear(colors::Clear);
}

Target::Target(IVec2 size, int samples) : size(size) {
    Bind();
    Attach(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, samples);
    Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, samples);
    Clear(colors::Clear);
}

void Target::ResolveInto(const TextureName& texture) const { ResolveInto(Target(texture, size)); }

void Target::ResolveInto(const Target& plain) const {
    plain.Bind();
    // Must follow `Bind`, which sets the framebuffer for reading as well as drawing. Reading stays
    // on this target afterwards, so to read the result, bind `plain` again.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::Attach(GLenum slot, const RenderbufferName& buffer, GLenum format, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, slot, GL_RENDERBUFFER, buffer);
}

}  // namespace gl
