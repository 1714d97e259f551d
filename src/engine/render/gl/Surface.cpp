/*
 * Makes framebuffers that draw into an image, with optional depth and multisampling. With
 * multisampling there are two: drawing goes to a sampled one made of renderbuffers, and Resolve
 * copies its colour into the one that holds the image. What was drawn is therefore in the image
 * only after Resolve.
 */
#include "engine/render/gl/Surface.h"

#include "engine/render/gl/Context.h"

#include <GLES3/gl3.h>

inline namespace Engine {
namespace Gl {
namespace {

// Leaves the new framebuffer bound, which the attachment calls that follow rely on.
Handle BindNewFramebuffer()
{
    Handle framebuffer{Handle::Kind::Framebuffer};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    return framebuffer;
}

Handle AttachStorage(GLenum attachment, GLenum format, Vec2i size, int samples)
{
    Handle storage{Handle::Kind::Renderbuffer};
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Name());
    return storage;
}

/// Clears depth alone when there is no colour.
void ClearDespiteScissor(const std::optional<Color>& color = Color::Clear)
{
    // Clearing obeys the scissor rectangle, so a test left on would leave the rest of the surface
    // uncleared.
    const bool isScissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    Clear(color);
    if (isScissored)
        glEnable(GL_SCISSOR_TEST);
}

} // namespace

Surface::Surface(const Image& image, Vec2i size, bool hasDepth, bool keepsImage) : size{size}
{
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);

    framebuffer = BindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.Name(), 0);
    const int samples = hasDepth ? Capable().samples : 0;
    if (samples > 0) {
        // Has to happen here, while the image's framebuffer is still bound; the next one takes its
        // place.
        if (!keepsImage)
            ClearDespiteScissor();
        sampledFramebuffer = BindNewFramebuffer();
        sampledColor = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    }
    // Goes to the framebuffer bound last: the sampled one if there is one, otherwise the image's.
    // Colour and depth need equal sample counts for the framebuffer to be complete.
    if (hasDepth)
        depth = AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (!keepsImage || samples > 0)
        ClearDespiteScissor();
    else if (hasDepth)
        ClearDespiteScissor(std::nullopt);

    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void Surface::BindForDrawing() const
{
    BindTarget(sampledFramebuffer ? sampledFramebuffer.Name() : framebuffer.Name(), size);
}

void Surface::Resolve() const
{
    BindTarget(framebuffer.Name(), size);
    if (!sampledFramebuffer)
        return;
    // Only the read side moves to the sampled framebuffer, so the blit writes to the image's. A
    // multisampled blit needs rectangles of the same size.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer.Name());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
}

} // namespace Gl
} // namespace Engine
