/*
 * Works on the children, inactive ones included, in two passes. AssignLOD gives each mesh renderer
 * a group with one level, and UpdateLOD then works out the height at which each group vanishes
 * from its bounds, scale and name. UpdateLOD changes existing groups and makes none, so AssignLOD
 * comes first.
 */
#include "core/dev/AssignLODs.h"

#include "engine/base/Text.h"
#include "engine/render/LodGroup.h"

namespace {

/// Headlights, which the camera seldom faces, go early; backlights stay longest.
float FactorFor(std::string_view name)
{
    // The first mark found in the name wins, so a name with both HL and TL gets 10.
    constexpr std::pair<std::string_view, float> Factors[] = {{"HL", 10}, {"TL", 2}, {"Backlight", 0.5f}};
    for (const auto& [mark, factor] : Factors)
        if (Text::Contains(name, mark))
            return factor;
    return 1;
}

} // namespace

HALVIK_REGISTER(AssignLODs)

void AssignLODs::RemoveAllLODs()
{
    for (LodGroup* group : Owner().GetComponentsInChildren<LodGroup>(Search::IncludeInactive))
        DestroyImmediately(*group);
}

void AssignLODs::AssignLOD()
{
    for (MeshRenderer* renderer : Owner().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        auto* group = renderer->GetComponent<LodGroup>();
        if (!group)
            group = &renderer->Owner().AddComponent<LodGroup>();
        group->levels = {{sizeBase, {renderer}}};
    }
}

void AssignLODs::UpdateLOD()
{
    for (LodGroup* group : Owner().GetComponentsInChildren<LodGroup>(Search::IncludeInactive)) {
        group->RecalculateBounds();
        const float size = group->size * length(group->Owner().WorldScale());
        // With a base of 0.015, a ratio of 0.01 and a size of 2 the height is 0.035; a TL in the
        // name doubles it to 0.07, or 7% in the log. A ratio of 0 leaves the size out.
        const float height = (sizeBase + size * sizeRatio) * FactorFor(group->Name());
        Log::Info("lod:{} size:{} -> final percent:{}%", group->Name(), size, height * 100);
        for (LodGroup::Level& level : group->levels)
            level.height = height;
    }
}
