/*
 * Copies the stored sky into the scene's render settings, and onto the map's sun when a map is
 * given, then sets the shader keywords to match.
 */
#include "race/world/MapSky.h"

#include "engine/base/Types.h"
#include "race/world/GameMap.h"

HALVIK_REGISTER(MapSky)

const MapSky& MapSky::Perform(const GameMap* map) const
{
    RenderSettings& settings = RenderSettings::Current();
    // Without a map no light is touched, and the settings keep the sun they had.
    if (map) {
        Light& sun = *map->SunSource();
        settings.sun = sun;
        sun.Owner().SetRotation(Euler(sunDirection));
        sun.color = sunColor;
        sun.intensity = sunIntensity;
        sun.shadows = sunShadowType;
    }
    settings.skyMaterial = skyMaterial;
    settings.ambientMode = ambientMode;
    settings.skyColor = skyColor;
    settings.equatorColor = equatorColor;
    settings.groundColor = groundColor;
    settings.reflectionMode = defaultReflectionMode;
    settings.reflectionCubemap = reflectionCubemap;
    settings.fogMode = fogMode;
    settings.fogActive = fogActive;
    settings.fogColor = fogColor;
    settings.fogStart = fogStrat;
    settings.fogEnd = fogEnd;
    SetShaderKeywords(isNight, weather);
    return *this;
}

void MapSky::SetShaderKeywords(bool isNight, Weather weather)
{
    // Global keywords outlive a scene, so each is written whether on or off. Clear switches off
    // both rain and snow; setting only the wanted one would leave the last race's weather.
    Shader::SetGlobalKeyword("HV_NIGHTMODE", isNight);
    Shader::SetGlobalKeyword("HV_RAIN", weather == Weather::Rain);
    Shader::SetGlobalKeyword("HV_SNOW", weather == Weather::Snow);
}
