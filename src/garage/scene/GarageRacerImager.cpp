#include "garage/scene/GarageRacerImager.h"

#include "core/helpers/CoreEx.h"
#include "core/helpers/TransformEx.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "garage/scene/RacerPictureFiles.h"
#include "race/car/RacerModels.h"
#include "race/car/RacerPresenter.h"
#include "race/car/RacerTransform.h"

namespace {

constexpr std::string_view OpaqueTag = "_opaque", TransparentTag = "_transparent";
constexpr Vec3 StudioPosition{0, 500, 0};
/// Distance alone does not keep the scene out of a picture: some of a map's shaders follow whichever camera draws.
constexpr int StudioLayer = 31;
constexpr float PixelsPerUnit = 2;
/// Every car is scaled until its diagonal is this long, so that all fill the frame alike.
constexpr float PosedDiagonal = 4;
constexpr float PosedSteering = 30;
constexpr float SettlingTime = 1000;
constexpr float PauseBetweenRacers = 0.01f;

struct CacheInfo {
    std::string_view tag;
    int racerId = 0;
    Vec2i size;
    Shared<Sprite> sprite;
    /// The sprite's texture, and the look that it shows, to fill it again with.
    Shared<RenderTexture> picture;
    RacerCustomData custom;
};

/// The opaque pictures taken in this run. Owned by the imager's static interface and touched on the main thread
/// alone; it lives as long as the process and is never reset, only trimmed by RemoveImage.
struct PictureCache {
    std::vector<CacheInfo> entries;
    /// While a picture is filled on purpose, the device's own call to fill it again has nothing to do.
    bool isFilling = false;
    /// How many opaque pictures were photographed rather than read from their files.
    std::size_t shotsTaken = 0;
};

PictureCache cache;

Vec2i PixelSize(float width, float height)
{
    return glm::max(Vec2i{RoundToInt(PixelsPerUnit * width), RoundToInt(PixelsPerUnit * height)}, 1);
}

void RemoveImage(int racerId, std::string_view tag)
{
    std::erase_if(cache.entries, [&](const CacheInfo& entry) { return entry.racerId == racerId && entry.tag == tag; });
    const std::string folder = Folders::Current().data + "/images/racers/", prefix = fmt::format("{}{}", racerId, tag);
    Files::MakeFolder(folder);
    for (const std::string& name : Files::List(folder))
        if (name.starts_with(prefix))
            Files::Remove(folder + name);
}

/// Switches the shaders to the studio's look for as long as it lives.
class StudioShading {
public:
    explicit StudioShading(bool opaque) { Apply(1, 0, true, !opaque); }
    ~StudioShading() { Apply(bloomSpecular, skyBloom, false, false); }

private:
    static void Apply(float specular, float sky, bool isShot, bool isTransparent)
    {
        Shader::SetGlobalFloat("bloomSpecular", specular);
        Shader::SetGlobalFloat("skyBloom", sky);
        Shader::SetGlobalKeyword("HV_TAKESHOT", isShot);
        Shader::SetGlobalKeyword("HV_TAKESHOT_TRANSPARENT", isTransparent);
    }

    const float bloomSpecular = Shader::GetGlobalFloat("bloomSpecular");
    const float skyBloom = Shader::GetGlobalFloat("skyBloom");
};

/// Copies a photograph into a picture on the device: an opaque one as reading it back and making every pixel opaque
/// would, a see-through one in the colour that the interface blends.
void Develop(const Shared<RenderTexture>& photo, const Shared<RenderTexture>& picture, bool opaque = true)
{
    static const Shared<Material> opaqueDeveloper =
        Material::Create(Resources::Load<Shader>("Shaders/Garage/Thumbnail"));
    static const Shared<Material> cutOutDeveloper = Material::Create(Resources::Load<Shader>("Shaders/Garage/Cutout"));
    const Shared<RenderTexture> previous = Graphics::Target();
    Graphics::Blit(photo, picture, opaque ? opaqueDeveloper.get() : cutOutDeveloper.get());
    Graphics::SetTarget(previous);
}

/// Keeps what was developed for a later launch. Read back a few frames later, the picture is long drawn and the read
/// waits for nothing.
Task Keep(int racerId, RacerCustomData custom, std::weak_ptr<RenderTexture> developed)
{
    constexpr int FramesToWait = 3;
    for (int frame = 0; frame < FramesToWait; ++frame)
        co_await NextFrame();
    const Shared<RenderTexture> picture = developed.lock();
    if (picture && picture->IsOnDevice() && Graphics::IsOpen())
        RacerPictureFiles::Write(racerId, custom, picture->Size(), picture->ReadPacked());
}

Task DevelopAtEndOfFrame(Shared<RenderTexture> photo, Shared<RenderTexture> picture, int racerId,
                         RacerCustomData custom)
{
    co_await EndOfFrame();
    Develop(photo, picture);
    Tasks::Start(Keep(racerId, std::move(custom), picture));
}

} // namespace

HALVIK_REGISTER(GarageRacerImager)

Shared<Sprite> GarageRacerImager::GetImageOpaque(int racerId, const RacerCustomData& custom, float width, float height)
{
    return GetImageOpaque(racerId, custom, PixelSize(width, height), Development::AtOnce);
}

Shared<Sprite> GarageRacerImager::GetImageOpaque(int racerId, const RacerCustomData& custom, Vec2i size,
                                                 Development development)
{
    // One that the device forgot is filled again where it is drawn: a list asks for all of its pictures, and shows
    // only some.
    for (const CacheInfo& entry : cache.entries)
        if (entry.tag == OpaqueTag && entry.racerId == racerId && entry.size == size)
            return entry.sprite;
    const Shared<RenderTexture> picture = RenderTexture::CreateOpaque(size);
    Fill({.racerId = racerId, .custom = custom, .size = size, .picture = picture, .development = development});
    picture->MayForget([racerId, custom, size, weak = std::weak_ptr{picture}] {
        if (cache.isFilling)
            return;
        const Shared<RenderTexture> kept = weak.lock();
        if (const auto read = RacerPictureFiles::Read(racerId, custom, size)) {
            kept->WritePacked(*read);
            return;
        }
        // Drawn while the device had forgotten it: black for that frame, and taken after its drawing, not in the middle
        // of it.
        kept->WritePacked(RacerPictureFiles::Packed(static_cast<std::size_t>(size.x) * size.y));
        Tasks::Start(TakeLater(racerId, custom, size, weak));
    });
    cache.entries.push_back({OpaqueTag, racerId, size, Sprite::Create(picture), picture, custom});
    return cache.entries.back().sprite;
}

void GarageRacerImager::Fill(const Shot& shot)
{
    cache.isFilling = true;
    const std::unique_ptr<bool, void (*)(bool*)> done{&cache.isFilling, [](bool* isFilling) { *isFilling = false; }};
    if (const auto kept = RacerPictureFiles::Read(shot.racerId, shot.custom, shot.size))
        shot.picture->WritePacked(*kept);
    else
        Photograph(shot);
}

Task GarageRacerImager::TakeLater(int racerId, RacerCustomData custom, Vec2i size, std::weak_ptr<RenderTexture> picture)
{
    co_await EndOfFrame();
    if (const Shared<RenderTexture> kept = picture.lock(); kept && Graphics::IsOpen())
        RunLogged([&] { Fill({.racerId = racerId, .custom = custom, .size = size, .picture = kept}); });
}

Shared<Sprite> GarageRacerImager::GetImageTransparent(int racerId, const RacerCustomData& custom, float width,
                                                      float height)
{
    return Sprite::Create(
        Photograph({.racerId = racerId, .custom = custom, .size = PixelSize(width, height), .hideShadow = true}));
}

Shared<Sprite> GarageRacerImager::GetImageTransparentTemporary(int racerId, const RacerCustomData& custom, float width,
                                                               float height, int cameraId)
{
    return Sprite::Create(
        Photograph({.racerId = racerId, .custom = custom, .size = PixelSize(width, height), .cameraId = cameraId}));
}

void GarageRacerImager::RemoveImageOpaque(int racerId)
{
    RemoveImage(racerId, OpaqueTag);
}

void GarageRacerImager::RemoveImageTransparent(int racerId)
{
    RemoveImage(racerId, TransparentTag);
}

void GarageRacerImager::LoadCache(Action next)
{
    Tasks::Start(CacheThumbnails(std::move(next)));
}

Task GarageRacerImager::CacheThumbnails(Action next)
{
    for (const auto& config : RacerFactory::Racer::All()) {
        bool isTaken = false;
        const bool isCached = RunLogged([&] {
            Log::Info("Checking racer {}", config->Name());
            const auto owned = Profile::Racers::GetById(config->Id());
            const std::size_t shots = cache.shotsTaken;
            // Nothing shows the thumbnails before the pass is over.
            GetImageOpaque(config->Id(), owned ? owned->Custom() : config->DefaultRacerCustom(),
                           PixelSize(ThumbnailSize.x, ThumbnailSize.y), Development::AtEndOfFrame);
            isTaken = cache.shotsTaken != shots;
        });
        // Kept, the models of the whole catalogue would stay in memory for good, where most are wanted again only in
        // a race or in the showroom, which read them anew in a few milliseconds.
        if (isTaken || !isCached)
            Resources::ForgetTemplate(std::string{RacerFactory::Path::racers} + config->FileName());
        if (!isCached)
            break;
        // A picture read from its file costs no render to spread out.
        if (isTaken)
            co_await RealSeconds(PauseBetweenRacers);
    }
    Resources::ReleaseUnused();
    CoreEx::SafeInvoke(next);
}

Shared<Texture> GarageRacerImager::Photograph(const Shot& shot)
{
    const std::string path = fmt::format("Templates/RacerImager{}", shot.IsOpaque() ? OpaqueTag : TransparentTag);
    GarageRacerImager& imager = Instantiate(*Ref{Resources::LoadTemplate<GarageRacerImager>(path)});
    const std::unique_ptr<SceneObject, void (*)(SceneObject*)> dismiss{
        &imager.Owner(), [](SceneObject* object) { DestroyImmediately(*object); }};
    imager.Owner().SetPosition(StudioPosition);
    return imager.TakeAShot(shot);
}

Shared<Texture> GarageRacerImager::TakeAShot(const Shot& shot)
{
    PoseRacer(shot);
    return Expose(shot);
}

void GarageRacerImager::PoseRacer(const Shot& shot)
{
    racer = RacerFactory::Racer::Create(shot.racerId, &Owner());
    racer->Setup().SetupCustom(shot.custom).SetupCameras().SetTransparent(false);
    racer->GetComponent<RacerTransform>()->UpdateVisuals(SettlingTime);
    RacerPresenter::ForEachWheel(racer->frontWheels,
                                 [](WheelPresenter& wheel) { wheel.steeringAngle = PosedSteering; });
    racer->ForEachWheel([](WheelPresenter& wheel) {
        wheel.RecordBasePose();
        wheel.Pose();
    });
    racer->Owner().SetLocalScale(Vec3{PosedDiagonal / length(racer->Size())});
    if (SceneObject* shadow = racer->Owner().Find("Shadow"); shadow && shot.hideShadow)
        DestroyImmediately(*shadow);
}

Shared<Texture> GarageRacerImager::Expose(const Shot& shot)
{
    const StudioShading shading{shot.IsOpaque()};
    Owner().ForEachInTree([](SceneObject& object) { object.layer = StudioLayer; });
    photoCamera->cullingMask = 1u << StudioLayer;
    TransformEx::CopyValuesFrom(photoCamera, cameras->Child(shot.cameraId));
    photoCamera->target = RenderTexture::Temporary(shot.size, RenderTexture::Depth::Buffer);
    photoCamera->Render();
    const Shared<RenderTexture> photo = std::exchange(photoCamera->target, nullptr);
    if (!shot.IsOpaque()) {
        // Developed on the device like an opaque one: reading it back would wait for the car to be drawn.
        const Shared<RenderTexture> picture = RenderTexture::Create(shot.size);
        Develop(photo, picture, false);
        return picture;
    }
    ++cache.shotsTaken;
    if (shot.development == Development::AtEndOfFrame) {
        Tasks::Start(DevelopAtEndOfFrame(photo, shot.picture, shot.racerId, shot.custom));
    } else {
        Develop(photo, shot.picture);
        Tasks::Start(Keep(shot.racerId, shot.custom, shot.picture));
    }
    return shot.picture;
}
