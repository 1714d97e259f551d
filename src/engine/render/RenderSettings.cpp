/*
 * Holds the one current lighting, which a SceneLighting replaces on creation unless it is
 * renderOnly.
 */
#include "engine/render/RenderSettings.h"

inline namespace Engine {

HALVIK_REGISTER(Light)
HALVIK_REGISTER(SceneLighting)

RenderSettings& RenderSettings::Current()
{
    static RenderSettings settings;
    return settings;
}

void SceneLighting::OnCreate()
{
    if (!renderOnly)
        RenderSettings::Current() = settings;
}

} // namespace Engine
