#pragma once

#include "engine/render/RenderSettings.h"

inline namespace Engine {

class ReflectionProbe;

/// Turns render settings into the global values that Shaders/Engine declares.
namespace LightingGlobals {

void Set(const RenderSettings& settings);
/// Without a probe the reflection is the settings' own.
void SetReflection(const RenderSettings& settings, const ReflectionProbe* probe);

} // namespace LightingGlobals
} // namespace Engine
