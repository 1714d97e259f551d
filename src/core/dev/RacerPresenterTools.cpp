/*
 * Walks the mesh renderers below its owner, inactive ones included, and turns on probe blending
 * where HasMetal finds a metal shader by its path.
 */
#include "core/dev/RacerPresenterTools.h"

#include "engine/base/Text.h"
#include "engine/render/Renderer.h"

namespace {

bool HasMetal(const Renderer& renderer)
{
    for (int index = 0; index < renderer.MaterialCount(); ++index) {
        const Shared<Material> material = renderer.SharedMaterial(index);
        // A material slot may be empty and a material may lack a shader, so both are tested before
        // the path is read. One matching slot is enough for the whole renderer.
        if (material && material->GetShader() && Text::Contains(material->GetShader()->Path(), "Metal"))
            return true;
    }
    return false;
}

} // namespace

HALVIK_REGISTER(RacerPresenterTools)

void RacerPresenterTools::CheckBodyLightProbs()
{
    for (MeshRenderer* renderer : Owner().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (HasMetal(*renderer)) {
            Log::Info("{} : {}", Name(), renderer->Name());
            renderer->blendProbes = true;
        }
    }
}
