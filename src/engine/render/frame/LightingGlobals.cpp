/*
 * Hands the sun, ambient light, fog and reflection of the render settings to the shaders as global
 * values. Set writes them all for a view; SetReflection then replaces the reflection alone between
 * draws as their probe changes, so it has to come after Set.
 */
#include "engine/render/frame/LightingGlobals.h"

#include "engine/render/ReflectionProbe.h"

inline namespace Engine {
namespace LightingGlobals {
namespace {

// Given as the range while fog is off, so that it starts a million units away.
constexpr Vec2 NoFog{1e6f, 2e6f};

void SetSun(const Light* sun)
{
    static const ShaderName direction{"uSunDirection"}, color{"uSunColor"}, intensity{"uSunIntensity"};
    const bool shines = sun && sun->IsEnabled() && sun->Owner().IsActiveSelf();
    // Points against the light's forward. A sun that is switched off keeps its direction and loses
    // only colour and intensity.
    Shader::SetGlobalVector(direction, {sun ? -sun->Owner().Forward() : Axis::Up, 0});
    Shader::SetGlobalVector(color, (shines ? sun->color : Color::Black).Rgba());
    Shader::SetGlobalFloat(intensity, shines ? sun->intensity : 0);
}

void SetAmbient(const RenderSettings& settings)
{
    static const ShaderName sky{"uAmbientSky"}, equator{"uAmbientEquator"}, ground{"uAmbientGround"};
    const bool isFlat = settings.ambientMode == RenderSettings::AmbientMode::Flat;
    Shader::SetGlobalVector(sky, settings.skyColor.Rgba());
    Shader::SetGlobalVector(equator, (isFlat ? settings.skyColor : settings.equatorColor).Rgba());
    Shader::SetGlobalVector(ground, (isFlat ? settings.skyColor : settings.groundColor).Rgba());
}

void SetFog(const RenderSettings& settings)
{
    static const ShaderName color{"uFogColor"}, range{"uFogRange"};
    Shader::SetGlobalVector(color, settings.fogColor.Rgba());
    Shader::SetGlobalVector(range, {settings.fogActive ? Vec2{settings.fogStart, settings.fogEnd} : NoFog, 0, 0});
}

} // namespace

void Set(const RenderSettings& settings)
{
    SetSun(settings.sun);
    SetAmbient(settings);
    SetFog(settings);
    // The draw list also starts from no probe and sets the reflection only on a change.
    SetReflection(settings, nullptr);
}

void SetReflection(const RenderSettings& settings, const ReflectionProbe* probe)
{
    static const ShaderName texture{"uReflection"}, weight{"uReflectionWeight"};
    const bool isCustom = settings.reflectionMode == RenderSettings::ReflectionMode::Custom;
    Shared<Cubemap> cubemap = probe ? probe->Picture() : isCustom ? settings.reflectionCubemap : nullptr;
    // Read before the cubemap is moved from. Custom mode without a cubemap also gives 0.
    Shader::SetGlobalFloat(weight, cubemap ? 1 : 0);
    Shader::SetGlobalTexture(texture, std::move(cubemap));
}

} // namespace LightingGlobals
} // namespace Engine
