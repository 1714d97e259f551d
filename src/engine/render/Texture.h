#pragma once

#include "engine/base/Types.h"
#include "engine/render/Pixels.h"
#include "engine/render/gl/Surface.h"

#include <functional>
#include <limits>

inline namespace Engine {

/// A picture that shaders sample. It goes to the graphics device on first use, so all of this also works headless.
/// Loaded from ".png" or ".jpg"; a loaded texture is decoded no earlier than needed.
class Texture : public Asset {
public:
    enum class Filter { Nearest, Bilinear, Mipmapped };
    enum class Wrap { Clamp, Repeat };

    /// Bilinear and clamped, where a loaded one is mipmapped and repeats.
    static Shared<Texture> Create(Pixels pixels);
    /// One whose alpha is ignored, as a JPEG's is.
    static Shared<Texture> CreateOpaque(Pixels pixels);
    /// A new texture from the resource's file, outside the cache. Null when there is none; throws when it is malformed.
    static Shared<Texture> FromFile(const std::string& path);
    static const Shared<Texture>& White();
    static const Shared<Texture>& Black();
    static const Shared<Texture>& Transparent();

    Vec2i Size() const { return size; }
    void SetSampling(Filter filter, Wrap wrap);
    /// While set, a mipmapped texture is read as bilinear, from the full-size picture alone: for a draw that shrinks it
    /// so little that its mipmaps would not be read, where that costs less in software for the same pixels.
    void SkipMipmaps(bool skips) { skipsMipmaps = skips; }
    bool HasMipmaps() const { return sampling.hasMipmaps; }
    /// Says that alpha is coverage and not data, so that the edges may be bled (see Pixels::BleedEdges).
    void MarkAsCutOut();
    /// Whether every pixel is known to be opaque, as those of a JPEG are.
    bool IsOpaque() const { return isOpaque; }
    /// Overwrites a part, as an atlas does.
    void Write(Vec2i corner, const Pixels& pixels);
    /// Starts over with these pixels, which may be of another size; what the device held goes.
    void Replace(Pixels pixels);
    /// Once on the device, the pixels are kept there alone, which suits a large texture that is written often. Closing
    /// the context then loses them, which HasLostPixels tells, and Read no longer sees them; the next upload starts
    /// transparent.
    void KeepOnlyOnDevice() { isOnlyOnDevice = true; }
    bool HasLostPixels() const
    {
        return isOnlyOnDevice && !image && decoded.rgba.empty() && encoded.empty() && file.empty();
    }
    /// For a render texture this waits for the device; headless, it is transparent black.
    virtual Pixels Read() const;

    /// For the renderer, while Graphics is open.
    void Bind(int unit) const;

    /// Lets the device forget the pixels, and says how to make them again: called whenever the texture is back on the
    /// device, blank, after it was forgotten or its context closed, `remake` fills it (at once or over the next
    /// frames). A render texture comes back as the device gives it, with no frame buffer, so its remake writes it
    /// whole at once, or draws into it later. A flat texture loaded from a file may be forgotten without this, as it
    /// reads its file again.
    void MayForget(std::function<void()> remake);
    /// The share of the device that textures may take. Past it, each new one first makes room by letting go of the
    /// ones that may be forgotten and have not been used for a while, the longest unused first.
    static void SetDeviceBudget(std::size_t bytes);
    static std::size_t DeviceBudget();
    /// What the textures of the open context take on the device.
    static std::size_t BytesOnDevice();
    /// As a scene loads, anything that may be forgotten goes, the longest unused first, until the budget holds.
    static void MakeRoomForAScene();
    /// As a scene begins to warm up, anything that may be forgotten, was on the device before the scene began to load
    /// and that the frame before did not draw goes, the longest unused first, until the budget holds: what the screens
    /// before it left, which then does not stay on the device while the warm-up's draws make their shaders.
    static void MakeRoomForAWarmUp();
    /// Once a scene has warmed up, anything that may be forgotten and that neither the warm-up nor the frame before
    /// drew goes, the longest unused first, until the budget holds: what the screens before it drew and no longer do.
    static void MakeRoomForAWarmScene();

    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

protected:
    bool ReadFile(const std::string& path);
    Gl::Image& OnDevice() const;
    virtual void Upload() const;
    /// During an upload: whether it is back on the device for the remake that it was given to fill.
    bool IsRemadeOnUpload() const { return remake && wasOnDevice; }
    /// What the device holds of it goes.
    virtual void Forget() const { image = {}; }
    void MarkUsed() const;
    /// What it is kept as on the device.
    virtual Gl::Image::Format DeviceFormat() const
    {
        return isOpaque ? Gl::Image::Format::Opaque16 : Gl::Image::Format::Rgba;
    }

    Vec2i size;
    mutable Gl::Image image;

private:
    /// What the next draw reads it with.
    Gl::Sampling DrawnSampling() const
    {
        return skipsMipmaps ? Gl::Sampling{sampling.isSmooth, false, sampling.repeats} : sampling;
    }

    Gl::Sampling sampling;
    bool skipsMipmaps = false;
    /// The content is one of these two. It stays, so that it can be read back and uploaded again; but the file of a
    /// loaded texture is let go once the device has its pixels, and read again should they be needed.
    mutable std::string encoded;
    /// Let go once on the device, for one that keeps its pixels there alone.
    mutable Pixels decoded;
    std::string file;
    bool isCutOut = false;
    bool isOpaque = false;
    bool isOnlyOnDevice = false;
    /// The last frame that drew it or drew into it.
    mutable int lastUsed = 0;
    /// The frame in which it last went to the device.
    mutable int onDeviceSince = 0;
    std::function<void()> remake;
    /// Whether an upload is making it again rather than for the first time.
    mutable bool wasOnDevice = false;

    /// Keeps these pixels in memory as its content, in place of its file.
    void Hold(Pixels pixels);
    static void MakeRoom(std::size_t bytes);
    /// Forgets what may be forgotten and was last used before the one frame, and on the device before the other.
    static void MakeRoom(std::size_t bytes, int idleBefore, int onDeviceBefore = std::numeric_limits<int>::max());
};

/// A texture that cameras and Graphics::Blit draw into. Shaders see its colour premultiplied by its alpha.
class RenderTexture : public Texture {
public:
    enum class Depth { None, Buffer };

    static Shared<RenderTexture> Create(Vec2i size, Depth depth = Depth::None);
    /// Opaque, at 16 bits a pixel: half the memory, for a picture that is kept. What is drawn into it should be
    /// dithered, as Gl::PackOpaque does.
    static Shared<RenderTexture> CreateOpaque(Vec2i size);
    /// From a pool, to which it returns when its last user lets go. It holds whatever was last drawn into it.
    static Shared<RenderTexture> Temporary(Vec2i size, Depth depth = Depth::None);
    /// Releases the pooled textures that have not been asked for during so many calls of this.
    static void AgePool(int idleLimit);

    bool HasDepth() const { return depth == Depth::Buffer; }
    /// Whether the device holds it. What was drawn into it is lost with the context, and it then comes back blank.
    bool IsOnDevice() const { return static_cast<bool>(image); }
    Pixels Read() const override;
    /// An opaque one's pixels as the device holds them, five, six and five bits each from the bottom row, which
    /// WritePacked puts back exactly.
    std::vector<std::uint16_t> ReadPacked() const;
    void WritePacked(const std::vector<std::uint16_t>& pixels);

    // For the renderer, while Graphics is open.
    void BeginDrawing() const;
    /// Makes what was drawn visible to shaders, and leaves it bound for reading.
    void EndDrawing() const;

private:
    Gl::Image::Format DeviceFormat() const override { return format; }
    void Upload() const override;
    void Forget() const override;
    /// Made where it is first wanted, when the image was written whole.
    const Gl::Surface& Surface() const;

    Depth depth = Depth::None;
    Gl::Image::Format format = Gl::Image::Format::Rgba;
    mutable Gl::Surface surface;
    /// Set for the upload of an image that is about to be written whole.
    mutable bool isWrittenWhole = false;
};

/// Six square pictures around a point. Loaded from a column of them: +x, −x, +y, −y, +z and −z from the top.
class Cubemap final : public Texture {
public:
    /// Black at first.
    static Shared<Cubemap> Create(int side);
    static Shared<Cubemap> FromFile(const std::string& path);

    /// For the renderer: fills a face from a picture of the same size that it has just drawn.
    void CopyFace(int face, const RenderTexture& picture);

private:
    void Upload() const override;
};

/// A texture as the interface shows it: mipmapped and clamped. Loaded from the same file.
struct Sprite final : Asset {
    static Shared<Sprite> Create(Shared<Texture> texture);

    Vec2 Size() const { return texture->Size(); }

    Shared<Texture> texture;
};

} // namespace Engine
