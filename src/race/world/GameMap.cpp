#include "race/world/GameMap.h"

#include "data/config/GlobalFactory.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Types.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "race/RaceInfo.h"
#include "race/world/MapSky.h"
#include "race/world/props/WeatherDrop.h"
#include "race/world/road/RoadPresenter.h"
#include "race/world/road/TunnelTriggers.h"

HALVIK_REGISTER(GameMap)

namespace {

constexpr int HomeScene = 1;
constexpr int FirstRaceScene = 2;

Ref<GameMap> current;
/// The sky of the last load; null when that map has none.
Shared<MapSky> sky;

/// The screens that led to a race are not seen while it runs, and their pictures are large.
Task ReleaseScreensLeftBehind()
{
    constexpr float UnseenSeconds = 1;
    while (true) {
        const int since = Time::FrameCount();
        co_await RealSeconds(UnseenSeconds);
        Texture::ReleaseUndrawnSince(since, true);
    }
}

Task CallWhenStarted(Action callback)
{
    co_await Until([] { return current.Get() != nullptr; });
    co_await NextFrame();
    Graphics::WarmUp();
    if (callback)
        RunLogged(callback);
}

float SunHeading(float seconds)
{
    constexpr float Middle = 180, Swing = 70, RadiansASecond = 0.01f;
    return Middle + Swing * std::cos(seconds * RadiansASecond);
}

} // namespace

Ref<GameMap> GameMap::Current()
{
    return current;
}

void GameMap::LoadMapAsync(int mapId, int skyId, Action callback)
{
    current = nullptr;
    sky = GlobalFactory::Skys::Load(mapId, skyId);
    Scene::Load(Clamp(mapId + FirstRaceScene, HomeScene, Scene::Count() - 1));
    Tasks::Start(CallWhenStarted(std::move(callback)));
}

int GameMap::RaceMapCount()
{
    return Scene::Count() - FirstRaceScene;
}

std::string GameMap::NameKey(int mapId)
{
    return fmt::format("map_{}", mapId);
}

std::vector<std::string> GameMap::NameKeys()
{
    std::vector<std::string> keys;
    for (int mapId = 0; mapId < RaceMapCount(); ++mapId)
        keys.push_back(NameKey(mapId));
    return keys;
}

void GameMap::SetRoadScrews() const
{
    RoadPresenter::SetScrewParams(amplitude, frequency);
}

Task GameMap::Start()
{
    constexpr float SunStep = 0.1f;
    current = this;
    // The last race may have ended in a tunnel.
    WeatherDrop::Activated = true;
    TunnelShelter::Reset();
    ApplySky();
    SetRoadScrews();
    if (Scene::Current() != HomeScene)
        StartTask(ReleaseScreensLeftBehind());
    while (sunControling) {
        sunRotation.y = SunHeading(Time::Unscaled());
        sunSource->Owner().SetRotation(Euler(sunRotation));
        co_await RealSeconds(SunStep);
    }
}

void GameMap::ApplySky()
{
    if (sky) {
        sunRotation = sky->sunDirection;
        RaceInfo::specs.nightMode = sky->isNight;
        sky->Perform(this);
    } else {
        sunRotation = ToEuler(sunSource->Owner().Rotation());
        // A map with its own lighting must not inherit the last race's lamps and weather.
        MapSky::SetShaderKeywords(false, MapSky::Weather::Clear);
    }
}
