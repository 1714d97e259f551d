#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

inline namespace Engine {
class Light;
}
struct MapSky;

/// The root of a map's scene: it applies the chosen sky, sets the road's curve and slowly sways the sun. Everything
/// that reads the race's night flag when it starts belongs below it, so that the map starts first.
class GameMap final : public Component {
public:
    /// Null from the moment a load begins until the new map has started.
    static Ref<GameMap> Current();

    /// The only way a map is loaded; -1 is the home map. Returns at once. When the callback runs, the new map is
    /// Current, its sky and curve are set and its shaders are compiled. What the callback throws is dropped.
    static void LoadMapAsync(int mapId, int skyId, Action callback);

    /// Race maps are numbered from 0.
    static int RaceMapCount();
    /// The text key of a map's name, "map_<id>".
    static std::string NameKey(int mapId);
    /// The names of every race map, by id.
    static std::vector<std::string> NameKeys();

    void SetRoadScrews() const;
    Ref<Light> SunSource() const { return sunSource; }

private:
    Task Start() override;
    void ApplySky();

    Vec4 amplitude{20, 20, 0, 0};
    /// Half-waves of the curve in RoadPresenter::Lenght.
    Vec4 frequency{2, 3, 0, 0};
    Ref<Light> sunSource;
    bool sunControling = true;
    Vec3 sunRotation;
    HALVIK_FIELDS(GameMap, Component, amplitude, frequency, sunSource, sunControling, sunRotation)
};
