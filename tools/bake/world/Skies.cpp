/*
 * Turns a map's day and night looks into asset text, one asset for each time of day and weather.
 * WriteSkies passes the clear look on as the map gives it, and sends it through Towards first for
 * rain and snow. SkyAsset then fills a text template, with Quoted writing each colour.
 */
#include "bake/world/Skies.h"

#include <fmt/format.h>

namespace Bake::World {
namespace {

SkyLook Towards(SkyLook sky, const SkyLook& weather)
{
    for (const auto color :
         {&SkyLook::zenith, &SkyLook::middle, &SkyLook::horizon, &SkyLook::cloudLight, &SkyLook::cloudShade,
          &SkyLook::sun, &SkyLook::ambientSky, &SkyLook::ambientEquator, &SkyLook::ambientGround})
        sky.*color = Lerp(sky.*color, weather.*color, weather.weight);
    sky.sunIntensity = weather.sunIntensity;
    sky.cloudCover = weather.cloudCover;
    sky.fog = weather.fog;
    return sky;
}

std::string SkyAsset(const SkyLook& sky, bool isNight, std::string_view weather)
{
    constexpr int FirstHeading = 250;
    // These names must match the ones WriteSkies passes; any other weather, such as rain, hides
    // the disc.
    const float disc = weather == "Clear" ? 1 : weather == "Snow" ? 0.25f : 0;
    // The arguments fill the braces strictly in order, so a new property needs its argument at the
    // same place. Doubled braces come out as single ones. The horizon colour serves as the fog
    // colour.
    return fmt::format(R"(type: MapSky
isNight: {}
weather: {}
skyMaterial:
  shader: Shaders/Sky
  properties: {{_Noise: Maps/Noise, _Zenith: {}, _Middle: {}, _CloudLight: {}, _CloudShade: {}, _CloudCover: {}, _Disc: {}}}
sunDirection: [{}, {}, 0]
sunColor: {}
sunIntensity: {}
ambientMode: Trilight
skyColor: {}
equatorColor: {}
groundColor: {}
fogActive: true
fogColor: {}
fogStrat: {}
fogEnd: {}
)",
                       isNight, weather, Quoted(sky.zenith), Quoted(sky.middle), Quoted(sky.cloudLight),
                       Quoted(sky.cloudShade), sky.cloudCover, disc, sky.sunHeight, FirstHeading, Quoted(sky.sun),
                       sky.sunIntensity, Quoted(sky.ambientSky), Quoted(sky.ambientEquator), Quoted(sky.ambientGround),
                       Quoted(sky.horizon), sky.fog.x, sky.fog.y);
}

} // namespace

std::string Quoted(Color color)
{
    // Clamping first keeps each channel within two hex digits; 0.2 becomes 51, written as 33.
    const glm::ivec3 bytes = glm::round(glm::clamp(color.Rgb(), 0.0f, 1.0f) * 255.0f);
    return fmt::format("\"#{:02x}{:02x}{:02x}\"", bytes.r, bytes.g, bytes.b);
}

void WriteSkies(Job& job, const MapRecipe& map)
{
    const DataNode weathers = job.ReadData("Maps/_Weather.yaml");
    // Counts on across both times of day, so day takes 0 to 2 and night 3 to 5, and the order of
    // the writes decides the folders.
    int skyId = 0;
    for (const bool isNight : {false, true}) {
        const SkyLook& clear = isNight ? map.night : map.day;
        const DataNode& weather = weathers.At(isNight ? "night" : "day");
        const auto write = [&](const SkyLook& sky, std::string_view name) {
            job.Write(fmt::format("Skys/{}/{}_{}.asset.yaml", skyId++, map.id, job.Name()),
                      SkyAsset(sky, isNight, name));
        };
        write(clear, "Clear");
        write(Towards(clear, FromData<SkyLook>(weather.At("rain"))), "Rain");
        write(Towards(clear, FromData<SkyLook>(weather.At("snow"))), "Snow");
    }
}

} // namespace Bake::World
