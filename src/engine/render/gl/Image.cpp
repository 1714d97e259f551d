#include "engine/render/gl/Image.h"

#include "engine/render/gl/Context.h"

#include <GLES3/gl3.h>
// The extensions need the types of the core header.
#include <GLES2/gl2ext.h>

#include <utility>

inline namespace Engine {
namespace Gl {
namespace {

GLint ShrinkingFilter(Sampling sampling)
{
    if (!sampling.hasMipmaps)
        return sampling.isSmooth ? GL_LINEAR : GL_NEAREST;
    return Capable().isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

} // namespace

Image::Image(Shape shape, Vec2i size, const std::uint8_t* rgba)
    : handle{Handle::Kind::Texture},
      target{shape == Shape::Cube ? GLenum{GL_TEXTURE_CUBE_MAP} : GLenum{GL_TEXTURE_2D}},
      size{size}
{
    const auto upload = [&](GLenum part, const std::uint8_t* bytes) {
        glTexImage2D(part, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    };
    EditTexture(target, Name());
    if (shape == Shape::Flat) {
        upload(GL_TEXTURE_2D, rgba);
        return;
    }
    const std::ptrdiff_t faceBytes = std::ptrdiff_t{4} * size.x * size.y;
    for (int face = 0; face < CubeFaces; ++face)
        upload(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, rgba ? rgba + face * faceBytes : nullptr);
}

void Image::Write(Vec2i corner, Vec2i extent, const std::uint8_t* rgba)
{
    EditTexture(target, Name());
    glTexSubImage2D(target, 0, corner.x, corner.y, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    Touch();
}

void Image::CopyFace(int face)
{
    EditTexture(target, Name());
    glCopyTexSubImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, 0, 0, 0, 0, size.x, size.y);
    Touch();
}

void Image::Bind(int unit, Sampling wanted)
{
    if (sampling != wanted)
        ApplySampling(wanted);
    if (wanted.hasMipmaps && !std::exchange(hasFreshMipmaps, true)) {
        EditTexture(target, Name());
        glGenerateMipmap(target);
    }
    BindTexture(unit, target, Name());
}

void Image::ApplySampling(Sampling wanted)
{
    sampling = wanted;
    EditTexture(target, Name());
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, ShrinkingFilter(wanted));
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, wanted.isSmooth ? GL_LINEAR : GL_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(target, axis, wanted.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (Capable().anisotropy > 1)
        glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, wanted.hasMipmaps ? Capable().anisotropy : 1);
}

} // namespace Gl
} // namespace Engine
