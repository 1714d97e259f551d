#pragma once

#include "engine/render/gl/Image.h"

inline namespace Engine {
namespace Gl {

/// The frame buffer that draws into an image. With depth it is meant for a scene, and is multisampled where the device
/// can afford that.
class Surface {
public:
    Surface() = default;
    /// Starts transparent, or, where it keeps the image, with what the image already holds. The bound target stays as
    /// it was.
    Surface(const Image& image, Vec2i size, bool hasDepth, bool keepsImage = false);

    explicit operator bool() const { return static_cast<bool>(framebuffer); }

    void BindForDrawing() const;
    /// Brings what was drawn into the image, and leaves that bound for reading.
    void Resolve() const;

private:
    Vec2i size;
    Handle framebuffer;
    Handle depth;
    Handle sampledFramebuffer;
    Handle sampledColor;
};

} // namespace Gl
} // namespace Engine
