/*
 * Gathers the matching flares, inactive ones included, and replaces the blueprint's whole
 * headlight list with them, but only if there is at least one, so a search that finds nothing
 * leaves the present list alone.
 */
#include "race/dev/LensFlareDetectore.h"

#include "engine/base/Text.h"
#include "engine/render/LensFlare.h"
#include "race/car/RacerPresenter.h"

HALVIK_REGISTER(LensFlareDetectore)

void LensFlareDetectore::ListAllLensFlares()
{
    std::vector<Ref<LensFlare>> headLights;
    for (LensFlare* flare : Owner().GetComponentsInChildren<LensFlare>(Search::IncludeInactive)) {
        if (Text::Contains(flare->Name(), "HeadLight")) {
            Log::Info("{} -> item:{}", Name(), flare->Name());
            headLights.emplace_back(flare);
        }
    }
    if (headLights.empty())
        Log::Warning("check {}", Name());
    else
        Ref<RacerPresenter>(GetComponent<RacerPresenter>())->bluePrint.headLights = std::move(headLights);
}
