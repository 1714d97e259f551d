#include "engine/assets/SceneLoader.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Context.h"

#include <algorithm>

inline namespace Engine {
namespace {

struct Pooled {
    bool IsFree() const { return texture.use_count() == 1; }

    Shared<RenderTexture> texture;
    int idleAge = 0;
};

std::vector<Pooled>& Pool()
{
    static std::vector<Pooled> pool;
    return pool;
}

/// A new scene's cameras and effects ask for buffers of their own: the ones that nobody holds go before its content is
/// read, rather than after they have waited out the pool's frames next to it.
[[maybe_unused]] const bool releasesAsScenesLoad = [] {
    Scene::OnLoading().Add([] { RenderTexture::AgePool(0); });
    return true;
}();

void Unpremultiply(Pixels& pixels)
{
    constexpr int Opaque = 255;
    for (auto pixel = pixels.rgba.begin(); pixel != pixels.rgba.end(); pixel += Pixels::Channels)
        if (const int alpha = pixel[3]; alpha != 0 && alpha != Opaque)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = std::min((pixel[channel] * Opaque + alpha / 2) / alpha, Opaque);
}

} // namespace

Shared<RenderTexture> RenderTexture::Create(Vec2i size, Depth depth)
{
    auto texture = std::make_shared<RenderTexture>();
    texture->size = glm::max(size, 1);
    texture->depth = depth;
    return texture;
}

Shared<RenderTexture> RenderTexture::CreateOpaque(Vec2i size)
{
    Shared<RenderTexture> texture = Create(size);
    texture->format = Gl::Image::Format::Opaque16;
    return texture;
}

Shared<RenderTexture> RenderTexture::Temporary(Vec2i size, Depth depth)
{
    const auto found = std::ranges::find_if(Pool(), [&](const Pooled& pooled) {
        return pooled.IsFree() && pooled.texture->size == glm::max(size, 1) && pooled.texture->depth == depth;
    });
    if (found == Pool().end())
        return Pool().emplace_back(Create(size, depth)).texture;
    found->idleAge = 0;
    found->texture->SetSampling(Filter::Bilinear, Wrap::Clamp);
    return found->texture;
}

void RenderTexture::AgePool(int idleLimit)
{
    for (Pooled& pooled : Pool())
        pooled.idleAge = pooled.IsFree() ? pooled.idleAge + 1 : 0;
    std::erase_if(Pool(), [&](const Pooled& pooled) { return pooled.idleAge > idleLimit; });
}

Pixels RenderTexture::Read() const
{
    Pixels pixels = Pixels::Filled(size, Color::Clear);
    if (!image)
        return pixels;
    EndDrawing();
    Gl::ReadPixels(size, pixels.rgba.data());
    Graphics::SetTarget(Graphics::Target());
    Unpremultiply(pixels);
    return pixels;
}

std::vector<std::uint16_t> RenderTexture::ReadPacked() const
{
    const std::size_t count = static_cast<std::size_t>(size.x) * size.y;
    std::vector<std::uint16_t> packed(count);
    std::vector<std::uint8_t> rgba;
    EndDrawing();
    // Read as held, the pixels are those that a read in full bytes and packing again give, at half the bytes moved.
    if (!Gl::ReadPacked(size, packed.data())) {
        rgba.resize(count * Pixels::Channels);
        Gl::ReadPixels(size, rgba.data());
    }
    Graphics::SetTarget(Graphics::Target());
    return rgba.empty() ? packed : Gl::PackOpaqueExactly(count, rgba.data());
}

void RenderTexture::WritePacked(const std::vector<std::uint16_t>& pixels)
{
    if (pixels.size() != static_cast<std::size_t>(size.x) * size.y)
        return;
    // Every pixel is written, so a new image needs neither its frame buffer nor the clear that one begins with until
    // something draws into it: making them costs the software renderer a wait for its threads, each time.
    isWrittenWhole = !image;
    OnDevice().WritePacked(pixels.data());
}

const Gl::Surface& RenderTexture::Surface() const
{
    // Only an image that was written whole has none yet.
    if (!surface)
        surface = {image, size, HasDepth(), true};
    return surface;
}

void RenderTexture::Forget() const
{
    surface = {};
    image = {};
}

void RenderTexture::BeginDrawing() const
{
    MarkUsed();
    OnDevice();
    Surface().BindForDrawing();
}

void RenderTexture::EndDrawing() const
{
    OnDevice().Touch();
    Surface().Resolve();
}

void RenderTexture::Upload() const
{
    image = {Gl::Image::Shape::Flat, size, nullptr, DeviceFormat()};
    // A remake writes it whole, or draws into it later, which makes the frame buffer then.
    if (!std::exchange(isWrittenWhole, false) && !IsRemadeOnUpload())
        surface = {image, size, HasDepth()};
}

} // namespace Engine
