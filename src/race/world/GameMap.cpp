#include "race/world/GameMap.h"

#include "data/config/GlobalFactory.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Types.h"
#include "engine/render/Graphics.h"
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

/// What the loader knows of the map in play. Owned by GameMap's static interface and touched on the main thread alone:
/// each load resets both, and the map's Start sets `current` once its scene runs.
struct LoadedMap {
    Ref<GameMap> current;
    /// The sky of the last load; null when that map has none.
    Shared<MapSky> sky;
};

LoadedMap loaded;

Task CallWhenStarted(Action callback)
{
    co_await Until([] { return loaded.current.Get() != nullptr; });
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
    return loaded.current;
}

void GameMap::LoadMapAsync(int mapId, int skyId, Action callback)
{
    loaded.current = nullptr;
    loaded.sky = GlobalFactory::Skys::Load(mapId, skyId);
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
    loaded.current = this;
    // The last race may have ended in a tunnel.
    WeatherDrop::Activated = true;
    TunnelShelter::Reset();
    ApplySky();
    SetRoadScrews();
    while (sunControling) {
        sunRotation.y = SunHeading(Time::Unscaled());
        sunSource->Owner().SetRotation(Euler(sunRotation));
        co_await RealSeconds(SunStep);
    }
}

void GameMap::ApplySky()
{
    if (const Shared<MapSky>& sky = loaded.sky) {
        sunRotation = sky->sunDirection;
        RaceInfo::specs.nightMode = sky->isNight;
        sky->Perform(this);
    } else {
        sunRotation = ToEuler(sunSource->Owner().Rotation());
        // A map with its own lighting must not inherit the last race's lamps and weather.
        MapSky::SetShaderKeywords(false, MapSky::Weather::Clear);
    }
}
