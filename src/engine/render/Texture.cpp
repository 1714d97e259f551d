#include "engine/render/Texture.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/scene/Time.h"

#include <algorithm>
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

/// How long a texture goes unused before it may be forgotten: about ten seconds, or since the scene was loaded. A scene
/// uses its own textures as it warms up, so what the scenes before it left behind goes first, and a race forgets none
/// of its own that it draws now and then.
constexpr int IdleFrames = 600;
/// Past this the device forgets what it may. A race keeps 31 to 35 MiB of textures there, home 41 and the menus up to
/// 49 as they open.
constexpr std::size_t DefaultBudget = std::size_t{40} << 20;

std::size_t budget = DefaultBudget;
/// The textures that may be forgotten: those that read their file again, and those that said how to remake them.
std::unordered_set<const Texture*> forgettable;

HALVIK_RESOURCE_LOADER(Texture, Texture::FromFile)

/// A new scene uses none of the last one's textures yet: what passes the budget goes before its content is read.
[[maybe_unused]] const bool forgetsAsScenesLoad = [] {
    Scene::OnLoading().Add([] { Texture::MakeRoomForAScene(); });
    return true;
}();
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
    if (decoded.rgba.empty())
        Hold(Texture::Read());
    decoded.Paste(corner, pixels);
    // An opaque picture went to the device without its alpha.
    if (std::exchange(isOpaque, false))
        image = {};
    if (image)
        image.Write(corner, pixels.size, pixels.rgba.data());
}

void Texture::Replace(Pixels pixels)
{
    Forget();
    size = pixels.size;
    Hold(std::move(pixels));
    isOpaque = false;
    // What it held is not made again over these.
    wasOnDevice = false;
    if (isCutOut)
        decoded.BleedEdges();
}

void Texture::Hold(Pixels pixels)
{
    decoded = std::move(pixels);
    encoded = {};
    file = {};
    if (!remake)
        forgettable.erase(this);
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
    forgettable.erase(this);
}

void Texture::Bind(int unit) const
{
    MarkUsed();
    OnDevice().Bind(unit, DrawnSampling());
}

void Texture::MarkUsed() const
{
    lastUsed = Time::FrameCount();
}

void Texture::MayForget(std::function<void()> remake)
{
    this->remake = std::move(remake);
    forgettable.insert(this);
}

void Texture::SetDeviceBudget(std::size_t bytes)
{
    budget = bytes;
}

std::size_t Texture::DeviceBudget()
{
    return budget;
}

std::size_t Texture::BytesOnDevice()
{
    return Gl::Image::BytesOnDevice();
}

void Texture::MakeRoom(std::size_t bytes)
{
    MakeRoom(bytes, std::max(Time::FrameCount() - IdleFrames, Scene::LoadedAt()));
}

void Texture::MakeRoom(std::size_t bytes, int idleBefore, int onDeviceBefore)
{
    if (BytesOnDevice() + bytes <= budget)
        return;
    std::vector<const Texture*> idle;
    for (const Texture* texture : forgettable)
        if (texture->image && texture->lastUsed < idleBefore && texture->onDeviceSince < onDeviceBefore)
            idle.push_back(texture);
    std::ranges::sort(idle, {}, &Texture::lastUsed);
    for (const Texture* texture : idle) {
        if (BytesOnDevice() + bytes <= budget)
            return;
        texture->Forget();
    }
}

void Texture::MakeRoomForAScene()
{
    MakeRoom(0, Time::FrameCount() + 1);
}

void Texture::MakeRoomForAWarmUp()
{
    MakeRoom(0, Time::FrameCount() - 1, Scene::LoadedAt());
}

void Texture::MakeRoomForAWarmScene()
{
    MakeRoom(0, Time::FrameCount() - 1);
}

Gl::Image& Texture::OnDevice() const
{
    if (image)
        return image;
    const std::size_t bytes = Gl::Image::BytesOf(Gl::Image::Shape::Flat, size, DeviceFormat());
    // With the mipmaps that go with it.
    MakeRoom(bytes + (DrawnSampling().hasMipmaps ? Gl::Image::MipmapBytesOf(bytes) : 0));
    MarkUsed();
    onDeviceSince = Time::FrameCount();
    Upload();
    if (isOnlyOnDevice)
        decoded = {};
    if (!file.empty()) {
        std::string{}.swap(encoded);
        if (decoded.rgba.empty() && typeid(*this) == typeid(Texture))
            forgettable.insert(this);
    }
    // Filled in place, so the image is there for the remake to write into.
    if (const bool isAgain = std::exchange(wasOnDevice, true); remake && isAgain)
        remake();
    return image;
}

void Texture::Upload() const
{
    // Pixels kept in memory go as they are, rather than copied; a picture kept as its file is read for the moment.
    const Pixels read = decoded.rgba.empty() ? Read() : Pixels{};
    const std::uint8_t* rgba = (decoded.rgba.empty() ? read : decoded).rgba.data();
    const Gl::Sampling drawn = DrawnSampling();
    image = {Gl::Image::Shape::Flat, size, rgba, DeviceFormat(), drawn};
    // While the pixels are at hand; a picture first drawn where it is not shrunk waits until it is.
    if (drawn.hasMipmaps)
        image.WriteMipmaps(rgba);
}

Shared<Sprite> Sprite::Create(Shared<Texture> texture)
{
    auto sprite = std::make_shared<Sprite>();
    if (texture) {
        sprite->SetName(texture->Name());
        texture->MarkAsCutOut();
    }
    sprite->texture = std::move(texture);
    return sprite;
}

} // namespace Engine
