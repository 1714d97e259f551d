#include "engine/render/Texture.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Time.h"

#include <unordered_set>

inline namespace Engine {
namespace {

Shared<Texture> CreatePlain(Color color)
{
    return Texture::Create(Pixels::Filled({1, 1}, color));
}

Shared<Sprite> LoadSprite(const std::string& path)
{
    const Shared<Texture> texture = Texture::FromFile(path);
    if (!texture)
        return nullptr;
    texture->SetName(path.substr(path.rfind('/') + 1));
    texture->SetSampling(Texture::Filter::Mipmapped, Texture::Wrap::Clamp);
    return Sprite::Create(texture);
}

/// The textures on the device that can read their pixels from their file again.
std::unordered_set<const Texture*> releasable;

HALVIK_RESOURCE_LOADER(Texture, Texture::FromFile)
HALVIK_RESOURCE_LOADER(Sprite, LoadSprite)

} // namespace

Shared<Texture> Texture::Create(Pixels pixels)
{
    auto texture = std::make_shared<Texture>();
    texture->size = pixels.size;
    texture->decoded = std::move(pixels);
    return texture;
}

Shared<Texture> Texture::CreateOpaque(Pixels pixels)
{
    Shared<Texture> texture = Create(std::move(pixels));
    texture->isOpaque = true;
    return texture;
}

Shared<Texture> Texture::FromFile(const std::string& path)
{
    auto texture = std::make_shared<Texture>();
    texture->SetSampling(Filter::Mipmapped, Wrap::Repeat);
    return texture->ReadFile(path) ? texture : nullptr;
}

const Shared<Texture>& Texture::White()
{
    static const Shared<Texture> texture = CreatePlain(Color::White);
    return texture;
}

const Shared<Texture>& Texture::Black()
{
    static const Shared<Texture> texture = CreatePlain(Color::Black);
    return texture;
}

const Shared<Texture>& Texture::Transparent()
{
    static const Shared<Texture> texture = CreatePlain(Color::Clear);
    return texture;
}

void Texture::SetSampling(Filter filter, Wrap wrap)
{
    sampling = {filter != Filter::Nearest, filter == Filter::Mipmapped, wrap == Wrap::Repeat};
}

void Texture::MarkAsCutOut()
{
    if (!std::exchange(isCutOut, true) && !decoded.rgba.empty())
        decoded.BleedEdges();
}

void Texture::Write(Vec2i corner, const Pixels& pixels)
{
    if (isOnlyOnDevice && image) {
        decoded = {};
        image.Write(corner, pixels.size, pixels.rgba.data());
        return;
    }
    if (decoded.rgba.empty()) {
        decoded = Texture::Read();
        encoded = {};
        file = {};
        releasable.erase(this);
    }
    decoded.Paste(corner, pixels);
    // An opaque picture went to the device without its alpha.
    if (std::exchange(isOpaque, false))
        image = {};
    if (image)
        image.Write(corner, pixels.size, pixels.rgba.data());
}

Pixels Texture::Read() const
{
    if (!decoded.rgba.empty())
        return decoded;
    const std::string reread = encoded.empty() && !file.empty() ? Resources::ReadFile(file).value_or("") : "";
    const std::string& bytes = encoded.empty() ? reread : encoded;
    if (auto pixels = Pixels::Decode(bytes)) {
        if (isCutOut)
            pixels->BleedEdges();
        return std::move(*pixels);
    }
    if (!bytes.empty() || !file.empty())
        Log::Error("the picture {} is damaged", Name());
    return Pixels::Filled(size, Color::Clear);
}

bool Texture::ReadFile(const std::string& path)
{
    file = path + ".png";
    auto bytes = Resources::ReadFile(file);
    isOpaque = !bytes;
    if (!bytes)
        bytes = Resources::ReadFile(file = path + ".jpg");
    if (!bytes) {
        file = {};
        return false;
    }
    const auto declaredSize = Pixels::Measure(*bytes);
    if (!declaredSize)
        throw DataError{"this is neither a PNG nor a JPEG"};
    size = *declaredSize;
    encoded = std::move(*bytes);
    return true;
}

Texture::~Texture()
{
    releasable.erase(this);
}

void Texture::Bind(int unit) const
{
    lastDrawn = Time::FrameCount();
    OnDevice().Bind(unit, sampling);
}

void Texture::ReleaseUndrawnSince(int frame, bool onlyInterface)
{
    std::erase_if(releasable, [=](const Texture* texture) {
        if (texture->lastDrawn >= frame || (onlyInterface && !texture->isInterface))
            return false;
        texture->image = {};
        return true;
    });
}

Gl::Image& Texture::OnDevice() const
{
    if (!image) {
        Upload();
        if (!file.empty()) {
            std::string{}.swap(encoded);
            if (decoded.rgba.empty() && typeid(*this) == typeid(Texture))
                releasable.insert(this);
        }
    }
    return image;
}

void Texture::Upload() const
{
    image = {Gl::Image::Shape::Flat, size, Read().rgba.data(),
             isOpaque ? Gl::Image::Format::Opaque16 : Gl::Image::Format::Rgba};
}

Shared<Sprite> Sprite::Create(Shared<Texture> texture)
{
    auto sprite = std::make_shared<Sprite>();
    if (texture) {
        sprite->SetName(texture->Name());
        texture->MarkAsCutOut();
        texture->isInterface = true;
    }
    sprite->texture = std::move(texture);
    return sprite;
}

} // namespace Engine
