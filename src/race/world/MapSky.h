#pragma once

#include "engine/render/RenderSettings.h"

class GameMap;

/// The whole lighting of one map for one time of day and weather.
struct MapSky final : Asset {
    enum class Weather { Clear, Rain, Snow };

    /// Makes this the lighting of the loaded scene. Without a map the sun is left as it is.
    const MapSky& Perform(const GameMap* map) const;

    /// Tells the shaders what to draw: lit lamps, wet roads, settled snow.
    static void SetShaderKeywords(bool isNight, Weather weather);

    bool isNight = false;
    Shared<Material> skyMaterial;
    /// Euler degrees.
    Vec3 sunDirection{0, -1, 0};
    Color sunColor = Color::Black;
    float sunIntensity = 1;
    Light::Shadows sunShadowType = Light::Shadows::None;
    RenderSettings::AmbientMode ambientMode = RenderSettings::AmbientMode::Skybox;
    Color skyColor = Color::Black;
    Color equatorColor = Color::Black;
    Color groundColor = Color::Black;
    RenderSettings::ReflectionMode defaultReflectionMode = RenderSettings::ReflectionMode::Skybox;
    Shared<Cubemap> reflectionCubemap;
    RenderSettings::FogMode fogMode = RenderSettings::FogMode::Linear;
    bool fogActive = false;
    Color fogColor = Color::Black;
    float fogStrat = 300;
    float fogEnd = 500;
    Weather weather = Weather::Clear;

    HALVIK_FIELDS(MapSky, Asset, isNight, skyMaterial, sunDirection, sunColor, sunIntensity, sunShadowType, ambientMode,
                  skyColor, equatorColor, groundColor, defaultReflectionMode, reflectionCubemap, fogMode, fogActive,
                  fogColor, fogStrat, fogEnd, weather)
};
