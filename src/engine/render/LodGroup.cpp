/*
 * Picks a level by comparing the object's height with the height that the camera's view spans at
 * that distance, and marks the other levels' renderers through isOtherLevel. Enabling enters the
 * group in Enabled<LodGroup>; disabling takes it out and clears the marks, or its renderers would
 * stay marked.
 */
#include "engine/render/LodGroup.h"

#include "engine/render/Camera.h"
#include "engine/render/frame/Enabled.h"

#include <algorithm>

inline namespace Engine {
namespace {

float LongestSide(Vec3 sides)
{
    return std::max({std::abs(sides.x), std::abs(sides.y), std::abs(sides.z)});
}

void Show(const LodGroup::Level& level, bool isShown)
{
    for (Renderer* renderer : level.renderers)
        if (renderer)
            renderer->isOtherLevel = !isShown;
}

} // namespace

HALVIK_REGISTER(LodGroup)

void LodGroup::RecalculateBounds()
{
    size = 0;
    for (const Level& level : levels)
        for (Renderer* renderer : level.renderers)
            if (const auto* holder = dynamic_cast<MeshRenderer*>(renderer); holder && holder->mesh)
                size = std::max(size, LongestSide(holder->mesh->LocalBounds().Size()));
}

void LodGroup::Select(const Camera& camera)
{
    const float range = distance(Owner().Position(), camera.Owner().Position());
    // With a field of view of 90 degrees and a range of 10 this is 20, so an object 5 high reaches
    // levels whose height is 0.25 or less.
    const float screenHeight = 2 * range * std::tan(camera.fieldOfView * DegreesToRadians / 2);
    const float ownHeight = size * LongestSide(Owner().WorldScale());
    // The first match wins, so a level listed after a lower one is not reached.
    const auto chosen =
        std::ranges::find_if(levels, [&](const Level& level) { return ownHeight >= level.height * screenHeight; });

    // A renderer may belong to several levels.
    for (const Level& level : levels)
        Show(level, false);
    if (chosen != levels.end())
        Show(*chosen, true);
}

void LodGroup::OnEnable()
{
    Enabled<LodGroup>::Add(*this);
}

void LodGroup::OnDisable()
{
    Enabled<LodGroup>::Remove(*this);
    for (const Level& level : levels)
        Show(level, true);
}

} // namespace Engine
