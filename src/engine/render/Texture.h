#pragma once

#include "engine/base/Types.h"

inline namespace Engine {

/// A picture in main memory: RGBA bytes with straight alpha, bottom row first.
struct Pixels {
    /// A PNG or JPEG. Nothing when it is malformed or has more pixels than the limit, which is tested before decoding.
    static std::optional<Pixels> Decode(std::string_view bytes, std::int64_t pixelLimit = 8192 * 8192);
    std::string EncodePng() const;

    Vec2i size;
    std::vector<std::uint8_t> rgba;
};

/// A picture that shaders sample. It goes to the graphics device on first use, so all of this also works headless.
/// Loaded from ".png"; a loaded texture is decoded no earlier than needed.
class Texture : public Asset {
public:
    enum class Filter { Nearest, Bilinear, Mipmapped };
    enum class Wrap { Clamp, Repeat };

    static Shared<Texture> Create(Pixels pixels);
    static const Shared<Texture>& White();
    static const Shared<Texture>& Black();
    static const Shared<Texture>& Transparent();

    Vec2i Size() const;
    void SetSampling(Filter filter, Wrap wrap);
    /// Overwrites a part, as an atlas does.
    void Write(Vec2i corner, const Pixels& pixels);
    /// For a render texture this waits for the device; headless, it is transparent black.
    Pixels Read() const;
};

/// A texture that cameras and Graphics::Blit draw into.
class RenderTexture : public Texture {
public:
    enum class Depth { None, Buffer };

    static Shared<RenderTexture> Create(Vec2i size, Depth depth = Depth::None);
    /// From a pool, to which it returns when its last user lets go.
    static Shared<RenderTexture> Temporary(Vec2i size, Depth depth = Depth::None);

    bool HasDepth() const;
};

/// Six square pictures around a point.
class Cubemap final : public Texture {};

/// A texture as the interface shows it. Loaded from the same ".png".
struct Sprite final : Asset {
    static Shared<Sprite> Create(Shared<Texture> texture);

    Vec2 Size() const { return texture->Size(); }

    Shared<Texture> texture;
};

} // namespace Engine
