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
    /// The sprite's texture, and the look that it shows, to take it again with.
    Shared<RenderTexture> picture;
    RacerCustomData custom;
};

std::vector<CacheInfo> cache;

Vec2i PixelSize(float width, float height)
{
    return glm::max(Vec2i{RoundToInt(PixelsPerUnit * width), RoundToInt(PixelsPerUnit * height)}, 1);
}

void RemoveImage(int racerId, std::string_view tag)
{
    std::erase_if(cache, [&](const CacheInfo& entry) { return entry.racerId == racerId && entry.tag == tag; });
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

Task DevelopAtEndOfFrame(Shared<RenderTexture> photo, Shared<RenderTexture> picture)
{
    co_await EndOfFrame();
    Develop(photo, picture);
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
    for (const CacheInfo& entry : cache)
        if (entry.tag == OpaqueTag && entry.racerId == racerId && entry.size == size) {
            if (Graphics::IsOpen() && !entry.picture->IsOnDevice())
                Photograph({.racerId = racerId,
                            .custom = entry.custom,
                            .size = size,
                            .picture = entry.picture,
                            .development = development});
            return entry.sprite;
        }
    const Shared<RenderTexture> picture = RenderTexture::CreateOpaque(size);
    Photograph({.racerId = racerId, .custom = custom, .size = size, .picture = picture, .development = development});
    cache.push_back({OpaqueTag, racerId, size, Sprite::Create(picture), picture, custom});
    return cache.back().sprite;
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
        const bool isCached = RunLogged([&] {
            Log::Info("Checking racer {}", config->Name());
            const auto owned = Profile::Racers::GetById(config->Id());
            // Nothing shows the thumbnails before the pass is over.
            GetImageOpaque(config->Id(), owned ? owned->Custom() : config->DefaultRacerCustom(),
                           PixelSize(ThumbnailSize.x, ThumbnailSize.y), Development::AtEndOfFrame);
        });
        // Kept, the models of the whole catalogue would stay in memory for good, where most are wanted again only in
        // a race or in the showroom, which read them anew in a few milliseconds.
        Resources::ForgetTemplate(std::string{RacerFactory::Path::racers} + config->FileName());
        if (!isCached)
            break;
        co_await RealSeconds(PauseBetweenRacers);
    }
    Resources::ReleaseUnused();
    CoreEx::SafeInvoke(next);
}

void GarageRacerImager::SetCacheAside()
{
    for (const CacheInfo& entry : cache)
        entry.picture->Discard();
}

void GarageRacerImager::RetakeCache()
{
    Tasks::Start(RetakeLostPictures());
}

Task GarageRacerImager::RetakeLostPictures()
{
    for (std::size_t index = 0; index < cache.size(); ++index) {
        // Indexed, as the cache may change between frames.
        const CacheInfo& entry = cache[index];
        if (!Graphics::IsOpen() || entry.picture->IsOnDevice())
            continue;
        RunLogged([&] { GetImageOpaque(entry.racerId, entry.custom, entry.size, Development::AtEndOfFrame); });
        co_await RealSeconds(PauseBetweenRacers);
    }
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
    if (shot.development == Development::AtEndOfFrame)
        Tasks::Start(DevelopAtEndOfFrame(photo, shot.picture));
    else
        Develop(photo, shot.picture);
    return shot.picture;
}
